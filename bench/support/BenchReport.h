#pragma once
// What every benchmark program shares: the line that states a ratio against its bar, which
// `make bench` gathers into the summary table at its end, and a console reporter that keeps each
// run's time for those ratios.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <string_view>

namespace cinevora::bench {

enum class Bar { AT_MOST, AT_LEAST };

// Prints "ratio | <what> | <value> | <bar> | met" (or "NOT MET") on stdout. Returns whether the
// bar is met.
bool PrintRatio(std::string_view what, double value, Bar bar, double limit);

// Google Benchmark's console output without the library's note that Debian built it without
// NDEBUG (it says nothing about our code), keeping the processor and the wall time per iteration
// and the counters of each run by name; with --benchmark_repetitions the median stands for the
// benchmark.
class KeepingReporter : public benchmark::ConsoleReporter {
 public:
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;

  // Processor seconds per iteration of the run `name`; 0 when it did not run.
  double Seconds(const std::string& name) const;
  // Wall-clock seconds per iteration of the run `name`; 0 when it did not run.
  double RealSeconds(const std::string& name) const;
  // The value of the run's counter `counter`; 0 when either is missing.
  double Counter(const std::string& name, const std::string& counter) const;

 private:
  std::map<std::string, double> seconds_;
  std::map<std::string, double> realSeconds_;
  std::map<std::string, double> counters_;  // by run name, a NUL, and counter name
};

}  // namespace cinevora::bench
