#pragma once

#include "debug/overlays/DebugUISimpleContainer.h"

namespace tandix {

/// The average frame rate since the window was opened or reset.
class FPSDisplay : public DebugUISimpleContainer {
public:
    void ResetTimer();
    /// Frames a second, rounded half to even, and never above the target frame rate.
    int AverageFPS() const;
    static int Average(float frames, float seconds, int targetFrameRate);

protected:
    void OnUpdate() override;
    void DefineWinRect(float width, float height) override;
    void OnEnabled() override { ResetTimer(); }
    void DrawContent() override;
    // Its reset button stays reachable where the memory window overlaps it.
    bool StaysOnTop() const override { return true; }

private:
    double start = 0;
    float addUpFrame = 0;
    float frames = 0;
};

}  // namespace tandix
