/*
 * Terminates TLS on a loopback listener and passes the decrypted bytes to the upstream HTTP port,
 * with one Serve thread per client. The constructor loads the certificate and key before it
 * listens, so Port() stays 0 if either fails. Each Serve thread completes the handshake, connects
 * upstream, and moves data both ways with a 20 ms poll until one side ends or stopping_ is set.
 * The destructor joins the acceptor first and then every Serve thread.
 */
#include "TlsFront.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "LoopbackSocket.h"

namespace cinevora::bench {
namespace {

// This loops over partial sends and returns false as soon as the peer stops taking bytes.
bool SendAll(int socket, const char* data, int size) {
  for (int sent = 0; sent < size;) {
    const ssize_t n = ::send(socket, data + sent, static_cast<std::size_t>(size - sent), MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<int>(n);
  }
  return true;
}

bool SslWriteAll(SSL* ssl, const char* data, int size) {
  for (int sent = 0; sent < size;) {
    const int n = SSL_write(ssl, data + sent, size - sent);
    if (n <= 0) return false;
    sent += n;
  }
  return true;
}

}  // namespace

TlsFront::TlsFront(int upstreamPort, const std::string& certificateFile,
                   const std::string& keyFile)
    : upstreamPort_(upstreamPort) {
  context_ = SSL_CTX_new(TLS_server_method());
  if (context_ == nullptr ||
      SSL_CTX_use_certificate_chain_file(context_, certificateFile.c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(context_, keyFile.c_str(), SSL_FILETYPE_PEM) != 1) {
    return;
  }
  listener_ = ListenOnLoopback(port_);
  if (listener_ >= 0) acceptor_ = std::thread([this] { AcceptLoop(); });
}

TlsFront::~TlsFront() {
  stopping_ = true;
  if (acceptor_.joinable()) acceptor_.join();
  {
    std::lock_guard lock(threadsMutex_);
    // The acceptor is already joined, so no thread is added during these joins. Each Serve loop
    // sees stopping_ within one 20 ms poll.
    for (std::thread& thread : threads_) thread.join();
  }
  if (listener_ >= 0) ::close(listener_);
  if (context_ != nullptr) SSL_CTX_free(context_);
}

void TlsFront::AcceptLoop() {
  while (!stopping_) {
    const int client = AcceptOrTimeOut(listener_);
    if (client < 0) continue;
    std::lock_guard lock(threadsMutex_);
    threads_.emplace_back([this, client] { Serve(client); });
  }
}

void TlsFront::Serve(int client) {
  SendAtOnce(client);
  SSL* ssl = SSL_new(context_);
  SSL_set_fd(ssl, client);
  int upstream = -1;
  if (SSL_accept(ssl) == 1 && (upstream = ConnectToLoopback(upstreamPort_)) >= 0) {
    char buffer[16 * 1024];
    while (!stopping_) {
      pollfd ready[2] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
      // Bytes OpenSSL has already decrypted are not visible to poll.
      if (SSL_pending(ssl) == 0 && ::poll(ready, 2, 20) <= 0) continue;
      // A hangup or error also sets revents. SSL_read then returns <= 0 and the relay ends.
      if (SSL_pending(ssl) > 0 || ready[0].revents != 0) {
        const int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n <= 0 || !SendAll(upstream, buffer, n)) break;
      }
      if (ready[1].revents != 0) {
        const ssize_t n = ::recv(upstream, buffer, sizeof buffer, 0);
        if (n <= 0 || !SslWriteAll(ssl, buffer, static_cast<int>(n))) break;
      }
    }
    // A close notification is sent on every exit after a successful handshake.
    SSL_shutdown(ssl);
  }
  // The TLS object and both sockets are released whether the handshake or the upstream connect
  // failed or the relay ended normally.
  SSL_free(ssl);
  if (upstream >= 0) ::close(upstream);
  ::close(client);
}

}  // namespace cinevora::bench
