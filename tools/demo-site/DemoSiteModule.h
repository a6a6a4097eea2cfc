#pragma once
// The entry points of the demo site's module (cinevora-demo-site.so): the program loads it only
// when it runs with the demo addresses, so that a run against a real site never loads the HTTP
// server and the libraries under it. They have C linkage, so that the loader finds them by their
// plain names with dlsym.

#include <cstddef>

#define DEMO_SITE_EXPORT __attribute__((visibility("default")))

extern "C" {

// A running demo site; only the module sees inside it.
struct CinevoraDemoSite;

// Serves the demo site on 127.0.0.1 from a thread of its own: on the build's demo port when it is
// free, else on a free port; every page links to the port it got. The pictures come from
// `pictureFolder`, or from the build's own folder of them when it is null. On success returns the
// site, writes the bound port into `*port` (which must not be null) and answers requests at once.
// On failure (the pictures cannot be read, no port can be bound) returns null, writes 0 into
// `*port` and the reason into `error` (cut to errorSize - 1 bytes and NUL-terminated; nothing is
// written when error is null or errorSize is 0). Any thread.
DEMO_SITE_EXPORT CinevoraDemoSite* cinevora_demo_site_start(const char* pictureFolder, int* port,
                                                           char* error, std::size_t errorSize);

// Stops serving, joins the site's thread and frees it; null is ignored. Call from the thread that
// started the site.
DEMO_SITE_EXPORT void cinevora_demo_site_stop(CinevoraDemoSite* site);

}  // extern "C"

// The entries' types, for the loader.
using DemoSiteStartFunction = CinevoraDemoSite* (*)(const char*, int*, char*, std::size_t);
using DemoSiteStopFunction = void (*)(CinevoraDemoSite*);
