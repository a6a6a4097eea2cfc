#pragma once
// What the transfers of one service share, the way the operating system's HTTP service does for
// a whole process: kept-alive connections, DNS answers, TLS sessions and the cookie store. So
// consecutive requests to one host travel over one connection, with one handshake, from
// whichever thread makes them. Thread-safe: libcurl takes a lock per kind of data around every
// use.

#include <curl/curl.h>

#include <mutex>

namespace cinevora {

class TransferShare {
 public:
  TransferShare();
  // Closes the connections still kept. No transfer may be attached any more.
  ~TransferShare();
  TransferShare(const TransferShare&) = delete;
  TransferShare& operator=(const TransferShare&) = delete;

  // Makes `easy` take and leave its connection in the share. With `cookies` it also sends
  // cookies from the store and keeps the ones its responses set; without, it does neither,
  // although the store is attached (libcurl reads and writes it only once the engine is on).
  void Attach(CURL* easy, bool cookies) const;

 private:
  static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* self);
  static void Unlock(CURL*, curl_lock_data data, void* self);

  CURLSH* share_;
  std::mutex locks_[CURL_LOCK_DATA_LAST];
};

}  // namespace cinevora
