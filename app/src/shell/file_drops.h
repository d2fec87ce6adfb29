#pragma once

#include <webkit2/webkit2.h>

#include "bridge/frontend.h"

namespace orvel {

/// WebKitGTK hands no dropped file to a page. This tells the page of them through events instead
/// (see bridge.js). Drags that begin in the page stay WebKit's business.
void forward_file_drops(WebKitWebView* view, Frontend& frontend);

}  // namespace orvel
