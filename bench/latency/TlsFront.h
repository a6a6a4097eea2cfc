#pragma once
// A TLS-terminating front on 127.0.0.1: it accepts HTTPS connections with a given certificate and
// relays the plain bytes to an HTTP server on another loopback port, one upstream connection per
// client connection, so an HTTP-only server can be reached over TLS.

#include <openssl/ssl.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace cinevora::bench {

class TlsFront {
 public:
  // Port() is 0 when the certificate or the key could not be used or nothing could be bound.
  TlsFront(int upstreamPort, const std::string& certificateFile, const std::string& keyFile);
  // Ends every connection and joins their threads.
  ~TlsFront();
  TlsFront(const TlsFront&) = delete;
  TlsFront& operator=(const TlsFront&) = delete;

  int Port() const { return port_; }

 private:
  void AcceptLoop();
  void Serve(int client);

  const int upstreamPort_;
  SSL_CTX* context_ = nullptr;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::mutex threadsMutex_;
  std::vector<std::thread> threads_;
  std::thread acceptor_;
};

}  // namespace cinevora::bench
