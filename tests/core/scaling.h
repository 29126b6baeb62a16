// Timing of one piece of work at two sizes, to tell linear from quadratic
// growth on a loaded machine and under the sanitizers: the fastest of a few
// runs at each size counts.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <limits>

namespace pirol::testing {

inline double BestSeconds(const std::function<void()>& work, int runs = 3) {
  double best = std::numeric_limits<double>::infinity();
  for (int r = 0; r < runs; ++r) {
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// How many times longer work takes at four times the size: about 4 for
// linear work, 16 for quadratic. A few milliseconds are added to the small
// run, so that the timer's noise on short runs does not count.
template <typename Input>
double GrowthFactor(const std::function<Input(std::size_t)>& make, const std::function<void(const Input&)>& work,
                    std::size_t n) {
  const Input small = make(n);
  const Input large = make(4 * n);
  const double tSmall = BestSeconds([&] { work(small); });
  const double tLarge = BestSeconds([&] { work(large); });
  return tLarge / (tSmall + 0.003);
}

// Well below the 16 of quadratic growth, well above the 4 of linear growth.
inline constexpr double kLinearGrowthLimit = 8.0;

}  // namespace pirol::testing
