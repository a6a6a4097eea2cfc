// How much the trip through the text stream costs: ConvertCharset of a 2 MB UTF-8 page against
// one direct ICU conversion of the same bytes (the stream may take at most twice as long),
// and the blank-line replace over a 1 MB description in MB/s.

#include <benchmark/benchmark.h>
#include <unicode/ucnv.h>

#include <malloc.h>
#include <time.h>

#include <cstdio>
#include <map>
#include <string>

#include "automation/ConvertCharset.h"
#include "automation/RegexObject.h"
#include "bench/support/BenchReport.h"
#include "platform/codepage/Codepage.h"

namespace cinevora {
namespace {

// Made-up listing markup in UTF-8, repeated to at least `size` bytes.
Bytes Utf8Page(std::size_t size) {
  const std::string block =
      "<li><a href=\"/film/1024.html\">月光下的旅人 第二季</a><span>2026-12-11</span>\r\n"
      "<p>简介：一位年轻的画家沿着海岸线寻找失落的色彩，遇见了形形色色的人。</p></li>\r\n";
  Bytes page;
  while (page.size() < size) page.insert(page.end(), block.begin(), block.end());
  return page;
}

// A made-up description in GBK with runs of blank lines, repeated to at least `size` bytes.
Text Description(std::size_t size) {
  const Text block = Gbk("◎片名　月光下的旅人\r\n\r\n \r\n◎年代　2026\r\n\t\r\n\r\n◎简介\r\n"
                         "一位年轻的画家沿着海岸线寻找失落的色彩。\r\n");
  Text text;
  while (text.size() < size) text += block;
  return text;
}

const Bytes& Page() {
  static const Bytes page = Utf8Page(2 << 20);
  return page;
}

Bytes DirectIcuConvert(const Bytes& page) {
  // Like ConvertCharset, it hands back bytes of its own: a GBK text is never longer than its
  // UTF-8 form, so one buffer of the input's size holds it.
  Bytes out(page.size());
  UErrorCode status = U_ZERO_ERROR;
  int32_t n = ucnv_convert("GBK", "UTF-8", reinterpret_cast<char*>(out.data()),
                           static_cast<int32_t>(out.size()),
                           reinterpret_cast<const char*>(page.data()),
                           static_cast<int32_t>(page.size()), &status);
  out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(n) : 0);
  return out;
}

// From the first call on, glibc keeps freed memory in the process instead of handing it back to
// the kernel. Without that, glibc hands the top of the heap back whenever a call held more at
// once than its trim threshold, and the next call pays for fresh pages again; the plain runs show
// what the program pays with the allocator as it comes, the "warm heap" runs the conversion work
// alone.
void RetainFreedMemory() {
  static const bool done = [] {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    return true;
  }();
  (void)done;
}

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// ConvertCharset and the direct ICU conversion of the same page, one after the other in every
// iteration, each on this thread's processor clock: a machine whose speed drifts while the
// benchmark runs slows both alike. The counters are the milliseconds of each per iteration.
template <bool WARM_HEAP>
void BM_ConvertAgainstIcu(benchmark::State& state) {
  if (WARM_HEAP) RetainFreedMemory();
  double stream = 0;
  double direct = 0;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    benchmark::DoNotOptimize(ConvertCharset(Page()));
    const double between = ThreadSeconds();
    benchmark::DoNotOptimize(DirectIcuConvert(Page()));
    direct += ThreadSeconds() - between;
    stream += between - start;
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["ConvertCharset_ms"] = stream / iterations * 1e3;
  state.counters["DirectIcu_ms"] = direct / iterations * 1e3;
}

void BM_BlankLineReplace(benchmark::State& state) {
  const Text description = Description(1 << 20);
  for (auto _ : state) {
    RegexObject regex;
    regex.Compile("\n\\s*\r", description);
    benchmark::DoNotOptimize(regex.Replace(""));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(description.size()));
}
BENCHMARK(BM_BlankLineReplace)->Unit(benchmark::kMillisecond);

// Processor time on both sides (each runs on one thread): it stays meaningful while other work
// shares the machine, wall time does not.
void PrintRatio(const bench::KeepingReporter& reporter, const std::string& suffix) {
  const std::string run = "ConvertCharset_vs_ICU" + suffix;
  const double direct = reporter.Counter(run, "DirectIcu_ms");
  if (direct <= 0) return;
  bench::PrintRatio("ConvertCharset / direct ICU conversion" + suffix,
                    reporter.Counter(run, "ConvertCharset_ms") / direct, bench::Bar::AT_MOST, 2.0);
}

}  // namespace
}  // namespace cinevora

int main(int argc, char** argv) {
  using namespace cinevora;
  // Registered here, after the blank-line replace, in this order: the warm-heap run last.
  benchmark::RegisterBenchmark("ConvertCharset_vs_ICU", BM_ConvertAgainstIcu<false>)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ConvertCharset_vs_ICU/warm_heap", BM_ConvertAgainstIcu<true>)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  bench::KeepingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatio(reporter, "");
  PrintRatio(reporter, "/warm_heap");
  return 0;
}
