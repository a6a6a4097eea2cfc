/*
 * Runs a plain http GET with HTTP/1.0 over a non-blocking socket of its own, without libcurl, and
 * writes libcurl's wording for each failure. RunDirectTransfer turns the target into an address.
 * For each hop it makes an Exchange, which connects, sends RequestText, skips 1xx heads and reads
 * the body into the ResponseBuffer: by chunks, by Content-Length or up to the peer's close. One
 * deadline taken from transferTimeout bounds every wait, and each connect, send or receive is
 * bounded further by connectTimeout or stallTimeout. A redirect to https hands the rest of the
 * request to RunTransfer, with what is left of the time and the redirect budget.
 */
#include "platform/inet/DirectTransfer.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/inet/AsciiNames.h"
#include "platform/inet/CurlLibrary.h"
#include "platform/inet/HttpAddress.h"
#include "platform/inet/RequestHeaders.h"
#include "platform/inet/TransferError.h"

namespace cinevora {
namespace {

using Clock = std::chrono::steady_clock;

// libcurl's words for the same failures, so that a report reads the same whichever way a
// request went.
constexpr const char* BAD_ADDRESS = "URL using bad/illegal format or missing URL";
constexpr const char* NOT_RESOLVED = "Couldn't resolve host name";
constexpr const char* NOT_CONNECTED = "Couldn't connect to server";
constexpr const char* TIMED_OUT = "Timeout was reached";
constexpr const char* NOT_SENT = "Failed sending data to the peer";
constexpr const char* NOT_RECEIVED = "Failure when receiving data from the peer";
constexpr const char* NOT_HTTP = "Weird server reply";
constexpr const char* NOTHING = "Server returned nothing (no headers, no data)";
constexpr const char* CUT_SHORT = "Transferred a partial file";
constexpr const char* BODY_TOO_BIG = "Maximum file size exceeded";
// A header callback that refuses data makes libcurl fail with its write error, so an oversized
// head is reported in those words here too.
constexpr const char* HEAD_TOO_BIG = "Failed writing received data to disk/application";
constexpr const char* TOO_MANY_REDIRECTS = "Number of redirects hit maximum amount";

// Owns one descriptor and closes it when destroyed; a move leaves -1 behind, so only one object
// ever closes it, which lets Connect return it inside an optional.
class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(Socket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Socket& operator=(Socket&&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Waits until `fd` is ready for `events`; false once `until` has passed first.
bool WaitFor(int fd, short events, Clock::time_point until) {
  for (;;) {
    // Recomputed on each pass, so a wake-up by EINTR never stretches the deadline; rounding up
    // makes 0.3 ms left wait 1 ms instead of spinning on a zero timeout.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0) return false;
    pollfd entry{fd, events, 0};
    const int ready = ::poll(&entry, 1, static_cast<int>(std::min<long long>(left, 1 << 30)));
    if (ready > 0) return true;
    // A poll error other than EINTR is not handled here; the next send or recv hits it and reports
    // it.
    if (ready < 0 && errno != EINTR) return true;  // the next call on the socket tells what broke
  }
}

// A connected socket to the address's host and port, trying each of the host's addresses; else
// nothing, with `error` set.
std::optional<Socket> Connect(const HttpAddress& address, Clock::time_point until,
                              const char*& error) {
  std::string host = address.host;
  // getaddrinfo takes an IPv6 literal without brackets: "[::1]" becomes "::1".
  if (host.starts_with("[")) host = host.substr(1, host.size() - 2);
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  // The port string is always decimal digits, so no service lookup is needed.
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(address.port).c_str(), &hints, &found) != 0) {
    error = NOT_RESOLVED;
    return std::nullopt;
  }
  const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> owner(found, ::freeaddrinfo);
  for (const addrinfo* candidate = found; candidate != nullptr; candidate = candidate->ai_next) {
    // Non-blocking so that connect returns EINPROGRESS and its wait can be bounded by WaitFor; a
    // candidate that fails is closed by its Socket before the next is tried.
    Socket socket(::socket(candidate->ai_family,
                           candidate->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                           candidate->ai_protocol));
    if (socket.fd() < 0) continue;
    if (::connect(socket.fd(), candidate->ai_addr, candidate->ai_addrlen) != 0) {
      if (errno != EINPROGRESS) continue;
      // The deadline covers every address, so running out of time on one ends the attempt instead
      // of trying the rest.
      if (!WaitFor(socket.fd(), POLLOUT, until)) {
        error = TIMED_OUT;
        return std::nullopt;
      }
      int problem = 0;
      socklen_t size = sizeof problem;
      // SO_ERROR gives the outcome of the asynchronous connect; a refusal moves on to the next
      // address.
      if (::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &problem, &size) != 0 || problem != 0) {
        continue;
      }
    }
    const int on = 1;
    ::setsockopt(socket.fd(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return socket;
  }
  // Reached only when every address failed to give a socket or to connect.
  error = NOT_CONNECTED;
  return std::nullopt;
}

// A caller's header line as it goes out: "Name:" when its value is blank.
std::string Outgoing(const RequestHeaderLine& line) {
  return line.blankValue ? std::string(line.name) + ":" : std::string(line.line);
}

// The request as libcurl words an HTTP/1.0 GET: Host (the port only when it is not 80) and the
// agent, either replaced by the caller's own line of that name, then the caller's other lines.
std::string RequestText(const HttpAddress& address, const std::string& agent,
                        const std::string& headers) {
  const std::vector<RequestHeaderLine> lines = ParseRequestHeaders(headers);
  const auto callersLine = [&](std::string_view name, std::string ours) {
    // The caller's own Host or User-Agent line takes the place of the generated one.
    const RequestHeaderLine* line = FindRequestHeader(lines, name);
    return line != nullptr ? Outgoing(*line) : ours;
  };
  std::string text = "GET " + address.target + " HTTP/1.0\r\n";
  // Port 80 is left out: "Host: example.org" on 80, "Host: example.org:8080" on 8080.
  text += callersLine("Host", "Host: " + address.host +
                                  (address.port == 80 ? "" : ":" + std::to_string(address.port))) +
          "\r\n";
  // With no agent and no line of the caller's, the User-Agent line is left out entirely.
  if (const std::string line = callersLine("User-Agent", agent.empty() ? "" : "User-Agent: " + agent);
      !line.empty()) {
    text += line + "\r\n";
  }
  for (const RequestHeaderLine& line : lines) {
    // Host and User-Agent are already written above and would otherwise go out twice.
    if (!SameAsciiName(line.name, "Host") && !SameAsciiName(line.name, "User-Agent")) {
      text += Outgoing(line) + "\r\n";
    }
  }
  return text + "\r\n";
}

// What the head of the final answer says about its body, and where a redirect leads.
struct Head {
  int status = 0;
  // Absent when the head has no Content-Length.
  std::optional<std::size_t> length;
  bool chunked = false;
  std::string location;
};

// One request and its answer over a connection of its own.
class Exchange {
 public:
  // Keeps references to the options and the response, so both must outlive the Exchange; `end` is
  // the deadline of the whole transfer, across hops.
  Exchange(const CurlOptions& options, Clock::time_point end, ResponseBuffer& response)
      : options_(options), end_(end), response_(response) {}

  // Sends the request and reads the answer. True when it ended well: the head and body are in the
  // response, or, with `followRedirects`, `head` is a redirect (IsRedirect) whose body is not
  // read. False with error() set.
  bool Run(const HttpAddress& address, const std::string& request, bool followRedirects,
           Head& head) {
    std::optional<Socket> socket =
        Connect(address, std::min(end_, Clock::now() + options_.connectTimeout), error_);
    if (!socket) return false;
    // The descriptor is only borrowed: `socket` closes it when Run returns, including after a
    // redirect whose body was never read.
    fd_ = socket->fd();
    if (!Send(request) || !ReadHead(head)) return false;
    if (followRedirects && IsRedirect(head)) return true;
    // These statuses carry no body, whatever their head says.
    if (head.status == 204 || head.status == 304) return true;
    // Chunked framing wins over a Content-Length in the same head.
    if (head.chunked) return ReadChunked();
    if (head.length) return ReadLength(*head.length);
    // Neither one: the HTTP/1.0 body ends when the server closes the connection.
    return ReadToEnd();
  }

  bool IsRedirect(const Head& head) const {
    return head.status >= 300 && head.status < 400 && head.status != 304 &&
           !head.location.empty();
  }

  const char* error() const { return error_; }

 private:
  bool Fail(const char* error) {
    error_ = error;
    return false;
  }

  bool Send(std::string_view bytes) {
    // One bound for the whole request, not for each partial send.
    const Clock::time_point until = std::min(end_, Clock::now() + options_.stallTimeout);
    while (!bytes.empty()) {
      // MSG_NOSIGNAL turns a send to a closed peer into an EPIPE error instead of a SIGPIPE
      // signal.
      const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent > 0) {
        bytes.remove_prefix(static_cast<std::size_t>(sent));
      } else if (sent < 0 && errno == EINTR) {
        continue;
      } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        if (!WaitFor(fd_, POLLOUT, until)) return Fail(TIMED_OUT);
      } else {
        return Fail(NOT_SENT);
      }
    }
    return true;
  }

