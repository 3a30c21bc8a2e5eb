#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <map>
#include <string>

#include "bench/figures.hpp"

namespace orlimar {

// The usual console report, and for each run named here, its items a second as a figure.
class FigureReporter : public benchmark::ConsoleReporter {
 public:
  struct Rate {
    std::string figure;
    double unit = 1;  // items a second to one of `unitName`
    std::string unitName;
    double aim = 0;
  };

  // Colours only a terminal, so that the figures' lines start where scripts/bench looks for them.
  explicit FigureReporter(std::map<std::string, Rate> rates)
      : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular), rates(std::move(rates)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const auto rate = rates.find(run.benchmark_name());
      const auto items = run.counters.find("items_per_second");
      if (rate == rates.end() || items == run.counters.end() || run.error_occurred) continue;
      figures.emplace_back(rate->second, items->second.value / rate->second.unit);
    }
  }

  // After the console report, so that the figures are not torn through its table.
  void Finalize() override {
    ConsoleReporter::Finalize();
    GetOutputStream().flush();
    for (const auto& [rate, value] : figures) PrintFigure(rate.figure, value, rate.unitName, rate.aim, Better::kHigher);
  }

 private:
  std::map<std::string, Rate> rates;
  std::vector<std::pair<Rate, double>> figures;
};

}  // namespace orlimar
