// Timing of one piece of work at two sizes, to tell linear from quadratic
// growth on a loaded machine and under the sanitizers: the processor time of
// the calling thread, so that waiting for the processor counts nothing, and
// the fastest of a few runs at each size.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>

#include <time.h>

namespace pirol::testing {

inline double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline double BestSeconds(const std::function<void()>& work, int runs = 5) {
  double best = std::numeric_limits<double>::infinity();
  for (int r = 0; r < runs; ++r) {
    const double start = ThreadSeconds();
    work();
    best = std::min(best, ThreadSeconds() - start);
  }
  return best;
}

// How many times longer work takes at eight times the size: about 8 for
// linear work, 64 for quadratic. The runs at both sizes take turns, so that
// both see the same load; a few milliseconds are added to the small run, so
// that the timer's noise on short runs does not count.
template <typename Input>
double GrowthFactor(const std::function<Input(std::size_t)>& make, const std::function<void(const Input&)>& work,
                    std::size_t n, int runs = 5) {
  const Input small = make(n);
  const Input large = make(8 * n);
  double tSmall = std::numeric_limits<double>::infinity();
  double tLarge = tSmall;
  for (int r = 0; r < runs; ++r) {
    tSmall = std::min(tSmall, BestSeconds([&] { work(small); }, 1));
    tLarge = std::min(tLarge, BestSeconds([&] { work(large); }, 1));
  }
  return tLarge / (tSmall + 0.003);
}

// Well below the 64 of quadratic growth, well above the 8 of linear growth.
inline constexpr double kLinearGrowthLimit = 24.0;

}  // namespace pirol::testing
