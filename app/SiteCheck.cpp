/*
 * Runs the site check. CheckSite builds a fresh CategoryCheck per category and combines their
 * results into the exit code. Each CategoryCheck fetches listing page 1 and cuts it with the three
 * listing marker pairs. It then fetches the first row's movie page and cuts the poster,
 * description and download section, asking DownloadLinkFallback when the section yields no links.
 * Every step writes report lines, and each failing marker lands in failures_, which decides the
 * category's verdict line.
 */
#include "app/SiteCheck.h"

#include <algorithm>
#include <vector>

#include "catalogue/CategoryTable.h"
#include "details/DownloadLinkFallback.h"
#include "platform/codepage/Codepage.h"
#include "platform/inet/TransferError.h"
#include "text/ExtractBetweenAll.h"
#include "web/TextBetween.h"
#include "web/WebAccess.h"

namespace cinevora {
namespace {

// A marker pair and the profile keys the user knows it by.
struct NamedPair {
  // Slash-separated profile keys, printed as they stand in report and failure lines.
  const char* keys;
  MarkerPair SiteProfile::*pair;
};

// CheckListing relies on this order: index 0 holds titles, 1 dates, 2 links.
constexpr NamedPair LISTING_PAIRS[] = {
    {"listing.title_before/title_after", &SiteProfile::title},
    {"listing.date_before/date_after", &SiteProfile::date},
    {"listing.link_before/link_after", &SiteProfile::link},
};

// A text as the terminal shows it, on one line and cut short: a cut that ran wild can be a whole
// page. The cut falls between UTF-8 characters.
std::string Shown(const Text& text) {
  constexpr std::size_t LIMIT = 120;
  std::string shown = AnsiToUtf8(text);
  for (char& c : shown) {
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  }
  if (shown.size() <= LIMIT) return shown;
  std::size_t cut = LIMIT;
  while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
  return shown.substr(0, cut) + " ...";
}

class CategoryCheck {
 public:
  CategoryCheck(InternetService& inet, const SiteAddresses& addresses, const SiteProfile& profile,
                std::ostream& report, std::ostream& progress)
      : inet_(inet), addresses_(addresses), profile_(profile), report_(report),
        progress_(progress) {}

  // Reports on the category at `path` (GBK); true when it passed.
  bool Run(const Text& path) {
    const std::string name = AnsiToUtf8(path);
    report_ << "category " << name << "\n";
    // An empty result means the listing failed, and the movie page is then not fetched.
    const Text firstRow = CheckListing(ListingAddress(profile_, addresses_.siteBase, path, 1));
    if (!firstRow.empty()) CheckMoviePage(firstRow);
    report_ << "verdict " << name << ": ";
    if (failures_.empty()) {
      report_ << "ok\n";
    } else {
      report_ << "FAILED: ";
      for (std::size_t i = 0; i < failures_.size(); ++i) {
        report_ << (i == 0 ? "" : "; ") << failures_[i];
      }
      report_ << "\n";
    }
    return failures_.empty();
  }

 private:
  Text Fetch(const Text& address) {
    progress_ << "cinevora: fetching " << AnsiToUtf8(address) << std::endl;
    // Clears the last recorded error so that the one reported afterwards belongs to this request.
    NoteTransferError({});
    const Text page = WebAccess(inet_, address);
    report_ << "  " << AnsiToUtf8(address) << ": " << page.size() << " bytes";
    if (const std::string& error = LastTransferError(); !error.empty()) {
      report_ << " (" << error << ")";
    }
    report_ << "\n";
    return page;
  }

