#include "shell/web_view.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <optional>
#include <vector>

#include "base/text.h"
#include "config.h"
#include "io/path_names.h"
#include "platform/system.h"
#include "shell/embedded_files.h"
#include "shell/gobject.h"

namespace orvel {
namespace {

constexpr const char* SCHEME = "orvel";
constexpr std::string_view PAGE_ADDRESS = "orvel://localhost/index.html";

/// The default theme's, so that the window does not flash white before the page is drawn.
constexpr GdkRGBA BACKGROUND{13 / 255.0, 11 / 255.0, 20 / 255.0, 1};

std::string content_type(const std::string& extension) {
  if (extension == "html") return "text/html";
  if (extension == "css") return "text/css";
  if (extension == "js") return "text/javascript";
  if (extension == "json") return "application/json";
  if (extension == "svg") return "image/svg+xml";
  return extension == "png" ? "image/png" : "application/octet-stream";
}

void serve_page_file(WebKitURISchemeRequest* request, gpointer /*unused*/) noexcept {
  const char* path = webkit_uri_scheme_request_get_path(request);
  const auto bytes = page_files().read(path);
  if (!bytes) {
    g_autoptr(GError) error = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "no file %s", path);
    webkit_uri_scheme_request_finish_error(request, error);
    return;
  }
  g_autoptr(GBytes) copy = g_bytes_new(bytes->data(), bytes->size());
  g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_bytes(copy);
  webkit_uri_scheme_request_finish(request, stream, std::ssize(*bytes),
                                   content_type(lower_extension(path)).c_str());
}

/// WebKit would take them from the C locale, which is "C" unless the language is installed.
void set_languages(WebKitWebContext* context) {
  std::vector<std::string> tags;
  for (const char* const* name = g_get_language_names(); *name != nullptr; ++name) {
    const std::string_view locale = *name;
    if (is_ascii_word(locale, "_") && locale != "C" && locale != "POSIX")
      tags.push_back(replace_all(locale, "_", "-"));
  }
  if (tags.empty()) tags.emplace_back("en-US");
  std::vector<const char*> list(tags.size() + 1);
  for (size_t i = 0; i < tags.size(); ++i) list[i] = tags[i].c_str();
  webkit_web_context_set_preferred_languages(context, list.data());
}

WebKitWebContext* create_context() {
  const fs::path data = platform::user_data_dir() / config::IDENTIFIER / "webview";
  const fs::path cache = fs::path(g_get_user_cache_dir()) / config::IDENTIFIER;
  g_autoptr(WebKitWebsiteDataManager) storage = webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(storage);
  webkit_web_context_set_sandbox_enabled(context, TRUE);
  webkit_web_context_register_uri_scheme(context, SCHEME, serve_page_file, nullptr, nullptr);
  // One page needs no spare web process, but its pictures are worth a cache on the disk.
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_BROWSER);
  set_languages(context);
  return context;
}

/// Boxes that scroll are scrolled by the page's own thread. On the compositor's thread each gets a
/// layer as large as its content: without a graphics card the library's first frame took 150 ms
/// longer, and a server console held 35 MB more.
void scroll_in_page_thread(WebKitSettings* settings) {
  g_autoptr(WebKitFeatureList) features = webkit_settings_get_all_features();
  for (gsize i = 0; i < webkit_feature_list_get_length(features); ++i) {
    WebKitFeature* feature = webkit_feature_list_get(features, i);
    if (std::string_view(webkit_feature_get_identifier(feature)) == "AsyncOverflowScrolling")
      webkit_settings_set_feature_enabled(settings, feature, FALSE);
  }
}

/// The family of the font that fontconfig would draw `family` with.
std::optional<std::string> matched_family(const char* family) {
  using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  const Pattern pattern(FcPatternCreate(), FcPatternDestroy);
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result{};
  const Pattern match(FcFontMatch(nullptr, pattern.get(), &result), FcPatternDestroy);
  FcChar8* name = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &name) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(name);
}

