#pragma once

#include <algorithm>
#include <cmath>

#include "bench/Samples.h"

namespace tandix {

class Driver;

/// Draws every frame the driver runs on its own (its waits, taps and waits for answers) as the window would, and
/// keeps the slowest frame from the moment a screen shows: its step and drawing, not the wait for the local backend.
/// A measurement that steps and draws its own frames pauses it meanwhile and adds them.
class ShownFrames {
public:
    explicit ShownFrames(Driver& driver);
    ~ShownFrames() { Pause(); }
    ShownFrames(const ShownFrames&) = delete;
    ShownFrames& operator=(const ShownFrames&) = delete;

    /// The slowest frame counts from now: the screen is asked to show.
    void Count() {
        _isCounting = true;
        _slowest = 0;
    }
    /// The driver's frames are run bare, to be stepped and drawn by a measurement.
    void Pause();
    /// They are drawn again.
    void Resume();
    void Add(double milliseconds) {
        if (_isCounting) _slowest = std::max(_slowest, milliseconds);
    }
    double Slowest() const { return std::round(_slowest * 1000) / 1000; }
    /// The slowest frame against a median frame of the same screen, to three decimals; 0 without a median.
    double RatioTo(double medianMilliseconds) const {
        return medianMilliseconds > 0 ? std::round(_slowest / medianMilliseconds * 1000) / 1000 : 0;
    }

private:
    Driver& _driver;
    bool _isCounting = false;
    double _slowest = 0;
};

}  // namespace tandix
