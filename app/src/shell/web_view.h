#pragma once

#include <webkit2/webkit2.h>

namespace orvel {

/// A sandboxed web view that can show the embedded page and no other. It is still empty; the
/// container that it is added to owns it.
WebKitWebView* create_web_view();

void load_page(WebKitWebView* view);

/// Gives text fields the undo and redo keys, unless the page uses them itself.
void add_undo_keys(GtkWindow* window, WebKitWebView* view);

}  // namespace orvel
