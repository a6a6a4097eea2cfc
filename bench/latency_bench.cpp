// The program on a real link against the network's floor. A delaying relay (25 ms each way, a
// new connection charged one round trip first, as its handshake costs on a real link) stands in
// front of the in-process demo site, over http and over https (a TLS front with the tests'
// throwaway authority between the relay and the site). For each scheme, each measurement from a
// fresh HTTP service, so every one pays its connection (and TLS handshake) once:
//
//   category run    the real scraper over the category's ten pages, to its final box, against
//                   the same ten addresses fetched over one kept-alive connection with plain
//                   libcurl;
//   details window  a double-click to a filled details window (all its requests), against the
//                   same requests over one kept-alive connection.
//
// The run is the scraper itself on the headless toolkit, as the click's worker runs it; the
// click's own work on the screen is catalogue_bench's to measure. Bars: every ratio <= 1.10.

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "DelayProxy.h"
#include "DemoSite.h"
#include "MoviePages.h"
#include "RecordingService.h"
#include "TlsFront.h"
#include "bench/support/BenchReport.h"
#include "catalogue/CategoryScraper.h"
#include "catalogue/CategoryTable.h"
#include "details/DetailsWindow.h"
#include "platform/codepage/Codepage.h"
#include "platform/drive/Drive.h"
#include "platform/inet/CurlInternetService.h"
#include "platform/skin/SkinLibrary.h"
#include "platform/toolkit/HeadlessToolkit.h"
#include "program/MovieList.h"
#include "tests/support/TlsIdentity.h"

namespace cinevora::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds ONE_WAY{25};
constexpr int REPEATS = 7;
constexpr double BAR = 1.10;

