/*
 * Serves the InternetService handle calls: sessions, connections and requests each get a numbered
 * handle in one map guarded by a mutex, and a child copies what it needs from its parent when it
 * is made. SendRequest hands the request's target either to a direct socket transfer or to
 * libcurl, and the response buffer it fills answers ReadFile, QueryDataAvailable and
 * QueryRawHeaders. The calls go Open, Connect, OpenRequest, SendRequest; a handle of the wrong
 * kind counts as unknown.
 */
#include "platform/inet/CurlInternetService.h"

#include <cstdlib>
#include <mutex>
#include <unordered_map>
#include <variant>

#include "platform/inet/CurlLibrary.h"
#include "platform/inet/CurlTransfer.h"
#include "platform/inet/DirectTransfer.h"
#include "platform/inet/ResponseBuffer.h"
#include "platform/inet/TransferShare.h"

namespace cinevora {

std::string CaBundleFromEnvironment() {
  // Unset gives the empty string.
  const char* file = std::getenv("SSL_CERT_FILE");
  return file != nullptr ? file : "";
}

namespace {

struct Session {
  std::string agent;
  std::string proxyList;
};

struct Connection {
  Session session;
  std::string host;
  int port;
};

struct Request {
  RequestTarget target;
  ResponseBuffer response;
  bool sent = false;
};

// Each handle keeps a copy of what its parents knew, so closing a parent first breaks nothing.
using HandleObject = std::variant<Session, Connection, Request>;

class CurlInternetService final : public InternetService {
 public:
  explicit CurlInternetService(CurlOptions options) : options_(std::move(options)) {}

  InetHandle Open(const Text& agent, int accessType, const Text& proxyList) override {
    // Any other access type fails with handle 0; a direct session keeps no proxy list.
    if (accessType != INTERNET_OPEN_TYPE_DIRECT && accessType != INTERNET_OPEN_TYPE_PROXY) return 0;
    return Add(Session{agent, accessType == INTERNET_OPEN_TYPE_PROXY ? proxyList : Text()});
  }

  InetHandle Connect(InetHandle session, const Text& host, int port) override {
    Session parent;
    {
      // Only the copy is made under the lock; Add locks again for the new handle, so the session
      // may be closed in between without harm.
      std::lock_guard lock(mutex_);
      const auto* found = Find<Session>(session);
      if (found == nullptr) return 0;
      parent = *found;
    }
    return Add(Connection{std::move(parent), host, port});
  }

  InetHandle OpenRequest(InetHandle connection, const Text& verb, const Text& objectName,
                         const Text& version, std::uint32_t flags) override {
    RequestTarget target;
    {
      std::lock_guard lock(mutex_);
      const auto* found = Find<Connection>(connection);
      if (found == nullptr) return 0;
      target = RequestTarget{found->session.agent, found->session.proxyList, found->host,
                             found->port, verb, objectName, version, flags};
    }
    return Add(Request{std::move(target), ResponseBuffer(options_.maxBodyBytes,
                                                         options_.maxHeaderBytes)});
  }

  bool SendRequest(InetHandle request, const Text& headers, const std::uint8_t* data,
                   std::size_t size) override {
    Request* found = FindRequest(request);
    // The flag is set before the transfer runs, so a request is sent at most once, even when the
    // transfer fails.
    if (found == nullptr || found->sent) return false;
    found->sent = true;
    // A plain http GET that needs nothing of libcurl's goes over a socket of its own; otherwise
    // the first request of the process loads libcurl, on the thread that sends it.
    if (GoesDirect(found->target, size, options_)) {
      return RunDirectTransfer(found->target, headers, options_, share_, found->response);
    }
    return RunTransfer(SharedCurlLibrary(), found->target, headers, data, size, options_, share_,
                       found->response);
  }

  std::size_t ReadFile(InetHandle request, std::uint8_t* buffer, std::size_t size) override {
    Request* found = FindRequest(request);
    // An unknown or closed handle reads nothing.
    return found == nullptr ? 0 : found->response.Read(buffer, size);
  }

  std::size_t QueryDataAvailable(InetHandle request) override {
    Request* found = FindRequest(request);
    return found == nullptr ? 0 : found->response.Unread();
  }

  bool QueryRawHeaders(InetHandle request, char* buffer, std::size_t size) override {
    Request* found = FindRequest(request);
    return found != nullptr && found->response.CopyHeaders(buffer, size);
  }

  void CloseHandle(InetHandle handle) override {
    // Declared before the lock guard, so it is destroyed after the mutex is released: the
    // request's buffers are freed without holding up other threads.
    std::unique_ptr<HandleObject> closed;  // freed outside the lock
    std::lock_guard lock(mutex_);
    const auto it = handles_.find(handle);
    if (it == handles_.end()) return;
    closed = std::move(it->second);
    handles_.erase(it);
  }

 private:
  InetHandle Add(HandleObject object) {
    // The object is allocated before the lock is taken; handles count up from 1, so 0 stays free
    // to mean failure.
    auto owned = std::make_unique<HandleObject>(std::move(object));
    std::lock_guard lock(mutex_);
    const InetHandle handle = ++lastHandle_;
    handles_.emplace(handle, std::move(owned));
    return handle;
  }

  // Caller holds mutex_.
  template <typename T>
  T* Find(InetHandle handle) {
    const auto it = handles_.find(handle);
    // get_if gives null for a handle of another kind, so a connection handle passed where a
    // session is wanted is refused like an unknown one.
    return it == handles_.end() ? nullptr : std::get_if<T>(it->second.get());
  }

  // A request belongs to the thread that uses it, so it is used outside the lock; the object
  // stays where it is until that thread closes it.
  Request* FindRequest(InetHandle handle) {
    std::lock_guard lock(mutex_);
    // The pointer stays valid after the lock is released because the map holds unique_ptrs:
    // rehashing moves the pointers, not the objects.
    return Find<Request>(handle);
  }

  const CurlOptions options_;
  TransferShare share_;
  std::mutex mutex_;
  std::unordered_map<InetHandle, std::unique_ptr<HandleObject>> handles_;
  InetHandle lastHandle_ = 0;
};

}  // namespace

std::unique_ptr<InternetService> MakeCurlInternetService(CurlOptions options) {
  return std::make_unique<CurlInternetService>(std::move(options));
}

}  // namespace cinevora
