/*
 * Wraps the socket calls the relays share, all on 127.0.0.1. It listens on a port the kernel
 * chooses, accepts with a 20 ms wait so accept loops can check whether to stop, connects to a
 * port, and turns Nagle's delay off.
 */
#include "LoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

namespace cinevora::bench {
namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // Both fields are in network byte order. Port 0 asks bind for an ephemeral port.
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

}  // namespace

int ListenOnLoopback(int& port) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = Loopback(0);
  socklen_t length = sizeof address;
  // The chain stops at the first failing step. The socket is closed and `port` is left untouched.
  if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(listener, 64) != 0 ||
      ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (listener >= 0) ::close(listener);
    return -1;
  }
  // getsockname reports the port the kernel picked for the bind to port 0.
  port = ntohs(address.sin_port);
  return listener;
}

int AcceptOrTimeOut(int listener) {
  pollfd waiting{listener, POLLIN, 0};
  // A timeout returns 0 and an error returns -1. Either way the call gives -1 without blocking in
  // accept.
  if (::poll(&waiting, 1, 20) <= 0) return -1;
  return ::accept(listener, nullptr, nullptr);
}

int ConnectToLoopback(int port) {
  const int connection = ::socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address = Loopback(port);
  if (connection < 0 ||
      ::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (connection >= 0) ::close(connection);
    return -1;
  }
  SendAtOnce(connection);
  return connection;
}

void SendAtOnce(int socket) {
  const int yes = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
}

}  // namespace cinevora::bench
