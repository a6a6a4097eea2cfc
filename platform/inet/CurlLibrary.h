#pragma once
// libcurl, loaded when a request first needs it rather than linked into the program. Linked, it
// would have the dynamic loader map and relocate its whole tree of TLS, Kerberos, LDAP and SSH
// libraries before main on every start, even on the starts that never make a request.
// <curl/curl.h> still declares the types and the functions' signatures.

#include <curl/curl.h>

#include <optional>
#include <string>

namespace cinevora {

// The file the service loads: the soname of libcurl's ABI 4.
inline constexpr char CURL_LIBRARY_FILE[] = "libcurl.so.4";

// The libcurl functions the program calls, each typed as <curl/curl.h> declares it and named
// after it without the "curl_" prefix. The curl_easy_setopt checks of the header's macro do not
// apply here: an option's value must have the type libcurl reads (long, curl_off_t, a pointer).
struct CurlFunctions {
  decltype(&curl_global_init) global_init;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_perform) easy_perform;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_share_init) share_init;
  decltype(&curl_share_setopt) share_setopt;
  decltype(&curl_share_cleanup) share_cleanup;
  decltype(&curl_slist_append) slist_append;
  decltype(&curl_slist_free_all) slist_free_all;
};

// What loading gave: the functions, or the reason there are none.
struct CurlLibrary {
  // Present once the library is loaded, every function found and libcurl initialised.
  std::optional<CurlFunctions> functions;
  // Without functions: why, in words naming the library file and the dynamic loader's reason
  // (or libcurl's, when its initialisation failed). Empty with functions.
  std::string error;
};

// The program's libcurl (CURL_LIBRARY_FILE), loaded, resolved and initialised (curl_global_init)
// by the first call; every later call returns that same outcome, a failure included, without
// trying again. Never unloaded. Thread-safe: a call made while another thread loads the library
// waits for it. Nothing else in the program loads libcurl.
const CurlLibrary& SharedCurlLibrary();

// Loads the library `file` (a soname or a path, as dlopen takes it) the same way, anew on each
// call, for the tests that ask for a library that is not there. On success the library stays
// loaded for the life of the process; on failure nothing stays loaded. Thread-safe.
CurlLibrary LoadCurlLibrary(const char* file);

}  // namespace cinevora