  // Appends what the peer sends next to pending_. 1: more bytes; 0: the peer closed; -1: failed.
  int Receive() {
    // Receive returns after the first bytes arrive, so this bound is the wait for the next bytes
    // only.
    const Clock::time_point until = std::min(end_, Clock::now() + options_.stallTimeout);
    char chunk[16384];
    for (;;) {
      const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
      if (got > 0) {
        pending_.append(chunk, static_cast<std::size_t>(got));
        return 1;
      }
      if (got == 0) return 0;
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) {
        Fail(NOT_RECEIVED);
        return -1;
      }
      if (!WaitFor(fd_, POLLIN, until)) {
        Fail(TIMED_OUT);
        return -1;
      }
    }
  }

  // The next line of pending_ without its line end, receiving as needed; a line longer than the
  // header bound fails. False at the peer's end or on failure.
  bool NextLine(std::string& line) {
    std::size_t end;
    while ((end = pending_.find('\n')) == std::string::npos) {
      // This bound also covers chunk size lines and trailers, so a peer that sends no line end
      // cannot grow pending_ without limit.
      if (pending_.size() > options_.maxHeaderBytes) return Fail(HEAD_TOO_BIG);
      const int received = Receive();
      if (received < 0) return false;
      // NOTHING only when the peer closed before a single line arrived; afterwards it is
      // CUT_SHORT.
      if (received == 0) return Fail(pending_.empty() && !sawAnything_ ? NOTHING : CUT_SHORT);
    }
    sawAnything_ = true;
    line.assign(pending_, 0, end);
    pending_.erase(0, end + 1);
    // Accepts a bare LF line end as well as CR LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }

  // Reads head blocks until one that is not an informational (1xx) answer.
  bool ReadHead(Head& head) {
    std::string line;
    do {
      // Cleared for each block, so the fields of a 100 Continue never carry over into the final
      // head.
      head = Head{};
      if (!NextLine(line)) return false;
      // "HTTP/1.x 200 ...": anything else is not an answer to an HTTP/1.0 request.
      if (line.size() < 12 || !line.starts_with("HTTP/1.") || line[9] < '1' || line[9] > '5' ||
          line[10] < '0' || line[10] > '9' || line[11] < '0' || line[11] > '9' || line[8] != ' ' ||
          (line.size() > 12 && line[12] != ' ')) {
        return Fail(NOT_HTTP);
      }
      // "HTTP/1.1 404 Not Found" gives 4*100 + 0*10 + 4 = 404.
      head.status = (line[9] - '0') * 100 + (line[10] - '0') * 10 + (line[11] - '0');
      if (!response_.AddHeaderLine(line)) return Fail(HEAD_TOO_BIG);
      while (NextLine(line)) {
        if (!response_.AddHeaderLine(line)) return Fail(HEAD_TOO_BIG);
        // The empty line that ends the head still goes to the response before the loop stops.
        if (line.empty()) break;
        if (!ReadField(line, head)) return false;
      }
      // NextLine sets error_ whenever it fails, so a stream that ends inside the head fails here.
      if (error_ != nullptr) return false;
    } while (head.status < 200);
    return true;
  }

  bool ReadField(std::string_view line, Head& head) {
    const std::size_t colon = line.find(':');
    // A line with no colon is skipped, not refused.
    if (colon == std::string_view::npos) return true;
    const std::string_view name = line.substr(0, colon);
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    if (SameAsciiName(name, "Location")) {
      head.location = value;
    } else if (SameAsciiName(name, "Transfer-Encoding")) {
      // Only whether the value ends in "chunked" counts: "gzip, chunked" is chunked, "chunked,
      // gzip" is not.
      head.chunked = value.size() >= 7 && SameAsciiName(value.substr(value.size() - 7), "chunked");
    } else if (SameAsciiName(name, "Content-Length")) {
      std::size_t length = 0;
      // At most 18 digits keeps the value below 10^18, so the sum cannot overflow a 64-bit size_t.
      if (value.empty() || value.size() > 18) return Fail(NOT_HTTP);
      for (char c : value) {
        if (c < '0' || c > '9') return Fail(NOT_HTTP);
        length = length * 10 + static_cast<std::size_t>(c - '0');
      }
      // A repeated Content-Length with an equal value is accepted; a different value fails.
      if (head.length && *head.length != length) return Fail(NOT_HTTP);
      head.length = length;
    }
    return true;
  }

  bool Keep(std::string_view bytes) {
    // A refusal from the buffer is reported as an oversized body.
    return response_.AppendBody(bytes.data(), bytes.size()) || Fail(BODY_TOO_BIG);
  }

  bool ReadLength(std::size_t length) {
    // Checked up front, so a huge declared length fails before a byte of the body is read.
    if (length > options_.maxBodyBytes) return Fail(BODY_TOO_BIG);
    while (length > 0) {
      if (pending_.empty()) {
        const int received = Receive();
        if (received < 0) return false;
        if (received == 0) return Fail(CUT_SHORT);
      }
      // Bytes past `length` stay in pending_, for example the CR LF that follows a chunk.
      const std::size_t take = std::min(length, pending_.size());
      if (!Keep(std::string_view(pending_).substr(0, take))) return false;
      pending_.erase(0, take);
      length -= take;
    }
    return true;
  }

  bool ReadToEnd() {
    for (;;) {
      // The first pass keeps the body bytes that arrived along with the head.
      if (!Keep(pending_)) return false;
      pending_.clear();
      const int received = Receive();
      // The peer's close is success here; a failed receive is not.
      if (received <= 0) return received == 0;
    }
  }

  bool ReadChunked() {
    std::string line;
    for (;;) {
      if (!NextLine(line)) return false;
      std::size_t size = 0;
      std::size_t digits = 0;
      // Hex digits up to the first other character, so an extension is ignored: "1a;x=y" gives 26.
      for (char c : line) {
        const int value = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (value < 0) break;
        // 15 hex digits stay below 2^60, so the size cannot overflow a 64-bit size_t.
        if (++digits > 15) return Fail(NOT_RECEIVED);
        size = size * 16 + static_cast<std::size_t>(value);
      }
      if (digits == 0) return Fail(NOT_RECEIVED);
      if (size == 0) break;
      if (!ReadLength(size) || !NextLine(line)) return false;
      // The CR LF after a chunk's data must come alone on its line.
      if (!line.empty()) return Fail(NOT_RECEIVED);
    }
    // Trailers, up to the empty line that ends them; a peer that closes before it is done too.
    while (pending_.find('\n') != std::string::npos || Receive() > 0) {
      if (!NextLine(line) || line.empty()) break;
    }
    // The body is already whole, so a close or failure among the trailers, which set error_, does
    // not count against the transfer.
    error_ = nullptr;
    return true;
  }

  const CurlOptions& options_;
  const Clock::time_point end_;
  ResponseBuffer& response_;
  int fd_ = -1;
  // Bytes received but not yet used; what arrives with the head carries over into the body.
  std::string pending_;
  bool sawAnything_ = false;
  const char* error_ = nullptr;
};

}  // namespace

