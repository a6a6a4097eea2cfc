/*
 * Runs the scripted server. The constructor binds a loopback listener on a port the kernel picks
 * and starts an accept thread. That thread counts each connection and starts a thread that runs
 * the script on a Connection. Every wait in Connection polls or sleeps in 20 ms slices and checks
 * the shared stopping_ flag between them, so setting that flag in the destructor wakes them before
 * the joins. Bytes read past one request stay in pending_ for the next ReadRequest or for Relay.
 */
#include "tests/support/ScriptedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <strings.h>

namespace cinevora::testing {

namespace {

constexpr std::chrono::milliseconds POLL_SLICE{20};
// 16 MiB caps both how much one ReadRequest gathers and a declared Content-Length, so a huge
// length cannot raise the target.
constexpr std::size_t MAX_REQUEST_BYTES = std::size_t{16} << 20;

bool Readable(int socket) {
  pollfd fd{socket, POLLIN, 0};
  return ::poll(&fd, 1, static_cast<int>(POLL_SLICE.count())) > 0;
}

// The Content-Length of a request head, 0 when it has none.
std::size_t ContentLength(const std::string& head) {
  std::size_t pos = 0;
  while ((pos = head.find("\r\n", pos)) != std::string::npos) {
    pos += 2;
    // Matching starts only after a CR LF, so the request line is never taken for a header, and the
    // name is compared ignoring case. strtoull skips the space after the colon, and an unparsable
    // value gives 0.
    if (strncasecmp(head.c_str() + pos, "Content-Length:", 15) == 0) {
      return std::strtoull(head.c_str() + pos + 15, nullptr, 10);
    }
  }
  return 0;
}

}  // namespace

std::string ScriptedServer::Connection::ReadRequest() {
  std::size_t headEnd = std::string::npos;
  std::size_t wanted = MAX_REQUEST_BYTES;
  // wanted starts at the cap and shrinks once the empty line is found. A 40-byte head with
  // Content-Length 5 gives 45, so bytes are read until 45 are pending or the peer closes.
  while (pending_.size() < wanted) {
    // The continue re-tests the loop condition, because bytes already pending may complete the
    // request without another read.
    if (headEnd == std::string::npos && (headEnd = pending_.find("\r\n\r\n")) != std::string::npos) {
      headEnd += 4;
      const std::size_t body = std::min(MAX_REQUEST_BYTES, ContentLength(pending_.substr(0, headEnd)));
      wanted = std::min(MAX_REQUEST_BYTES, headEnd + body);
      continue;
    }
    if (Stopping()) return {};
    if (!Readable(socket_)) continue;
    char chunk[16 * 1024];
    const ssize_t n = ::recv(socket_, chunk, sizeof chunk, 0);
    // On close or error the loop ends, and whatever is pending, possibly a partial request, is
    // returned and logged.
    if (n <= 0) break;
    pending_.append(chunk, static_cast<std::size_t>(n));
  }
  // Anything past the request stays in pending_ for the next call.
  const std::size_t size = std::min(wanted, pending_.size());
  std::string request = pending_.substr(0, size);
  pending_.erase(0, size);
  if (!request.empty()) server_.log_.Add(request);
  return request;
}

bool ScriptedServer::Connection::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    if (Stopping()) return false;
    pollfd fd{socket_, POLLOUT, 0};
    // A socket that is not yet writable loops back to the Stopping check rather than blocking in
    // send.
    if (::poll(&fd, 1, static_cast<int>(POLL_SLICE.count())) <= 0) continue;
    const ssize_t n = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void ScriptedServer::Connection::Pause(std::chrono::milliseconds duration) {
  for (auto waited = std::chrono::milliseconds(0); waited < duration && !Stopping();
       waited += POLL_SLICE) {
    std::this_thread::sleep_for(POLL_SLICE);
  }
}

void ScriptedServer::Connection::HoldUntilStopped() {
  while (!Stopping()) std::this_thread::sleep_for(POLL_SLICE);
}

void ScriptedServer::Connection::Reset() {
  // A zero linger time turns the close into a reset.
  linger abort{1, 0};
  ::setsockopt(socket_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
  ::close(socket_);
  // -1 tells Serve that the socket is already closed.
  socket_ = -1;
}

bool ScriptedServer::Connection::Stopping() const { return server_.stopping_; }

void ScriptedServer::Connection::Relay(int to) {
  // Leftover bytes go first so the other side sees the client's stream in order. If that send
  // fails, no tunnel is opened.
  if (!pending_.empty() && ::send(to, pending_.data(), pending_.size(), MSG_NOSIGNAL) <= 0) return;
  pending_.clear();
  while (!Stopping()) {
    pollfd fds[2] = {{socket_, POLLIN, 0}, {to, POLLIN, 0}};
    if (::poll(fds, 2, static_cast<int>(POLL_SLICE.count())) <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].revents == 0) continue;
      char chunk[16 * 1024];
      const ssize_t n = ::recv(fds[i].fd, chunk, sizeof chunk, 0);
      // A short send also ends the relay; the unsent rest is not retried.
      if (n <= 0 || ::send(fds[1 - i].fd, chunk, static_cast<std::size_t>(n), MSG_NOSIGNAL) != n) {
        return;
      }
    }
  }
}

ScriptedServer::ScriptedServer(Script script) : script_(std::move(script)) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // Port 0 in the zeroed address lets the kernel choose, and getsockname reads the choice back. On
  // any failure port_ stays 0 and no acceptor starts.
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(listener_, 64) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return;
  }
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

// The flag is set first so every loop sees it. The acceptor is joined next so threads_ stops
// growing before it is walked unlocked.
ScriptedServer::~ScriptedServer() {
  stopping_ = true;
  if (acceptor_.joinable()) acceptor_.join();
  for (std::thread& thread : threads_) thread.join();
  if (listener_ >= 0) ::close(listener_);
}

std::string ScriptedServer::Url(std::string_view path) const {
  return "http://" + HostAndPort() + std::string(path);
}

std::string ScriptedServer::HostAndPort() const { return "127.0.0.1:" + std::to_string(port_); }

void ScriptedServer::AcceptLoop() {
  while (!stopping_) {
    if (!Readable(listener_)) continue;
    const int socket = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (socket < 0) continue;
    ++connections_;
    std::lock_guard lock(threadsMutex_);
    // threads_ grows only here. The destructor reads it only after the acceptor has been joined.
    threads_.emplace_back([this, socket] { Serve(socket); });
  }
}

void ScriptedServer::Serve(int socket) {
  Connection connection(socket, *this);
  // A socket the script did not Reset is shut down in both directions and closed after the script
  // returns.
  script_(connection);
  if (connection.socket_ >= 0) {
    ::shutdown(connection.socket_, SHUT_RDWR);
    ::close(connection.socket_);
  }
}

}  // namespace cinevora::testing
