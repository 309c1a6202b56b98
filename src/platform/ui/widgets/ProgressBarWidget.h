/*
 * Holds the value, the colours and the optional label of a bar, and leaves its drawing open to
 * derived widgets.
 */
#pragma once

#include <string_view>

#include "platform/ui/Styles.h"
#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;

class ProgressBarWidget : public Widget {
public:
    explicit ProgressBarWidget(const Swatch& swatch) : _swatch(swatch) {}

    /// 0..1; anything else is clamped.
    void SetValue(float value);
    float Value() const { return _value; }
    // Each step goes through SetValue, so a target outside 0..1 stops at the end of the bar.
    Tween TweenValue(float to, float seconds);
    /// Sets the value, and the text to "current/total".
    void SetProgress(int current, int total);
    void SetText(std::string_view text);
    // Adds the label as a child on the first call.
    LabelWidget& TextLabel();
    void SetSwatch(const Swatch& swatch) { _swatch = swatch; }
    const Swatch& GetSwatch() const { return _swatch; }

protected:
    Measurement MeasureContent(float widthLimit) override;
    void Draw(Painter& painter) override;
    void DrawBar(Painter& painter, const Box& rail) const;

private:
    Swatch _swatch;
    Handle<LabelWidget> _label;
    float _value = 0;
};

}  // namespace tandix
