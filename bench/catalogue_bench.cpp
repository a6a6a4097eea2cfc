// A category click as the user sees it, on the Qt toolkit (offscreen) against the in-process demo
// site: the time from the click to the final message box for ten pages, against the bare work
// (ten libcurl GETs over fresh connections and 100 rows put straight into a QTreeWidget on the UI
// thread); the 30 ms spinner timer's tick intervals while a slow run (50 ms a page) goes on; and
// the peak memory of a process that ran a click against that of a minimal Qt window. Clicks that
// switch between two categories are timed as well.
//
// The ten pages through WebAccess alone are timed as well, to tell the request routine's share
// from the toolkit's.
//
//   catalogue_bench                   all three, printed
//   catalogue_bench --peak-minimal    (child) a minimal Qt window; prints its peak RSS
//   catalogue_bench --peak-run BASE   (child) one click against the site at BASE; prints its peak
//   RSS
//   catalogue_bench --peak-plain-list FILE  (child) a plain list of the rows in FILE; likewise
//   catalogue_bench --clicks N        N clicks only, each time printed (to run under a profiler)
//   catalogue_bench --switches N      N clicks switching between two categories, likewise

#include <curl/curl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CatalogueWindow.h"
#include "DemoSite.h"
#include "bench/support/BenchReport.h"
#include "catalogue/CategoryTable.h"
#include "platform/codepage/Codepage.h"
#include "platform/drive/Drive.h"
#include "platform/inet/CurlInternetService.h"
#include "platform/skin/SkinLibrary.h"
#include "platform/toolkit/QtText.h"
#include "platform/toolkit/QtToolkit.h"
#include "program/MovieList.h"
#include "web/WebAccess.h"

namespace cinevora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int REPEATS = 10;
constexpr int SLOW_PAGE_MS = 50;
constexpr int SLOW_RUNS = 3;
constexpr int SPINNER_PERIOD_MS = 30;
constexpr int SETTLE_MS = 40;

