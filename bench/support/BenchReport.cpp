/*
 * Google Benchmark output passes through KeepingReporter to the console reporter, which also
 * records each run's per-iteration processor time, wall time and counters in three maps keyed by
 * run name. The ratios are read from these maps after RunSpecifiedBenchmarks returns. A name that
 * never reported reads as 0, so a ratio built on it comes out as zero or infinite. PrintRatio
 * flushes each line at once, so it is not held behind a buffered stdout.
 */
#include "bench/support/BenchReport.h"

#include <cstdio>
#include <sstream>

namespace cinevora::bench {

bool PrintRatio(std::string_view what, double value, Bar bar, double limit) {
  const bool met = bar == Bar::AT_MOST ? value <= limit : value >= limit;
  std::printf("ratio | %.*s | %.2f | %s %.2f | %s\n", static_cast<int>(what.size()), what.data(),
              value, bar == Bar::AT_MOST ? "<=" : ">=", limit, met ? "met" : "NOT MET");
  std::fflush(stdout);
  return met;
}

bool KeepingReporter::ReportContext(const Context& context) {
  std::ostream& errors = GetErrorStream();
  std::ostringstream context_text;
  // The context goes to a string buffer so the Debug-build note can be filtered out. The caller's
  // stream is restored before the kept lines are written back to it.
  SetErrorStream(&context_text);
  const bool ok = ConsoleReporter::ReportContext(context);
  SetErrorStream(&errors);
  std::istringstream lines(context_text.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.find("Library was built as DEBUG") == std::string::npos) errors << line << '\n';
  }
  return ok;
}

void KeepingReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // A repeated benchmark's mean and stddev rows are skipped. The median row, which comes after
    // the repetitions, overwrites their entries under the same name.
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
    seconds_[run.run_name.str()] = run.GetAdjustedCPUTime();
    realSeconds_[run.run_name.str()] = run.GetAdjustedRealTime();
    for (const auto& [counter, value] : run.counters)
      counters_[run.run_name.str() + '\0' + counter] = value.value;
  }
}

namespace {
double Find(const std::map<std::string, double>& seconds, const std::string& name) {
  const auto found = seconds.find(name);
  return found == seconds.end() ? 0 : found->second;
}
}  // namespace

double KeepingReporter::Seconds(const std::string& name) const { return Find(seconds_, name); }

double KeepingReporter::RealSeconds(const std::string& name) const { return Find(realSeconds_, name); }

double KeepingReporter::Counter(const std::string& name, const std::string& counter) const {
  return Find(counters_, name + '\0' + counter);
}

}  // namespace cinevora::bench
