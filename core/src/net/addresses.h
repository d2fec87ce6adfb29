/*
 * Keeps the outside addresses in one place as constants, to which callers such as the Modrinth
 * client append their paths. The two lists at the end are prefixes for comparison and, unlike the
 * bases, do end in "/". That slash closes the host name, so a longer host that merely begins the
 * same does not match.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

// Every outside address that the launcher knows. Those that are bases have no final "/".
namespace orvel::address {

// The full address of one document, not a base.
inline const std::string VERSION_MANIFEST =
    "https://piston-meta.mojang.com/mc/game/version_manifest_v2.json";
inline const std::string LIBRARIES = "https://libraries.minecraft.net";
inline const std::string ASSETS = "https://resources.download.minecraft.net";

// The API version is part of the base here and in the other versioned APIs, so changing it affects
// each path appended to it. Fabric and Quilt differ in it.
inline const std::string FABRIC_META = "https://meta.fabricmc.net/v2";
inline const std::string QUILT_META = "https://meta.quiltmc.org/v3";
inline const std::string FORGE_FILES = "https://files.minecraftforge.net/net/minecraftforge/forge";
inline const std::string FORGE_MAVEN = "https://maven.minecraftforge.net/net/minecraftforge/forge";
// This one ends with the artifact's name, while `NEOFORGE_MAVEN` stops at the group, so paths
// under the latter must still name the artifact.
inline const std::string NEOFORGE_VERSIONS =
    "https://maven.neoforged.net/api/maven/versions/releases/net/neoforged/neoforge";
inline const std::string NEOFORGE_MAVEN = "https://maven.neoforged.net/releases/net/neoforged";
inline const std::string ADOPTIUM_API = "https://api.adoptium.net/v3";

// The "consumers" part admits personal Microsoft accounts only, not those of work or school.
inline const std::string MICROSOFT_OAUTH =
    "https://login.microsoftonline.com/consumers/oauth2/v2.0";
// Sign-in passes through these two in order: the user token from the first is exchanged for an
// XSTS token at the second.
inline const std::string XBOX_USER_AUTH = "https://user.auth.xboxlive.com/user/authenticate";
inline const std::string XBOX_XSTS_AUTH = "https://xsts.auth.xboxlive.com/xsts/authorize";
inline const std::string GAME_SERVICES = "https://api.minecraftservices.com";
// Built from `GAME_SERVICES`, which must therefore stay above it.
inline const std::string GAME_PROFILE = GAME_SERVICES + "/minecraft/profile";
inline const std::string APP_REGISTRATION_HELP = "https://aka.ms/AppRegInfo";
// These three only name a party to Xbox Live; nothing is sent to them.
inline const std::string XBOX_SITE_NAME = "user.auth.xboxlive.com";
// An identifier that is compared as text, so the "http" must stay as it is. The same goes for the
// final "/" of the next one.
inline const std::string XBOX_RELYING_PARTY = "http://auth.xboxlive.com";
inline const std::string GAME_RELYING_PARTY = "rp://api.minecraftservices.com/";
// Turns a player's name into an id, whereas `SESSION_PROFILES` takes the id.
inline const std::string NAME_LOOKUP = "https://api.mojang.com/users/profiles/minecraft";
inline const std::string SESSION_PROFILES =
    "https://sessionserver.mojang.com/session/minecraft/profile";
inline const std::string TEXTURES = "https://textures.minecraft.net";

inline const std::string MODRINTH_API = "https://api.modrinth.com/v2";
// `ALLOWED_DOWNLOAD_PREFIXES` spells out this host again, so a change here does not carry over to
// it.
inline const std::string MODRINTH_FILES = "https://cdn.modrinth.com";
inline const std::string PAPER_API = "https://fill.papermc.io/v3";
inline const std::string PURPUR_API = "https://api.purpurmc.org/v2/purpur";
inline const std::string EULA = "https://www.minecraft.net/eula";

/// Where a modpack's files may come from.
constexpr auto ALLOWED_DOWNLOAD_PREFIXES =
    std::to_array<std::string_view>({"https://cdn.modrinth.com/", "https://github.com/",
                                     "https://raw.githubusercontent.com/", "https://gitlab.com/"});

/// What the page may open in the user's browser.
constexpr auto ALLOWED_PAGE_PREFIXES = std::to_array<std::string_view>(
    {"https://modrinth.com/", "https://www.minecraft.net/", "https://www.microsoft.com/",
     "https://microsoft.com/", "https://login.microsoftonline.com/"});

}  // namespace orvel::address
