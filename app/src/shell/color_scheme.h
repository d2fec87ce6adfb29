#pragma once

namespace orvel {

/// Keeps GTK, and with it the page's `prefers-color-scheme`, in step with the desktop's choice of
/// dark or light, which GTK 3 does not read by itself. Without such a choice the GTK theme decides.
void follow_desktop_color_scheme();

}  // namespace orvel