double Ms(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// The demo site behind the delaying relay, its pages naming the relay as the site.
class SlowSite {
 public:
  SlowSite(bool secure, const testing::TlsIdentity& identity) {
    proxy_ = std::make_unique<DelayProxy>(ONE_WAY);
    const std::string base =
        std::string(secure ? "https" : "http") + "://127.0.0.1:" + std::to_string(proxy_->Port());
    demo::DemoSiteOptions options;
    options.port = 0;
    options.addresses = {.updateBase = base, .siteBase = base, .pictureBase = base,
                         .promoLinkUrl = base + "/promo/"};
    site_ = std::make_unique<demo::DemoSite>(options);
    if (!site_->Start()) return;
    if (secure) {
      front_ = std::make_unique<TlsFront>(site_->port(), identity.CertificateFile(),
                                          identity.KeyFile());
      proxy_->RelayTo(front_->Port());
    } else {
      proxy_->RelayTo(site_->port());
    }
    ready_ = proxy_->Port() > 0 && (!secure || front_->Port() > 0);
  }

  bool Ready() const { return ready_; }
  const SiteAddresses& Addresses() const { return site_->addresses(); }

 private:
  // Destroyed in reverse: the relay's connections end before the front's and the site's.
  std::unique_ptr<demo::DemoSite> site_;
  std::unique_ptr<TlsFront> front_;
  std::unique_ptr<DelayProxy> proxy_;
  bool ready_ = false;
};

// A program of its own, with a fresh HTTP service whose requests are noted, and the movie list.
struct Session {
  Session(const CurlOptions& options, const SiteAddresses& addresses)
      : service(MakeCurlInternetService(options)),
        recording(*service),
        toolkit(recording),
        skin(toolkit, {}),
        program{.toolkit = toolkit,
                .inet = recording,
                .skin = skin,
                .drive = drive,
                .addresses = addresses} {
    toolkit.LoadWindow(test::MovieListWindow(program));
  }

  std::unique_ptr<InternetService> service;
  RecordingService recording;
  HeadlessToolkit toolkit;
  SkinLibrary skin;
  Drive drive{"/nonexistent"};
  Program program;
};

struct Timed {
  double ms = -1;  // -1: the run did not end as it should
  std::vector<std::string> addresses;
};

// The category's run to its final box; `firstMovie` receives the first row's page address.
Timed CategoryRun(const CurlOptions& options, const SiteAddresses& addresses, Text& firstMovie) {
  Session session(options, addresses);
  const Clock::time_point start = Clock::now();
  CategoryScraper(session.program, CategoryTable()[4], ++session.program.CategoryGeneration);
  Timed timed{Ms(Clock::now() - start), session.recording.TakeAddresses()};
  const auto boxes = session.toolkit.MessageBoxes();
  if (boxes.size() != 1 || boxes[0].text != Gbk("双击电影可以查看详情") ||
      session.toolkit.ListRowCount(MAIN_WINDOW, MOVIE_LIST) != 100) {
    timed.ms = -1;
  }
  firstMovie = session.toolkit.ListGetCell(MAIN_WINDOW, MOVIE_LIST, 0, ADDRESS_COLUMN);
  return timed;
}

// A double-click on the movie to a filled details window.
Timed OpenDetails(const CurlOptions& options, const SiteAddresses& addresses, const Text& movie) {
  Session session(options, addresses);
  session.toolkit.SelectRow(MAIN_WINDOW, MOVIE_LIST, test::AddMovie(session.toolkit, "Film", movie));
  const Clock::time_point start = Clock::now();
  session.toolkit.DoubleClick(MAIN_WINDOW, MOVIE_LIST);
  const bool done = session.toolkit.WaitForThreads(std::chrono::seconds(60));
  Timed timed{Ms(Clock::now() - start), session.recording.TakeAddresses()};
  if (!done || session.toolkit.GetEditText(DETAILS_WINDOW, DOWNLOAD_LINK_BOX).empty()) timed.ms = -1;
  return timed;
}

std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

// The floor: the same addresses, one after another, over one kept-alive connection.
double Floor(const std::vector<std::string>& addresses, const std::string& caBundle) {
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
  curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
  if (!caBundle.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caBundle.c_str());
  bool failed = false;
  const Clock::time_point start = Clock::now();
  for (const std::string& address : addresses) {
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    failed |= curl_easy_perform(curl) != CURLE_OK;
  }
  const double ms = Ms(Clock::now() - start);
  curl_easy_cleanup(curl);
  return failed ? -1 : ms;
}

struct Figures {
  double run = 0, runFloor = 0, details = 0, detailsFloor = 0;
  std::size_t runRequests = 0, detailsRequests = 0;
};

bool Measure(bool secure, const testing::TlsIdentity& identity, Figures& figures) {
  SlowSite site(secure, identity);
  if (!site.Ready()) return false;
  CurlOptions options;
  options.caBundle = secure ? identity.CaFile() : "";
  std::vector<double> runs, runFloors, details, detailsFloors;
  for (int i = 0; i < REPEATS; ++i) {
    Text movie;
    const Timed run = CategoryRun(options, site.Addresses(), movie);
    const Timed opened = OpenDetails(options, site.Addresses(), movie);
    const double runFloor = Floor(run.addresses, options.caBundle);
    const double detailsFloor = Floor(opened.addresses, options.caBundle);
    if (run.ms < 0 || opened.ms < 0 || runFloor < 0 || detailsFloor < 0) return false;
    runs.push_back(run.ms);
    runFloors.push_back(runFloor);
    details.push_back(opened.ms);
    detailsFloors.push_back(detailsFloor);
    figures.runRequests = run.addresses.size();
    figures.detailsRequests = opened.addresses.size();
  }
  figures.run = Median(runs);
  figures.runFloor = Median(runFloors);
  figures.details = Median(details);
  figures.detailsFloor = Median(detailsFloors);
  return true;
}

void PrintRow(const char* scheme, const char* what, double ms, double floor, std::size_t requests) {
  std::printf("%-16s %8.1f ms  floor %8.1f ms  (%zu requests)\n", what, ms, floor, requests);
  PrintRatio(std::string(what) + " / its floor, " + scheme, ms / floor, Bar::AT_MOST, BAR);
}

int Main() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  testing::TlsIdentity identity;
  if (!identity.Valid()) {
    std::fprintf(stderr, "latency_bench: no test certificate authority (openssl missing?)\n");
    return 1;
  }
  std::printf("%d ms each way, a new connection one round trip more; medians of %d, each from a "
              "fresh connection; bar %.2f\n",
              static_cast<int>(ONE_WAY.count()), REPEATS, BAR);
  bool allMeasured = true;
  for (const bool secure : {false, true}) {
    Figures figures;
    if (!Measure(secure, identity, figures)) {
      std::fprintf(stderr, "latency_bench: the %s runs did not complete\n", secure ? "https" : "http");
      allMeasured = false;
      continue;
    }
    const char* scheme = secure ? "https" : "http";
    std::printf("--- %s\n", scheme);
    PrintRow(scheme, "category run", figures.run, figures.runFloor, figures.runRequests);
    PrintRow(scheme, "details window", figures.details, figures.detailsFloor,
             figures.detailsRequests);
  }
  return allMeasured ? 0 : 1;
}

}  // namespace
}  // namespace cinevora::bench

int main() { return cinevora::bench::Main(); }
