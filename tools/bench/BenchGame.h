#pragma once

#include <filesystem>

#include "bench/Samples.h"
#include "drive/Driver.h"

namespace tandix {

/// A new player's game, on a data folder of its own, with the measurements that can be taken in it.
class BenchGame : public Object {
public:
    struct Fall {
        Samples whole, bulletAlone;  // milliseconds a fixed step
    };
    struct Drag {
        Samples framesPerSecond, logicMilliseconds, drawCalls;
    };

    BenchGame();
    ~BenchGame() override;

    void DrawFirstFrame();
    void ReachMenu();
    /// Milliseconds from asking for the level to having its items in the tray. Throws unless there are `items` of them.
    double LoadLevel(int level, int items);
    /// Of the level just loaded.
    Fall MeasureFall();
    /// Stirs the tray with an item, in real time, drawing every frame.
    Drag MeasureDrag();
    /// Milliseconds of a whole menu frame in which the record is written and the store flushed.
    double MeasureForcedSave();

private:
    /// Runs one frame and answers how many milliseconds it took outside its fixed steps.
    double StepFrame(float seconds);

    std::filesystem::path _folder;
    std::optional<Driver> _driver;
    Stopwatch _sinceStepsBegan;
    double _fixedStepMilliseconds = 0;  // in the last frame
};

}  // namespace tandix
