#pragma once

#include <filesystem>

#include <functional>

#include "bench/DrawBench.h"
#include "bench/Samples.h"
#include "bench/ShownFrames.h"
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
    /// Milliseconds from asking for the level to having its items in the tray. Throws unless there are at least `items`
    /// of them: a running event adds its own. The slowest frame is kept from then on.
    double LoadLevel(int level, int items);
    /// Opens the level as the game does, behind its curtain; the slowest frame is kept from the first in which the
    /// curtain lets the level show.
    void ShowLevel(int level, int items);
    /// Of all frames since the level showed, against the median frame of the drag that followed.
    double SlowestFrameRatio(const Drag& drag) const;
    /// Of the level just loaded.
    Fall MeasureFall();
    /// Stirs the tray with an item, in real time, drawing every frame.
    Drag MeasureDrag();
    /// The main pass during the same kind of drag, painted by the game and by a bare loop.
    DrawPass MeasureDrawPass();
    /// Milliseconds of the menu's frames, undrawn, for a player far enough on that every event shows its bar.
    Samples MeasureMenuLogic();
    /// Brings the player far enough on that every event shows its bar and joins, then founds a team and opens its chat
    /// with that many texts.
    void ShowEveryEventAndOpenChat(int messages);
    /// Milliseconds of a whole menu frame in which the record is written and the store flushed.
    double MeasureForcedSave();

private:
    void ShowEveryEvent();
    void TimeFixedSteps();
    /// Runs one frame and answers how many milliseconds it took outside its fixed steps.
    double StepFrame(float seconds);
    /// Picks up the top item and moves it round in real time. After each step `frame` draws; it is given the time since
    /// the frame began, the frame's logic milliseconds, and whether the frame counts (the first few warm up).
    void Stir(const std::function<void(const Stopwatch& sinceFrameBegan, double logic, bool counts)>& frame);

    std::filesystem::path _folder;
    std::optional<Driver> _driver;
    std::optional<ShownFrames> _shown;  // from the menu on; its slowest frame from the level's first
    Stopwatch _sinceStepsBegan;
    double _fixedStepMilliseconds = 0;  // in the last frame
};

}  // namespace tandix
