#pragma once

#include "content/folder.h"
#include "net/http.h"

// Fetches content from Modrinth. The caller holds the content lock.
namespace orvel {

/// Installs a project and, for a mod, all that it requires, except what is installed already.
/// Gives the new index entries. After a failure the index is as it was and fetched files stay.
std::vector<InstalledMod> install_content(const HttpClient& http, const ContentScope& scope,
                                          const std::string& project_id);

/// Replaces a file by that of another version, which is disabled if the old one was. Gives its
/// index entry. The old file stays until the new one is there.
InstalledMod set_content_version(const HttpClient& http, const ContentScope& scope,
                                 const std::string& file_name, const std::string& version_id);

}  // namespace orvel
