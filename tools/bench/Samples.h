/*
 * Times a stretch of work on a clock that never runs backwards, and keeps such times for their
 * median.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace tandix {

class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

class Samples {
public:
    void Add(double value) { _values.push_back(value); }

    /// To three decimals; 0 without samples.
    double Median() {
        if (_values.empty()) return 0;
        // With an even count this is the upper middle: 1, 2, 3, 4 gives 3. nth_element reorders
        // the stored values.
        const auto middle = _values.begin() + std::ssize(_values) / 2;
        std::nth_element(_values.begin(), middle, _values.end());
        return std::round(*middle * 1000) / 1000;
    }

private:
    std::vector<double> _values;
};

}  // namespace tandix
