/*
 * Serves test pages from memory over a loopback server. Put stores bodies, and one handler answers
 * every path from them under a shared mutex. Hold marks paths whose requests wait on a condition
 * variable until Release clears the marks or the destructor sets closing_. Waiting counts the
 * requests blocked this way. RequestedPaths reads the server's request log, so it records held
 * requests as soon as they arrive.
 */
#include "MovieSite.h"

namespace cinevora::test {

MovieSite::MovieSite() {
  // The pattern matches every path, so requests for unknown paths also reach this handler and get
  // their 404 here.
  server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    // The counter rises before the wait and falls after it, so Waiting() reports exactly the
    // handlers that are blocked on a held path.
    ++waiting_;
    released_.wait(lock, [&] { return closing_ || held_.count(request.path) == 0; });
    --waiting_;
    const auto page = bodies_.find(request.path);
    if (page == bodies_.end()) {
      response.status = 404;
      return;
    }
    response.set_content(page->second, "text/html");
  });
}

MovieSite::~MovieSite() {
  {
    std::lock_guard lock(mutex_);
    // closing_ is set under the lock before the notify so that no waiting handler misses it and
    // the server can stop.
    closing_ = true;
  }
  released_.notify_all();
}

void MovieSite::Hold(const std::string& path) {
  std::lock_guard lock(mutex_);
  held_.insert(path);
}

void MovieSite::Release() {
  {
    std::lock_guard lock(mutex_);
    held_.clear();
  }
  released_.notify_all();
}

int MovieSite::Waiting() const {
  std::lock_guard lock(mutex_);
  return waiting_;
}

void MovieSite::Put(const std::string& path, std::string body) {
  std::lock_guard lock(mutex_);
  bodies_[path] = std::move(body);
}

Text MovieSite::Url(const std::string& path) const { return server_.Url(path); }

std::vector<std::string> MovieSite::RequestedPaths() const {
  std::vector<std::string> paths;
  for (const std::string& request : server_.Requests().All()) {
    // A logged line such as "GET /movie/1.htm HTTP/1.1" yields the text between its first two
    // blanks, which here is /movie/1.htm.
    const std::size_t start = request.find(' ') + 1;
    paths.push_back(request.substr(start, request.find(' ', start) - start));
  }
  return paths;
}

void MovieSite::ForgetRequests() { server_.Requests().Clear(); }

Text UnreachableUrl(const std::string& path) {
  // Port 1 on the loopback interface: privileged and unused, so the connection is refused.
  return "http://127.0.0.1:1" + path;
}

}  // namespace cinevora::test
