#pragma once
// What the transfers of one service share, the way the operating system's HTTP service does for
// a whole process: kept-alive connections, DNS answers, TLS sessions and the cookie store. So
// consecutive requests to one host travel over one connection, with one handshake, from
// whichever thread makes them. Thread-safe: the share is made once, by the first transfer, and
// libcurl takes a lock per kind of data around every use.

#include <curl/curl.h>

#include <mutex>

#include "platform/inet/CurlLibrary.h"

namespace cinevora {

class TransferShare {
 public:
  // Makes nothing yet: libcurl is not needed before the first transfer.
  TransferShare() = default;
  // Closes the connections still kept. No transfer may be attached any more.
  ~TransferShare();
  TransferShare(const TransferShare&) = delete;
  TransferShare& operator=(const TransferShare&) = delete;

  // Makes `easy` take and leave its connection in the share, which the first call makes with
  // `curl`; every call passes the functions of the library that made `easy`. With `cookies` it
  // also sends cookies from the store and keeps the ones its responses set; without, it does
  // neither, although the store is attached (libcurl reads and writes it only once the engine is
  // on).
  void Attach(const CurlFunctions& curl, CURL* easy, bool cookies);

 private:
  static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* self);
  static void Unlock(CURL*, curl_lock_data data, void* self);

  std::once_flag made_;
  decltype(CurlFunctions::share_cleanup) cleanup_ = nullptr;
  CURLSH* share_ = nullptr;
  std::mutex locks_[CURL_LOCK_DATA_LAST];
};

}  // namespace cinevora
