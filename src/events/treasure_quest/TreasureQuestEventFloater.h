#pragma once

#include <string>

#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;

/// Why a tip shows; each has its text.
enum class FloaterViewReason { None = 0, StartPoint = 1, Players = 2, Waypoint = 3, Reward = 4 };
/// Where the bubble's pointer sits; an inverted one points up from under the target.
enum class FloaterNotchPosition { Center = 0, Left = 1, Right = 2, InvertCenter = 3 };

/// The race's tip: a speech bubble pointing at a place of its popup. Offsets are in canvas units.
class TreasureQuestEventFloater : public Widget {
public:
    float TopOffset = -150;    // below the target, for an inverted pointer
    float LeftOffset = 210;    // to the target's right, for a pointer on the left
    float RightOffset = -210;  // to the target's left, for a pointer on the right
    float BottomOffset = 250;  // above the target, and above the player standing on it, otherwise
    /// The number the popup shows, for when the race itself has none to tell.
    int ParticipantsShown = 0;

    /// The tip's text; {0} is the number of players still in the race.
    static std::string TextFor(FloaterViewReason reason, int participants);

    /// A second showing for the target shown now hides the bubble instead.
    void Show(FloaterViewReason reason, Widget& target, FloaterNotchPosition notch, bool autoHide);
    void Hide();
    const Widget* Target() const { return _currentShowRect; }
    std::string Text() const;

private:
    void BuildLayout() override;

    Handle<Widget> _container, _notch, _currentShowRect;
    Handle<LabelWidget> _floaterText;
    TaskHandle _hideTween;
};

/// A small "?" on the popup that shows its tip for two seconds.
class TreasureQuestFloaterButton : public Widget {
public:
    TreasureQuestFloaterButton(FloaterViewReason reason, FloaterNotchPosition notch) : _reason(reason), _notch(notch) {}

    /// What the tip points at, and the bubble that shows it.
    void Setup(Handle<Widget> target, Handle<TreasureQuestEventFloater> floater) {
        _target = target;
        _floater = floater;
    }
    void OnButtonPressed();

private:
    void BuildLayout() override;

    FloaterViewReason _reason;
    FloaterNotchPosition _notch;
    Handle<Widget> _target;
    Handle<TreasureQuestEventFloater> _floater;
};

}  // namespace tandix
