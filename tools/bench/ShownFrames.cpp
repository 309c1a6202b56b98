/*
 * Hooks into the driver's frames to draw and time them, or lets them run bare again.
 */
#include "bench/ShownFrames.h"

#include "drive/Driver.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Global.h"

namespace tandix {

ShownFrames::ShownFrames(Driver& driver) : _driver(driver) {
    Resume();
}

void ShownFrames::Pause() {
    _driver.RunFramesThrough(nullptr);
}

void ShownFrames::Resume() {
    // The hook captures this, so the destructor's Pause has to remove it before the object goes.
    _driver.RunFramesThrough([this](const std::function<void()>& step) {
        const Stopwatch watch;
        step();
        Global<Renderer>().DrawFrame();
        Add(watch.Milliseconds());
    });
}

}  // namespace tandix
