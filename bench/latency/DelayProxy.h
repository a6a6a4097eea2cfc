#pragma once
// A TCP relay on 127.0.0.1 that makes loopback look like a real link: every byte reaches the
// other side a fixed delay after it was sent, in order, and a new connection is charged one round
// trip before its first byte goes on (its handshake on a real link). Needs no privileges and no
// queueing discipline of the kernel.

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace cinevora::bench {

class DelayProxy {
 public:
  // Delays every byte by `oneWay` in each direction. Listens from construction (Port() is 0 when
  // it could not), so the port can go into the pages of the site it fronts before that starts.
  explicit DelayProxy(std::chrono::milliseconds oneWay);
  // Ends every relayed connection and joins their threads.
  ~DelayProxy();
  DelayProxy(const DelayProxy&) = delete;
  DelayProxy& operator=(const DelayProxy&) = delete;

  int Port() const { return port_; }
  // Where accepted connections go from now on: 127.0.0.1:`port`. Connections accepted before
  // this is set are refused.
  void RelayTo(int port) { upstreamPort_ = port; }
  // Connections accepted so far.
  int Connections() const { return connections_; }

 private:
  class Link;
  void AcceptLoop();

  std::atomic<int> upstreamPort_{0};
  const std::chrono::milliseconds oneWay_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> connections_{0};
  std::mutex linksMutex_;
  std::vector<std::unique_ptr<Link>> links_;
  std::thread acceptor_;
};

}  // namespace cinevora::bench
