#include "platform/network.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>

#include "platform/file.h"

namespace orvel::platform {
namespace {

constexpr in_addr_t PUBLIC_RESOLVER = 0x08080808;

sockaddr_in endpoint(in_addr_t host, uint16_t port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(host)}};
}

sockaddr* generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

}  // namespace

bool is_port_free(uint16_t port) {
  const Handle socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!socket) return false;
  // Without this, the connections of a server that has just stopped block its port for a minute.
  const int reuse = 1;
  ::setsockopt(socket.native(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
  // Binding fails where someone listens. The probe itself does not listen, so it turns away neither
  // another probe nor a server that starts at this moment.
  sockaddr_in address = endpoint(INADDR_ANY, port);
  return ::bind(socket.native(), generic(address), sizeof address) == 0;
}

std::optional<std::string> local_address() {
  // Connecting a datagram socket sends nothing; it only makes the system choose a route.
  const Handle socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  sockaddr_in address = endpoint(PUBLIC_RESOLVER, 80);
  socklen_t length = sizeof address;
  if (!socket || ::connect(socket.native(), generic(address), length) != 0 ||
      ::getsockname(socket.native(), generic(address), &length) != 0) {
    return std::nullopt;
  }
  const in_addr_t host = ntohl(address.sin_addr.s_addr);
  if (host == INADDR_ANY || host >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET) return std::nullopt;
  std::array<char, INET_ADDRSTRLEN> text{};
  return ::inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
}

}  // namespace orvel::platform