/// A CSS string that reads `text`.
std::string css_string(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
      quoted += fmt::format("\\{:x} ", static_cast<unsigned char>(c));
    else
      quoted += c;
  }
  return quoted + '"';
}

/// The page asks first for Windows' interface font. Where it is missing, the font that the page
/// falls back to takes its name; else each size and weight is first looked up in vain, which made
/// up a tenth of the start.
void stand_in_for_windows_font(WebKitUserContentManager* content) {
  constexpr const char* WINDOWS_FONT = "Segoe UI";
  const auto installed = matched_family(WINDOWS_FONT);
  if (installed && g_ascii_strcasecmp(installed->c_str(), WINDOWS_FONT) == 0) return;
  const auto stand_in = matched_family("system-ui");
  if (!stand_in) return;
  const std::string rule =
      fmt::format("@font-face {{ font-family: {}; src: local({}); font-weight: 1 1000; }}",
                  css_string(WINDOWS_FONT), css_string(*stand_in));
  g_autoptr(WebKitUserStyleSheet) sheet =
      webkit_user_style_sheet_new(rule.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                  WEBKIT_USER_STYLE_LEVEL_AUTHOR, nullptr, nullptr);
  webkit_user_content_manager_add_style_sheet(content, sheet);
}

/// Whatever is shown gets the bridge, and through it the user's files and accounts.
bool refuse_other_pages(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return false;
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const std::string_view target =
      webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const bool stays = type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
                     target.substr(0, target.find('#')) == PAGE_ADDRESS;
  stays ? webkit_policy_decision_use(decision) : webkit_policy_decision_ignore(decision);
  return true;
}

/// Leaves only what concerns text: Reload would lose the state of the games that run.
bool trim_context_menu(WebKitContextMenu* menu, WebKitHitTestResult* hit) {
  if (webkit_hit_test_result_context_is_editable(hit)) return false;
  if (!webkit_hit_test_result_context_is_selection(hit)) return true;
  webkit_context_menu_remove_all(menu);
  webkit_context_menu_append(
      menu, webkit_context_menu_item_new_from_stock_action(WEBKIT_CONTEXT_MENU_ACTION_COPY));
  return false;
}

const char* editing_command(const GdkEventKey& key) {
  const guint modifiers = key.state & gtk_accelerator_get_default_mod_mask();
  const guint letter = gdk_keyval_to_lower(key.keyval);
  if (modifiers == GDK_CONTROL_MASK && letter == GDK_KEY_z) return WEBKIT_EDITING_COMMAND_UNDO;
  const bool redoes = (modifiers == GDK_CONTROL_MASK && letter == GDK_KEY_y) ||
                      (modifiers == (GDK_CONTROL_MASK | GDK_SHIFT_MASK) && letter == GDK_KEY_z);
  return redoes ? WEBKIT_EDITING_COMMAND_REDO : nullptr;
}

}  // namespace

WebKitWebView* create_web_view() {
  g_autoptr(WebKitWebContext) context = create_context();
  WebKitWebView* view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
  webkit_web_view_set_background_color(view, &BACKGROUND);
  scroll_in_page_thread(webkit_web_view_get_settings(view));
  stand_in_for_windows_font(webkit_web_view_get_user_content_manager(view));
  on_signal(view, "decide-policy",
            [](WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
              return refuse_other_pages(decision, type);
            });
  on_signal(view, "context-menu", [](WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult* hit) {
    return trim_context_menu(menu, hit);
  });
  return view;
}

void load_page(WebKitWebView* view) {
  webkit_web_view_load_uri(view, std::string(PAGE_ADDRESS).c_str());
}

void add_undo_keys(GtkWindow* window, WebKitWebView* view) {
  const auto on_unhandled_key = [view](GdkEventKey* key) {
    const char* command = editing_command(*key);
    if (command != nullptr) webkit_web_view_execute_editing_command(view, command);
    return command != nullptr;
  };
  on_signal(window, "key-press-event", on_unhandled_key, Order::after_default);
}

}  // namespace orvel
