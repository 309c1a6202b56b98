#pragma once

#include "platform/ui/widgets/ProgressBarWidget.h"

namespace tandix {

/// A bar with a knob that the player sets between 0 and 1. `SetValue` does not call the handler.
class SliderWidget : public ProgressBarWidget {
public:
    explicit SliderWidget(float value = 0);

    void SetOnChanged(Callback<float> handler) { _onChanged = std::move(handler); }

private:
    void Draw(Painter& painter) override;
    void HandleTap(Vec2 local) override;
    bool WantsDrag(Axis axis) const override { return axis == Axis::Horizontal; }
    void HandleDrag(const Drag& drag) override;
    void SlideTo(float localX);
    Box Rail() const;

    Callback<float> _onChanged;
};

}  // namespace tandix
