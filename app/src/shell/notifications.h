#pragma once

#include <string>

namespace orvel {

/// Shows a desktop notification; both texts are plain. It waits for the desktop's answer, or throws
/// `Stopped` at shutdown.
void send_notification(const std::string& title, const std::string& body);

}  // namespace orvel
