/*
 * Holds the default settings and turns whatever was stored into a complete document of the current
 * schema. `migrate_settings` first moves members that used to sit at the top level, then stamps
 * the schema number, and last lets `merge_json_defaults` fill the gaps. The defaults also act as
 * the type template for that merge, so changing a default's type changes which stored values
 * survive.
 */
#include "ui_settings/settings_document.h"

#include "json/value.h"

namespace orvel {
namespace {

// Must stay valid JSON, since it is parsed anew on each call of `default_ui_settings`. An empty
// object such as `instances` demands an object but lets any members through.
constexpr std::string_view DEFAULTS = R"({
  "schemaVersion": 1,
  "appearance": {
    "theme": "orvel-violet",
    "followSystem": false,
    "accent": null,
    "background": {
      "type": "none",
      "value": "",
      "gradient": {"from": "#2a1458", "to": "#0d0b14", "angle": 135},
      "blur": 12,
      "panelOpacity": 0.85,
      "instanceBanner": true
    },
    "radius": 12,
    "density": "comfortable",
    "fontFamily": "system",
    "customFont": "",
    "fontSize": 14,
    "uiScale": 1.0,
    "animations": true,
    "buttonStyle": "3d"
  },
  "library": {
    "view": "cards",
    "cardSize": 220,
    "cardFields": ["playtime", "loader", "version"],
    "sortBy": "lastPlayed",
    "favoritesFirst": true,
    "groups": [],
    "order": [],
    "tagFilter": "",
    "showToolbar": false
  },
  "sidebar": {
    "items": [
      {"id": "home", "visible": true},
      {"id": "instances", "visible": true},
      {"id": "discover", "visible": true},
      {"id": "skins", "visible": true},
      {"id": "stats", "visible": true},
      {"id": "settings", "visible": true}
    ],
    "iconsOnly": true,
    "pinnedInstances": []
  },
  "home": {
    "sections": [
      {"id": "recent", "visible": true},
      {"id": "updates", "visible": true},
      {"id": "packs", "visible": true}
    ],
    "recentCount": 5,
    "startTab": "home"
  },
  "instancePage": {
    "layout": "modern",
    "defaultTab": "content",
    "visibleTabs": ["content", "worlds", "screenshots", "files", "logs", "options"],
    "contentColumns": ["version"]
  },
  "behavior": {
    "onLaunch": "keep",
    "autoShowLogs": false,
    "notifyOnExit": true,
    "notifyOnCrash": true,
    "updates": {"checkOnStart": false, "intervalHours": 0, "autoUpdateMods": false, "lastCheck": 0},
    "confirmDialogs": {"delete": true, "update": true}
  },
  "inGame": {"menuTheme": true, "colors": {"bg": "#0d0b14", "accent": "#8b5cf6"}},
  "favorites": {"items": [], "onCreate": "ask"},
  "instanceSync": {
    "source": "",
    "categories": ["options", "servers"],
    "onCreate": "ask",
    "beforeLaunch": false
  },
  "search": {"mode": "infinite"},
  "skins": {
    "sort": "added",
    "collapsed": {"your": false, "defaults": false, "capes": false, "customCapes": false}
  },
  "language": "en",
  "shortcuts": {
    "quickSearch": "Ctrl+K",
    "goHome": "",
    "goLibrary": "",
    "goDiscover": "",
    "goSettings": "",
    "newInstance": "",
    "checkUpdates": ""
  },
  "instances": {}
})";

/// The value is dropped when `section` is something that cannot hold it.
void move_into_section(json::Value& settings, const char* key, const char* section) {
  // This test also guarantees that `settings[key]` below finds an existing member and inserts
  // nothing while `target` is held.
  if (!settings.contains(key)) return;
  // A missing section is created here as null, and becomes an object when the value is assigned
  // into it. A value already in the section under the same key is replaced.
  json::Value& target = settings[section];
  if (target.is_object() || target.is_null()) target[key] = std::move(settings[key]);
  settings.erase(key);
}

}  // namespace

uint64_t schema_of(const json::Value& settings) {
  return json::as_unsigned(json::member(settings, "schemaVersion")).value_or(0);
}

json::Value default_ui_settings() { return json::parse_record_json<json::Value>(DEFAULTS); }

json::Value merge_json_defaults(json::Value stored, const json::Value& defaults) {
  // A missing member is created as null by `stored[key]`. The recursive call then sees null
  // against the default's type and gives the default, so absent and mistyped members need no
  // separate cases.
  if (stored.is_object() && defaults.is_object()) {
    for (const auto& [key, fallback] : defaults.items())
      stored[key] = merge_json_defaults(std::move(stored[key]), fallback);
    return stored;
  }
  // Integers and fractions are different JSON types, so numbers are compared as one group: a
  // stored `uiScale` of 2 is kept although the default is 1.0, while a `fontSize` of "14" is text
  // and becomes 14.
  const bool same_type =
      stored.type() == defaults.type() || (stored.is_number() && defaults.is_number());
  if (same_type || defaults.is_null()) return stored;
  return defaults;
}

json::Value migrate_settings(json::Value stored) {
  if (!stored.is_object()) return default_ui_settings();
  // Schema 0 also covers documents without a usable number. The moves come before the merge so
  // that moved values are checked too: a top-level `layout` of 3 lands in `instancePage` and is
  // then replaced by "modern".
  if (schema_of(stored) == 0) {
    move_into_section(stored, "accent", "appearance");
    move_into_section(stored, "layout", "instancePage");
  }
  // Overwrites any number, even a higher one, so a caller must sort out newer documents first, as
  // `load_stored` does.
  stored["schemaVersion"] = SETTINGS_SCHEMA;
  return merge_json_defaults(std::move(stored), default_ui_settings());
}

}  // namespace orvel
