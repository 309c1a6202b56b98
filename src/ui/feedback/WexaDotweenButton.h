#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/tween/Tween.h"
#include "platform/ui/widgets/ButtonWidget.h"

namespace tandix {

/// A button that plays a tween of its owner's for each of its states.
class WexaDotweenButton : public ButtonWidget {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    using ButtonWidget::ButtonWidget;

    /// By id; each starts its tween on the button's node.
    std::map<std::string, std::function<Tween(Node&)>> Tweens;
    // An empty id plays nothing, and neither does the selected state.
    std::string NormalTweenID, HighlightedTweenID, PressedTweenID, SelectedTweenID, DisableTweenID;

    /// A finger only ever presses; the states of a pointer or a keyboard are for the owner to set.
    void DoStateTransition(State state);

private:
    void OnUpdate() override;
    void HandlePress(bool down) override;
    void Rewind();
    void Restart(const std::string& id);

    State _state = State::Normal;
    Tween _playing;
    std::string _playingId;
};

}  // namespace tandix
