#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;

/// What the level shows of a coming eye break: a dial that counts down, which for high-value players is a button.
class EyeBreakView : public Widget {
public:
    enum class Look {
        Hidden,
        Forced,    // the dial with its number
        Optional,  // the opt-in button
        Tutorial,  // the button under a spotlight, not yet tappable
    };

    EyeBreakView(Action onOptIn, Action onTutorialRead)
        : _onOptIn(std::move(onOptIn)), _onTutorialRead(std::move(onTutorialRead)) {}

    void Show(Look look);
    /// `fill` runs from 0 to 1. Shows the number of the dial.
    void SetProgress(float fill, int secondsLeft);
    /// Empties the dial and hides its number, for the moment before the countdown runs.
    void HideProgress();

private:
    class Dial;

    void BuildLayout() override;

    Action _onOptIn;
    Action _onTutorialRead;
    Handle<Widget> _badge;
    Handle<Dial> _dial;
    Handle<LabelWidget> _caption;
    Handle<Widget> _captionPill;
    Handle<Widget> _optInButton;
    Handle<Widget> _scrim;
    Handle<Widget> _tutorial;
};

}  // namespace tandix
