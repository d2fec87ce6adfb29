#pragma once

#include "modpacks/pack_files.h"

// Makes a new instance of a pack. A pack whose files cannot all be put in place leaves none.
namespace orvel::modpacks {

Instance import_mrpack(const fs::path& data_dir, const HttpClient& http, const fs::path& archive,
                       const Progress& progress);

/// Installs the newest version of a pack on Modrinth.
Instance install_pack_project(const fs::path& data_dir, const HttpClient& http,
                              const std::string& project_id, const Progress& progress);

}  // namespace orvel::modpacks
