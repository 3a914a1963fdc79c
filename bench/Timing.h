#pragma once

// The timing every benchmark shares: the median of repeated runs, in milliseconds.
#include <QElapsedTimer>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace nbl::bench {

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs `f` `rounds` times (with the round's number when it takes one) and returns the median.
template <typename F> double measure(int rounds, F&& f) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        if constexpr (std::is_invocable_v<F, int>)
            f(i);
        else
            f();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

} // namespace nbl::bench