// Only a bodiless plain-http HTTP/1.0 GET with cookies off and no proxy at all qualifies; every
// other request goes through libcurl.
bool GoesDirect(const RequestTarget& target, std::size_t dataSize, const CurlOptions& options) {
  return target.verb == "GET" && target.version == "HTTP/1.0" && dataSize == 0 &&
         (target.flags & INTERNET_FLAG_SECURE) == 0 &&
         (target.flags & INTERNET_FLAG_NO_COOKIES) != 0 && target.proxyList.empty() &&
         options.userProxy.http.kind == ProxyRoute::Kind::Direct;
}

bool RunDirectTransfer(const RequestTarget& first, const std::string& headers,
                       const CurlOptions& options, TransferShare& share, ResponseBuffer& response) {
  response.Discard();
  // One deadline for all hops, redirects included.
  const Clock::time_point end = Clock::now() + options.transferTimeout;
  const auto fail = [&](const char* error) {
    response.Discard();
    NoteTransferError(error);
    return false;
  };
  const std::optional<HttpAddress> target = TargetAddress(first);
  if (!target) return fail(BAD_ADDRESS);
  HttpAddress address = *target;
  const bool follow = (first.flags & INTERNET_FLAG_NO_AUTO_REDIRECT) == 0;
  for (long redirects = 0;; ++redirects) {
    // Each hop gets a connection of its own, yet the response is not emptied between hops, so each
    // hop's head lines add to the same buffer.
    Exchange exchange(options, end, response);
    Head head;
    // Rebuilt for each hop, so Host follows the new address; the agent and the caller's headers
    // stay the same.
    if (!exchange.Run(address, RequestText(address, first.agent, headers), follow, head)) {
      return fail(exchange.error());
    }
    if (!follow || !exchange.IsRedirect(head)) {
      NoteTransferError({});
      return true;
    }
    // With maxRedirects 20, the redirect met at redirects 20 (the 21st) fails, after 20 have been
    // followed.
    if (redirects >= options.maxRedirects) return fail(TOO_MANY_REDIRECTS);
    const std::optional<HttpAddress> next = ResolveLocation(address, head.location);
    if (!next) return fail(BAD_ADDRESS);
    if (next->secure) {
      // libcurl takes it from here, with what is left of the bounds.
      RequestTarget target = first;
      target.host = next->host;
      target.port = next->port;
      target.objectName = next->target;
      target.flags |= INTERNET_FLAG_SECURE;
      CurlOptions rest = options;
      rest.transferTimeout = std::max(std::chrono::milliseconds(1),
                                      std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()));
      // The redirect being followed now counts: at redirects 2 with a budget of 20, 20 - 2 - 1 =
      // 17 remain.
      rest.maxRedirects = options.maxRedirects - redirects - 1;
      // RunTransfer empties the response first, so the heads of the plain-http hops are not kept.
      return RunTransfer(SharedCurlLibrary(), target, headers, nullptr, 0, rest, share, response);
    }
    address = *next;
  }
}

}  // namespace cinevora
