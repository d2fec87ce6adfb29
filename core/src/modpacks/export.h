#pragma once

#include "modpacks/records.h"
#include "net/http.h"
#include "platform/file.h"

namespace orvel::modpacks {

/// Writes an instance as a pack. Enabled content that Modrinth knows is listed with its address;
/// the rest of it, the configuration and the options are carried along. Worlds are left out.
ExportSummary export_instance_mrpack(const fs::path& data_dir, const HttpClient& http,
                                     const std::string& id, const fs::path& destination);

}  // namespace orvel::modpacks
