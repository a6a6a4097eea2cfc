/*
 * Forwards every InternetService call to the wrapped service. Under one mutex it also records each
 * connection's "host:port" at Connect and, at OpenRequest, turns it into a full address in the log
 * that TakeAddresses drains. For a request's host to be known, Connect must come before
 * OpenRequest on the same handle. CloseHandle drops the host again.
 */
#include "RecordingService.h"

#include <utility>

namespace cinevora::bench {

InetHandle RecordingService::Open(const Text& agent, int accessType, const Text& proxyList) {
  return inner_.Open(agent, accessType, proxyList);
}

InetHandle RecordingService::Connect(InetHandle session, const Text& host, int port) {
  const InetHandle connection = inner_.Connect(session, host, port);
  std::lock_guard lock(mutex_);
  // The returned handle is the key, whatever the inner Connect returned.
  hosts_[connection] = host + ":" + std::to_string(port);
  return connection;
}

InetHandle RecordingService::OpenRequest(InetHandle connection, const Text& verb,
                                         const Text& objectName, const Text& version,
                                         std::uint32_t flags) {
  {
    std::lock_guard lock(mutex_);
    const std::string scheme = (flags & INTERNET_FLAG_SECURE) != 0 ? "https://" : "http://";
    // The address is logged before the inner call, so the log follows the order of the calls even
    // when a request then fails.
    addresses_.push_back(scheme + hosts_[connection] + objectName);
  }
  return inner_.OpenRequest(connection, verb, objectName, version, flags);
}

bool RecordingService::SendRequest(InetHandle request, const Text& headers,
                                   const std::uint8_t* data, std::size_t size) {
  return inner_.SendRequest(request, headers, data, size);
}

std::size_t RecordingService::ReadFile(InetHandle request, std::uint8_t* buffer,
                                       std::size_t size) {
  return inner_.ReadFile(request, buffer, size);
}

std::size_t RecordingService::QueryDataAvailable(InetHandle request) {
  return inner_.QueryDataAvailable(request);
}

bool RecordingService::QueryRawHeaders(InetHandle request, char* buffer, std::size_t size) {
  return inner_.QueryRawHeaders(request, buffer, size);
}

void RecordingService::CloseHandle(InetHandle handle) {
  {
    std::lock_guard lock(mutex_);
    // Erasing a handle that names no connection changes nothing.
    hosts_.erase(handle);
  }
  inner_.CloseHandle(handle);
}

std::vector<std::string> RecordingService::TakeAddresses() {
  std::lock_guard lock(mutex_);
  // The log is returned and replaced by an empty one in one step under the lock.
  return std::exchange(addresses_, {});
}

}  // namespace cinevora::bench
