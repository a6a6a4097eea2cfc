#include "platform/inet/CurlLibrary.h"

#include <dlfcn.h>

namespace cinevora {

namespace {

// The dynamic loader's reason for the call that just failed on this thread.
std::string LoaderError() {
  const char* reason = ::dlerror();
  return reason != nullptr ? reason : "unknown reason";
}

template <typename Function>
bool Resolve(void* handle, const char* name, Function& function) {
  void* address = ::dlsym(handle, name);
  function = reinterpret_cast<Function>(address);
  return address != nullptr;
}

// Every function of CurlFunctions, found by the name it has in <curl/curl.h>; false at the first
// one the library lacks, with dlerror() saying which.
bool ResolveAll(void* handle, CurlFunctions& f) {
#define CINEVORA_RESOLVE(name) Resolve(handle, "curl_" #name, f.name)
  return CINEVORA_RESOLVE(global_init) && CINEVORA_RESOLVE(easy_init) &&
         CINEVORA_RESOLVE(easy_setopt) && CINEVORA_RESOLVE(easy_perform) &&
         CINEVORA_RESOLVE(easy_cleanup) && CINEVORA_RESOLVE(easy_strerror) &&
         CINEVORA_RESOLVE(share_init) && CINEVORA_RESOLVE(share_setopt) &&
         CINEVORA_RESOLVE(share_cleanup) && CINEVORA_RESOLVE(slist_append) &&
         CINEVORA_RESOLVE(slist_free_all);
#undef CINEVORA_RESOLVE
}

}  // namespace

CurlLibrary LoadCurlLibrary(const char* file) {
  const std::string failure = std::string("cannot load libcurl from ") + file + ": ";
  // Local: the library's symbols never mix with the program's or with another copy's.
  void* handle = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return {std::nullopt, failure + LoaderError()};
  CurlFunctions functions{};
  if (!ResolveAll(handle, functions)) {
    CurlLibrary failed{std::nullopt, failure + LoaderError()};
    ::dlclose(handle);
    return failed;
  }
  if (const CURLcode code = functions.global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
    CurlLibrary failed{std::nullopt, failure + "initialisation failed: " +
                                         functions.easy_strerror(code)};
    ::dlclose(handle);
    return failed;
  }
  return {functions, {}};
}

const CurlLibrary& SharedCurlLibrary() {
  static const CurlLibrary library = LoadCurlLibrary(CURL_LIBRARY_FILE);
  return library;
}

}  // namespace cinevora
