/*
 * Makes libcurl's share handle on the first Attach and points every easy handle at it. libcurl
 * calls Lock and Unlock with this object as user data, and each kind of shared data has its own
 * mutex.
 */
#include "platform/inet/TransferShare.h"

namespace cinevora {

TransferShare::~TransferShare() {
  if (share_ != nullptr) cleanup_(share_);
}

void TransferShare::Attach(const CurlFunctions& curl, CURL* easy, bool cookies) {
  // call_once makes the share exactly once, even when several threads attach at the same moment;
  // every later call only sets the options below.
  std::call_once(made_, [&] {
    cleanup_ = curl.share_cleanup;
    share_ = curl.share_init();
    curl.share_setopt(share_, CURLSHOPT_LOCKFUNC, &TransferShare::Lock);
    curl.share_setopt(share_, CURLSHOPT_UNLOCKFUNC, &TransferShare::Unlock);
    curl.share_setopt(share_, CURLSHOPT_USERDATA, this);
    for (const curl_lock_data data : {CURL_LOCK_DATA_CONNECT, CURL_LOCK_DATA_DNS,
                                      CURL_LOCK_DATA_SSL_SESSION, CURL_LOCK_DATA_COOKIE}) {
      curl.share_setopt(share_, CURLSHOPT_SHARE, data);
    }
  });
  curl.easy_setopt(easy, CURLOPT_SHARE, share_);
  // An empty file name switches the cookie engine on without reading any file.
  if (cookies) curl.easy_setopt(easy, CURLOPT_COOKIEFILE, "");
}

void TransferShare::Lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
  // One mutex per kind of data; shared and exclusive access both take the same mutex.
  static_cast<TransferShare*>(self)->locks_[data].lock();
}

void TransferShare::Unlock(CURL*, curl_lock_data data, void* self) {
  static_cast<TransferShare*>(self)->locks_[data].unlock();
}

}  // namespace cinevora
