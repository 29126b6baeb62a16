// The numbers of one rounds file of the largest mode (1,770 values: 30
// rounds of 7 lanes x 2 results and 15 teams x 3 points) through printf and
// through the direct writers, paired in one run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ui/core/text.h"

namespace {

struct RoundsValues {
  std::vector<int> ints;       // lane results and game points
  std::vector<double> reals;   // plus and minus stock points
};

RoundsValues LargestRoundsFile() {
  RoundsValues v;
  for (int r = 0; r < 30; ++r) {
    for (int l = 0; l < 7; ++l) {
      v.ints.push_back((7 * l + 3 * r) % 23);
      v.ints.push_back((5 * l + 11 * r) % 19);
    }
    for (int t = 0; t < 15; ++t) {
      v.ints.push_back((t + r) % 3);
      v.reals.push_back((13 * t + 7 * r) % 29);
      v.reals.push_back((11 * t + 5 * r) % 31);
    }
  }
  return v;
}

void BM_NumbersPrintf(benchmark::State& state) {
  const RoundsValues v = LargestRoundsFile();
  for (auto _ : state) {
    std::size_t n = 0;
    for (int i : v.ints) n += pirol::Format("%2d", i).size();
    for (double d : v.reals) n += pirol::Format("%2.0f", d).size();
    benchmark::DoNotOptimize(n);
  }
  state.counters["values"] = static_cast<double>(v.ints.size() + v.reals.size());
}
BENCHMARK(BM_NumbersPrintf)->Unit(benchmark::kMicrosecond);

void BM_NumbersDirect(benchmark::State& state) {
  const RoundsValues v = LargestRoundsFile();
  for (auto _ : state) {
    std::size_t n = 0;
    for (int i : v.ints) n += pirol::FormatInt2(i).size();
    for (double d : v.reals) n += pirol::FormatFixed2_0(d).size();
    benchmark::DoNotOptimize(n);
  }
  state.counters["values"] = static_cast<double>(v.ints.size() + v.reals.size());
}
BENCHMARK(BM_NumbersDirect)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