double Ms(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto rank =
      static_cast<std::size_t>(fraction * static_cast<double>(values.size()) + 0.999999);
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

long PeakRssKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// Lets the UI thread finish whatever the last measurement left to it (a list's relayout and
// repaint come after the call that changed it), so that no measurement pays for another's.
void Settle() {
  const Clock::time_point until = Clock::now() + std::chrono::milliseconds(SETTLE_MS);
  while (Clock::now() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A scratch drive C holding the skin library under the name the program loads it by.
class ScratchDrive {
 public:
  ScratchDrive() {
    char pattern[] = "/tmp/catalogue-bench-XXXXXX";
    root_ = ::mkdtemp(pattern) != nullptr ? pattern : "";
    std::filesystem::copy_file(SKIN_LIBRARY_BUILT, root_ + "/" + SKIN_LIBRARY_FILE);
  }
  ~ScratchDrive() { std::filesystem::remove_all(root_); }
  const std::string& Root() const { return root_; }

 private:
  std::string root_;
};

// The program with the real services, showing the catalogue's window with a spinner-like timer.
class Bench {
 public:
  Bench(int& argc, char** argv, const SiteAddresses& addresses)
      : inet_(MakeCurlInternetService()),
        toolkit_(argc, argv, *inet_),
        skin_(toolkit_, {scratch_.Root()}),
        drive_(scratch_.Root()),
        program_{.toolkit = toolkit_,
                 .inet = *inet_,
                 .skin = skin_,
                 .drive = drive_,
                 .addresses = addresses} {
    skin_.AttachEx(SKIN_FILE, "");  // as at start-up, so the click's re-tint repaints a skin
    WindowDefinition window = test::CatalogueWindow(program_);
    ControlDefinition timer;
    timer.kind = ControlKind::Timer;
    timer.name = "时钟1";
    timer.timerPeriod = SPINNER_PERIOD_MS;
    timer.onTimer = [this] {
      ticks_.push_back(Clock::now());
      toolkit_.SetCaption(MAIN_WINDOW, SPINNER_LABEL, ticks_.size() % 2 ? "|" : "-");
    };
    window.controls.push_back(timer);
    toolkit_.LoadWindow(window);
  }

  Program& program() { return program_; }
  InternetService& inet() { return *inet_; }
  QtToolkit& toolkit() { return toolkit_; }

  // Clicks the category's button and waits for the final box; returns the time between the two
  // and the spinner's tick intervals meanwhile. A run that ends otherwise gives -1.
  double Run(const CategoryEntry& entry, std::vector<double>* tickIntervals = nullptr) {
    auto* button =
        qobject_cast<QAbstractButton*>(toolkit_.ControlWidget(MAIN_WINDOW, entry.button));
    // The intervals start at a fresh tick just before the click, so that they take in the
    // click's own work on the UI thread (the re-tint repaints the skin).
    Settle();
    ticks_.clear();
    while (tickIntervals != nullptr && ticks_.empty())
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const Clock::time_point start = Clock::now();
    button->click();
    while (toolkit_.ShownMessageBox() == nullptr)
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const double elapsed = Ms(Clock::now() - start);
    const bool completed =
        toolkit_.ShownMessageBox()->text() == QString::fromUtf8("双击电影可以查看详情");
    if (tickIntervals != nullptr)
      for (std::size_t i = 1; i < ticks_.size(); ++i)
        tickIntervals->push_back(Ms(ticks_[i] - ticks_[i - 1]));
    toolkit_.PressMessageBoxButton(MB_RESULT_OK);
    while (toolkit_.ShownMessageBox() != nullptr) QCoreApplication::processEvents();
    return completed ? elapsed : -1;
  }

  std::vector<std::array<Text, 3>> Rows() {
    std::vector<std::array<Text, 3>> rows(
        static_cast<std::size_t>(toolkit_.ListRowCount(MAIN_WINDOW, MOVIE_LIST)));
    for (std::size_t row = 0; row < rows.size(); ++row)
      for (int column = TITLE_COLUMN; column <= ADDRESS_COLUMN; ++column)
        rows[row][column] =
            toolkit_.ListGetCell(MAIN_WINDOW, MOVIE_LIST, static_cast<int>(row), column);
    return rows;
  }

 private:
  std::unique_ptr<InternetService> inet_;
  QtToolkit toolkit_;
  ScratchDrive scratch_;
  SkinLibrary skin_;
  Drive drive_;
  Program program_;
  std::vector<Clock::time_point> ticks_;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

// Notes that a widget has painted.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget& widget) { widget.installEventFilter(this); }
  bool painted = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    painted |= event->type() == QEvent::Paint;
    return false;
  }
};

// The bare work of a run: each page over a connection of its own, then the rows straight into a
// visible list on this (the UI) thread, until the list has drawn them.
double BareWork(const std::vector<Text>& urls, const std::vector<std::array<Text, 3>>& rows,
                QTreeWidget& list) {
  Settle();
  PaintWatch watch(*list.viewport());
  const Clock::time_point start = Clock::now();
  for (const Text& url : urls) {
    std::string body;
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_perform(curl);
    curl_easy_cleanup(curl);
  }
  list.clear();
  for (const auto& row : rows)
    list.addTopLevelItem(
        new QTreeWidgetItem({ToQString(row[0]), ToQString(row[1]), ToQString(row[2])}));
  while (!watch.painted)
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  return Ms(Clock::now() - start);
}

// The downloads of a run alone: the ten pages through WebAccess, one after the other.
double Downloads(InternetService& inet, const std::vector<Text>& urls) {
  Settle();
  const Clock::time_point start = Clock::now();
  for (const Text& url : urls) WebAccess(inet, url);
  return Ms(Clock::now() - start);
}

demo::DemoSiteOptions SiteOptions(int delayMs) {
  demo::DemoSiteOptions options;
  options.port = 0;
  options.addresses = {};
  options.delayMs = delayMs;
  return options;
}

// Shows `window` at MainWindow's size, lets it settle for 300 ms and prints the peak RSS.
int PrintPeakShowing(QWidget& window) {
  window.resize(764, 632);
  window.show();
  const Clock::time_point until = Clock::now() + std::chrono::milliseconds(300);
  while (Clock::now() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  std::printf("%ld\n", PeakRssKb());
  return 0;
}

int PeakMinimal(int& argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  return PrintPeakShowing(window);
}

// A plain Qt list showing the rows of `rowsFile` (title and date a line, tab-separated, UTF-8) in
// the movie list's face and size: what any window showing those rows pays, for reference.
int PeakPlainList(int& argc, char** argv, const char* rowsFile) {
  QApplication application(argc, argv);
  QFont::insertSubstitution(QString::fromUtf8("微软雅黑"), QStringLiteral("WenQuanYi Micro Hei"));
  QWidget window;
  QTreeWidget list(&window);
  list.setColumnCount(2);
  list.setGeometry(2, 212, 753, 341);
  QFont face(QString::fromUtf8("微软雅黑"));
  face.setPixelSize(12);
  list.setFont(face);
  std::ifstream rows(rowsFile);
  std::string line;
  while (std::getline(rows, line))
    list.addTopLevelItem(new QTreeWidgetItem(QString::fromStdString(line).split('\t')));
  return PrintPeakShowing(window);
}

int PeakRun(int& argc, char** argv, const char* siteBase) {
  SiteAddresses addresses;
  addresses.siteBase = siteBase;
  Bench bench(argc, argv, addresses);
  const double elapsed = bench.Run(CategoryTable()[4]);
  std::printf("%ld\n", elapsed >= 0 && bench.Rows().size() == 100 ? PeakRssKb() : -1L);
  return 0;
}

int ClicksOnly(int& argc, char** argv, int count, bool switching) {
  demo::DemoSite site(SiteOptions(0));
  if (!site.Start()) {
    std::fprintf(stderr, "demo site: %s\n", site.error().c_str());
    return 1;
  }
  Bench bench(argc, argv, site.addresses());
  for (int i = 0; i < count; ++i)
    std::printf("%.2f\n", bench.Run(CategoryTable()[switching ? 3 + i % 2 : 4]));
  return 0;
}

// Runs this program again in a child mode and reads the peak RSS it prints.
long ChildPeakKb(const std::string& arguments) {
  char self[4096];
  const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return -1;
  self[length] = '\0';
  FILE* child = ::popen((std::string(self) + " " + arguments).c_str(), "r");
  if (child == nullptr) return -1;
  long kb = -1;
  if (std::fscanf(child, "%ld", &kb) != 1) kb = -1;
  ::pclose(child);
  return kb;
}

int Main(int& argc, char** argv) {
  demo::DemoSite fast(SiteOptions(0));
  demo::DemoSite slow(SiteOptions(SLOW_PAGE_MS));
  if (!fast.Start() || !slow.Start()) {
    std::fprintf(stderr, "demo site: %s%s\n", fast.error().c_str(), slow.error().c_str());
    return 1;
  }
  Bench bench(argc, argv, fast.addresses());
  const CategoryEntry& category = CategoryTable()[4];
  std::vector<Text> urls;
  for (int page = 1; page <= LISTING_PAGES; ++page)
    urls.push_back(ListingPageAddress(fast.addresses().siteBase, category, page));

  if (bench.Run(category) < 0 || bench.Rows().size() != 100) {
    std::fprintf(stderr, "the warm-up run did not fill 100 rows\n");
    return 1;
  }
  const auto rows = bench.Rows();
  QWidget bareWindow;
  bareWindow.resize(764, 632);
  QTreeWidget bareList(&bareWindow);
  bareList.setColumnCount(3);
  bareList.setGeometry(2, 212, 753, 341);
  bareWindow.show();

  std::vector<double> clicks, bare, downloads;
  for (int i = 0; i < REPEATS; ++i) {
    clicks.push_back(bench.Run(category));
    bare.push_back(BareWork(urls, rows, bareList));
    downloads.push_back(Downloads(bench.inet(), urls));
  }
  const double click = Percentile(clicks, 0.5), work = Percentile(bare, 0.5);
  std::printf(
      "click to final box, 10 pages:        median %7.2f ms  (min %.2f, max %.2f, %d runs)\n",
      click, *std::min_element(clicks.begin(), clicks.end()),
      *std::max_element(clicks.begin(), clicks.end()), REPEATS);
  std::printf("bare work (10 GETs + 100 rows):       median %7.2f ms\n", work);
  std::printf("for reference, 10 pages through WebAccess: median %7.2f ms\n",
              Percentile(downloads, 0.5));
  bench::PrintRatio("category click / its bare work", click / work, bench::Bar::AT_MOST, 2.0);

  // The runs above click one category again and again, which re-tints the skin and recolours the
  // list to what they already show; a click on another category redoes both.
  // The bare work's window goes first: a re-tint repaints every window shown, and that one is
  // the benchmark's, not the program's.
  std::vector<double> switches;
  bareWindow.hide();
  for (int i = 0; i < REPEATS; ++i) switches.push_back(bench.Run(CategoryTable()[3 + i % 2]));
  std::printf("click to final box, switching category: median %7.2f ms\n",
              Percentile(switches, 0.5));
  bench::PrintRatio("switching category / the bare work", Percentile(switches, 0.5) / work,
                    bench::Bar::AT_MOST, 1.6);

  bench.program().addresses = slow.addresses();
  std::vector<double> intervals;
  for (int i = 0; i < SLOW_RUNS; ++i) bench.Run(category, &intervals);
  std::printf(
      "spinner ticks during %d runs at %d ms a page: %zu intervals, p50 %.2f ms, p99 %.2f ms, "
      "max %.2f ms\n",
      SLOW_RUNS, SLOW_PAGE_MS, intervals.size(), Percentile(intervals, 0.5),
      Percentile(intervals, 0.99), Percentile(intervals, 1.0));
  bench::PrintRatio("spinner tick p99 in ms (30 ms a tick)", Percentile(intervals, 0.99),
                    bench::Bar::AT_MOST, 45);

  const long minimal = ChildPeakKb("--peak-minimal");
  const long run = ChildPeakKb("--peak-run " + fast.addresses().siteBase);
  const std::string rowsFile = std::filesystem::temp_directory_path() /
                               ("catalogue-bench-rows-" + std::to_string(::getpid()));
  {
    std::ofstream out(rowsFile);
    for (const auto& row : rows)
      out << ToQString(row[TITLE_COLUMN]).toStdString() << '\t'
          << ToQString(row[DATE_COLUMN]).toStdString() << '\n';
  }
  const long plain = ChildPeakKb("--peak-plain-list " + rowsFile);
  std::filesystem::remove(rowsFile);
  std::printf(
      "peak RSS: minimal Qt window %.1f MB, click with 100 rows %.1f MB\n", minimal / 1024.0,
      run / 1024.0);
  std::printf(
      "for reference, a plain Qt list showing the same 100 rows in the same face: %.1f MB; the "
      "click with 100 rows over it: %+.1f MB\n",
      plain / 1024.0, (run - plain) / 1024.0);
  bench::PrintRatio("peak RSS with 100 rows over a minimal window, MB", (run - minimal) / 1024.0,
                    bench::Bar::AT_MOST, 9);
  return 0;
}

}  // namespace
}  // namespace cinevora

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (argc >= 2 && std::string(argv[1]) == "--peak-minimal")
    return cinevora::PeakMinimal(argc, argv);
  if (argc >= 3 && std::string(argv[1]) == "--peak-plain-list")
    return cinevora::PeakPlainList(argc, argv, argv[2]);
  if (argc >= 3 && std::string(argv[1]) == "--peak-run")
    return cinevora::PeakRun(argc, argv, argv[2]);
  if (argc >= 3 && std::string(argv[1]) == "--clicks")
    return cinevora::ClicksOnly(argc, argv, std::atoi(argv[2]), false);
  if (argc >= 3 && std::string(argv[1]) == "--switches")
    return cinevora::ClicksOnly(argc, argv, std::atoi(argv[2]), true);
  return cinevora::Main(argc, argv);
}
