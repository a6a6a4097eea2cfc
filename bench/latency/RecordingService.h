#pragma once
// The HTTP service with a log of the addresses it was asked for, so that a floor can fetch exactly
// what the program fetched, in the same order.

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/inet/InternetService.h"

namespace cinevora::bench {

class RecordingService final : public InternetService {
 public:
  // Passes every call on to `inner`, which must outlive this service.
  explicit RecordingService(InternetService& inner) : inner_(inner) {}

  InetHandle Open(const Text& agent, int accessType, const Text& proxyList) override;
  InetHandle Connect(InetHandle session, const Text& host, int port) override;
  InetHandle OpenRequest(InetHandle connection, const Text& verb, const Text& objectName,
                         const Text& version, std::uint32_t flags) override;
  bool SendRequest(InetHandle request, const Text& headers, const std::uint8_t* data,
                   std::size_t size) override;
  std::size_t ReadFile(InetHandle request, std::uint8_t* buffer, std::size_t size) override;
  std::size_t QueryDataAvailable(InetHandle request) override;
  bool QueryRawHeaders(InetHandle request, char* buffer, std::size_t size) override;
  void CloseHandle(InetHandle handle) override;

  // The addresses ("http://host:port/path", "https://...") requested since the last call, in
  // order; the log starts afresh. Any thread.
  std::vector<std::string> TakeAddresses();

 private:
  InternetService& inner_;
  std::mutex mutex_;
  std::unordered_map<InetHandle, std::string> hosts_;  // connection handle -> "host:port"
  std::vector<std::string> addresses_;
};

}  // namespace cinevora::bench