  // Cuts listing page 1 as the catalogue does; returns the first complete row's movie address.
  Text CheckListing(const Text& address) {
    const Text page = Fetch(address);
    std::vector<Text> columns[std::size(LISTING_PAIRS)];
    for (std::size_t i = 0; i < std::size(LISTING_PAIRS); ++i) {
      const MarkerPair& markers = profile_.*LISTING_PAIRS[i].pair;
      ExtractBetweenAll(page, markers.left, markers.right, columns[i]);
      report_ << "  " << LISTING_PAIRS[i].keys << ": " << columns[i].size() << " cut";
      if (!columns[i].empty()) report_ << ", first: " << Shown(columns[i].front());
      report_ << "\n";
      if (columns[i].empty()) Failed(LISTING_PAIRS[i].keys);
    }
    // Any empty column has already failed. Returning here also keeps columns[2].front() below from
    // reading an empty vector.
    if (!failures_.empty()) return {};
    // The catalogue refuses a first page whose titles and dates disagree.
    if (columns[0].size() != columns[1].size()) {
      failures_.push_back("titles and dates differ in number (listing.title_* and listing.date_*)");
      return {};
    }
    // Rows past ROWS_PER_PAGE, or past the shorter of the title and link lists, do not count. For
    // example, 30 titles and 18 links give 18 when ROWS_PER_PAGE is larger.
    const std::size_t rows = std::min(
        {static_cast<std::size_t>(ROWS_PER_PAGE), columns[0].size(), columns[2].size()});
    report_ << "  complete rows: " << rows << "\n";
    return columns[2].front();
  }

  void CheckMoviePage(const Text& address) {
    const Text page = Fetch(address);
    // The description and download section are reported but not required. Only a missing poster
    // address or the absence of any link fails the page.
    const Text poster = TextBetween(page, profile_.poster.left, profile_.poster.right);
    const Text description =
        TextBetween(page, profile_.description.left, profile_.description.right);
    const Text section =
        TextBetween(page, profile_.downloadSection.left, profile_.downloadSection.right);
    std::vector<Text> links;
    ExtractBetweenAll(section, profile_.downloadLink.left, profile_.downloadLink.right, links);
    Found("poster address", "movie_page.poster_before/poster_after", poster);
    Found("description", "movie_page.description_before/description_after", description, false);
    Found("download section", "downloads.section_start/section_end", section, false);
    report_ << "  download links: " << links.size() << "\n";
    if (poster.empty()) Failed("movie_page.poster_before/poster_after");
    // The fallback runs only when the section gave no links. Its first link-box write is what the
    // window would show, and no writes at all count as empty text.
    if (!links.empty()) return;
    // What the link box would show without links: the fallback's own answer.
    progress_ << "cinevora: no links in the section, trying the fallback" << std::endl;
    const LinkBoxWrites writes = DownloadLinkFallback(inet_, profile_, address);
    const Text shown = writes.empty() ? Text() : writes.front().text;
    report_ << "  fallback: " << Shown(shown) << "\n";
    // The page fails only when the fallback ends on the no-download notice. Any other text counts
    // as a found link.
    if (shown == NoDownloadNotice()) {
      failures_.push_back(
          "no download link: downloads.section_start/section_end, link_before/link_after and the "
          "fallback markers matched nothing");
    }
  }

  void Failed(const std::string& keys) { failures_.push_back(keys + " matched nothing"); }

  // Only reports; the caller decides whether an empty text fails, and `required` changes just the
  // wording.
  void Found(const char* what, const char* keys, const Text& text, bool required = true) {
    report_ << "  " << what << ": ";
    if (text.empty()) {
      report_ << "not found (" << keys << ")" << (required ? "" : ", not needed") << "\n";
    } else {
      report_ << "found: " << Shown(text) << "\n";
    }
  }

  InternetService& inet_;
  const SiteAddresses& addresses_;
  const SiteProfile& profile_;
  std::ostream& report_;
  std::ostream& progress_;
  std::vector<std::string> failures_;
};

}  // namespace

int CheckSite(InternetService& inet, const SiteAddresses& addresses, const SiteProfile& profile,
              const std::optional<std::string>& categoryPath, std::ostream& report,
              std::ostream& progress) {
  std::vector<Text> paths(profile.categoryPaths.begin(), profile.categoryPaths.end());
  // A given path replaces the profile's list. It arrives as UTF-8 and is converted to GBK, the
  // form Run takes.
  if (categoryPath) paths = {Gbk(*categoryPath)};
  bool passed = true;
  for (const Text& path : paths) {
    progress << "cinevora: checking " << AnsiToUtf8(path) << std::endl;
    // Run is evaluated first so that every category is checked even after one fails. A new
    // CategoryCheck starts each category with no failures.
    passed = CategoryCheck(inet, addresses, profile, report, progress).Run(path) && passed;
  }
  return passed ? 0 : 1;
}

}  // namespace cinevora
