#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvel::platform {

/// Whether a program could listen on this TCP port now, on every IPv4 address.
bool is_port_free(uint16_t port);

/// The address under which the local network reaches this machine, if it has one.
std::optional<std::string> local_address();

}  // namespace orvel::platform
