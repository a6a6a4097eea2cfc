/*
 * Relays each accepted loopback connection to the upstream port through a Link whose two
 * Directions each run a reader thread and a writer thread that share a deque under a mutex. The
 * reader stamps every recv with its due time and queues it. The writer sleeps until that time,
 * then sends, and an empty chunk becomes shutdown(SHUT_WR) on the far side. The acceptor wakes
 * every 20 ms to check stopping_. The destructor stops accepting first, then destroys the links,
 * whose socket shutdowns release their blocked readers.
 */
#include "DelayProxy.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <string>

#include "LoopbackSocket.h"

namespace cinevora::bench {

using Clock = std::chrono::steady_clock;

// One relayed connection: two directions, each a reader that stamps what arrives with the time
// it is due on the other side and a writer that hands it over then.
class DelayProxy::Link {
 public:
  Link(int client, int upstream, std::chrono::milliseconds oneWay)
      : client_(client), upstream_(upstream) {
    // The client's bytes wait for the handshake round trip a real link would have taken first.
    const Clock::time_point opened = Clock::now() + 2 * oneWay;
    // With oneWay at 25 ms, a byte the client sends at once is due at open + 50 + 25 = 75 ms: one
    // handshake round trip, then the one-way delay. Replies get no such charge.
    toUpstream_.Start(client_, upstream_, opened, oneWay);
    toClient_.Start(upstream_, client_, Clock::now(), oneWay);
  }

  // Shutting both sockets down makes each reader's recv return, so it queues the end chunk and its
  // writer can finish. Joining before close keeps any thread from touching a descriptor number
  // that is closed or reused.
  ~Link() {
    ::shutdown(client_, SHUT_RDWR);
    ::shutdown(upstream_, SHUT_RDWR);
    toUpstream_.Join();
    toClient_.Join();
    ::close(client_);
    ::close(upstream_);
  }

 private:
  class Direction {
   public:
    void Start(int from, int to, Clock::time_point notBefore, std::chrono::milliseconds oneWay) {
      // The threads hold `this`, so a Direction must stay in place from Start until Join; a Link
      // member held by unique_ptr does.
      reader_ = std::thread([=, this] { Read(from, notBefore, oneWay); });
      writer_ = std::thread([=, this] { Write(to); });
    }
    void Join() {
      if (reader_.joinable()) reader_.join();
      if (writer_.joinable()) writer_.join();
    }

   private:
    struct Chunk {
      Clock::time_point due;
      std::string bytes;  // empty: the sender closed its side
    };

    void Read(int from, Clock::time_point notBefore, std::chrono::milliseconds oneWay) {
      char buffer[64 * 1024];
      for (;;) {
        const ssize_t n = ::recv(from, buffer, sizeof buffer, 0);
        // Clock::now() only grows and notBefore is fixed, so due times never decrease. The writer,
        // taking chunks in FIFO order, therefore never sleeps past a later chunk's time.
        const Clock::time_point due = std::max(Clock::now(), notBefore) + oneWay;
        // A close or an error (n <= 0) queues an empty chunk, which stands for end of stream, and
        // ends the reader.
        Push({due, n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string()});
        if (n <= 0) return;
      }
    }

    void Write(int to) {
      for (;;) {
        Chunk chunk;
        {
          std::unique_lock lock(mutex_);
          arrived_.wait(lock, [this] { return !chunks_.empty(); });
          chunk = std::move(chunks_.front());
          chunks_.pop_front();
        }
        // The writer sleeps after releasing the lock, so the reader keeps queuing in the meantime.
        std::this_thread::sleep_until(chunk.due);
        if (chunk.bytes.empty()) {
          ::shutdown(to, SHUT_WR);
          return;
        }
        for (std::size_t sent = 0; sent < chunk.bytes.size();) {
          // MSG_NOSIGNAL makes a send to a vanished peer fail with an error instead of raising
          // SIGPIPE. The loop resumes after partial sends.
          const ssize_t n =
              ::send(to, chunk.bytes.data() + sent, chunk.bytes.size() - sent, MSG_NOSIGNAL);
          if (n <= 0) break;  // the peer is gone; the reader's end of stream still comes
          sent += static_cast<std::size_t>(n);
        }
      }
    }

    void Push(Chunk chunk) {
      {
        std::lock_guard lock(mutex_);
        chunks_.push_back(std::move(chunk));
      }
      arrived_.notify_one();
    }

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<Chunk> chunks_;
    std::thread reader_, writer_;
  };

  int client_, upstream_;
  Direction toUpstream_, toClient_;
};

DelayProxy::DelayProxy(std::chrono::milliseconds oneWay) : oneWay_(oneWay) {
  listener_ = ListenOnLoopback(port_);
  if (listener_ >= 0) acceptor_ = std::thread([this] { AcceptLoop(); });
}

DelayProxy::~DelayProxy() {
  // This is set before the join. The acceptor sees it within one 20 ms poll.
  stopping_ = true;
  if (acceptor_.joinable()) acceptor_.join();
  if (listener_ >= 0) ::close(listener_);
  std::lock_guard lock(linksMutex_);
  // Destroying each Link ends its two connections and joins its four threads.
  links_.clear();
}

void DelayProxy::AcceptLoop() {
  while (!stopping_) {
    const int client = AcceptOrTimeOut(listener_);
    if (client < 0) continue;
    // The connection is counted even when the upstream connect then fails.
    ++connections_;
    // Until RelayTo is called, upstreamPort_ is 0, so this connect fails and the client is closed.
    const int upstream = ConnectToLoopback(upstreamPort_);
    if (upstream < 0) {
      ::close(client);
      continue;
    }
    SendAtOnce(client);
    std::lock_guard lock(linksMutex_);
    links_.push_back(std::make_unique<Link>(client, upstream, oneWay_));
  }
}

}  // namespace cinevora::bench
