/*
 * Serves the catalogue tests' pages from a map keyed by address path, with all state under one
 * mutex shared by the server's handler threads and the test thread. Serve and ServePage fill the
 * map, SetDelay and Hold shape timing, and each request is recorded before it waits.
 */
#include "ListingSite.h"

#include <thread>

namespace cinevora::test {

Text ListingPagePath(const CategoryEntry& entry, int page) {
  // With an empty base, ListingPageAddress yields just the path, the form that arrives in
  // request.path.
  return ListingPageAddress("", entry, page);
}

ListingSite::ListingSite() {
  server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    Answer(request, response);
  });
}

// Releasing first lets handlers parked on the hold finish before the members they lock go away.
ListingSite::~ListingSite() { Release(); }

void ListingSite::Answer(const httplib::Request& request, httplib::Response& response) {
  std::unique_lock lock(mutex_);
  requests_.push_back(request.path);
  // The path is recorded before this wait, so Requests also lists held requests.
  released_.wait(lock, [this] { return !held_; });
  const auto delay = delay_;
  // Sleeping unlocked lets other requests and the test's calls go on during the delay.
  lock.unlock();
  std::this_thread::sleep_for(delay);
  lock.lock();
  const auto page = pages_.find(request.path);
  if (page == pages_.end()) {
    response.status = 404;
  } else if (failed_.count(request.path) != 0) {
    response.status = 500;
  } else {
    response.set_content(page->second, "text/html");
  }
}

void ListingSite::Serve(const CategoryEntry& entry, const PageSet& pages) {
  const Text tag = CategoryTag(entry);
  std::lock_guard lock(mutex_);
  for (int page = 1; page <= LISTING_PAGES; ++page) {
    const auto named = pages.find(page);
    // A page that `pages` leaves out gets a default PageContent, so every one of the LISTING_PAGES
    // pages is replaced.
    const PageContent content = named == pages.end() ? PageContent{} : named->second;
    const Text path = ListingPagePath(entry, page);
    pages_[path] = ListingPageMarkup(tag, page, content);
    if (content.failed)
      failed_.insert(path);
    else
      failed_.erase(path);
  }
}

void ListingSite::ServePage(const Text& path, const Text& markup) {
  std::lock_guard lock(mutex_);
  pages_[path] = markup;
  failed_.erase(path);
}

void ListingSite::SetDelay(std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  delay_ = delay;
}

void ListingSite::Hold() {
  std::lock_guard lock(mutex_);
  held_ = true;
}

void ListingSite::Release() {
  {
    std::lock_guard lock(mutex_);
    held_ = false;
  }
  released_.notify_all();
}

Text ListingSite::Base() const { return server_.Url(""); }

SiteAddresses ListingSite::Addresses() const { return {"", Base(), "", ""}; }

std::vector<Text> ListingSite::Requests() {
  std::lock_guard lock(mutex_);
  return requests_;
}

}  // namespace cinevora::test
