#include "tests/support/RecordingProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace cinevora::testing {

namespace {

// A connected socket to 127.0.0.1:`port`, or -1. The tests' servers are all on loopback.
int ConnectToLoopback(const std::string& authority) {
  const std::size_t colon = authority.rfind(':');
  if (colon == std::string::npos) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(std::atoi(authority.c_str() + colon + 1)));
  // Only a numeric IPv4 address parses, so a host name yields -1 here.
  if (::inet_pton(AF_INET, authority.substr(0, colon).c_str(), &address.sin_addr) != 1) return -1;
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket >= 0 &&
      ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    return socket;
  }
  if (socket >= 0) ::close(socket);
  return -1;
}

void Carry(ScriptedServer::Connection& client) {
  std::string request = client.ReadRequest();
  const std::size_t space = request.find(' ');
  const std::size_t end = request.find(' ', space + 1);
  if (space == std::string::npos || end == std::string::npos) return;
  const std::string method = request.substr(0, space);
  std::string target = request.substr(space + 1, end - space - 1);
  const char* failed = "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n";

  if (method == "CONNECT") {
    const int origin = ConnectToLoopback(target);
    if (origin < 0) {
      client.Send(failed);
      return;
    }
    client.Send("HTTP/1.1 200 Connection established\r\n\r\n");
    // Relay first passes on any bytes the client sent after the CONNECT head, then copies both
    // ways until either side closes.
    client.Relay(origin);
    ::close(origin);
    return;
  }
  constexpr std::string_view SCHEME = "http://";
  // A target in origin form such as "/a" is not a proxy request and gets no reply.
  if (!target.starts_with(SCHEME)) return;
  target.erase(0, SCHEME.size());
  const std::size_t slash = target.find('/');
  const int origin = ConnectToLoopback(target.substr(0, slash));
  if (origin < 0) {
    client.Send(failed);
    return;
  }
  // The origin gets the request line in its plain form, everything else as received.
  const std::string path = slash == std::string::npos ? "/" : target.substr(slash);
  const std::string forwarded = method + " " + path + request.substr(end);
  // From here bytes flow through Relay and never through ReadRequest, which is why later requests
  // on this connection are not logged.
  if (::send(origin, forwarded.data(), forwarded.size(), MSG_NOSIGNAL) > 0) client.Relay(origin);
  ::close(origin);
}

}  // namespace

RecordingProxy::RecordingProxy() : server_(&Carry) {}

}  // namespace cinevora::testing
