/*
 * Runs a button's state changes and plays the owner's tween for the new state. Presses and the
 * per-frame check of interactability both end in DoStateTransition, which finds the tween by its
 * id.
 */
#include "ui/feedback/WexaDotweenButton.h"

#include "platform/runtime/Log.h"

namespace tandix {

void WexaDotweenButton::OnUpdate() {
    const bool isDisabled = !IsInteractableInHierarchy();
    // Acts only when the disabled state flips, so the tween is not restarted on every update.
    if (isDisabled != (_state == State::Disabled)) DoStateTransition(isDisabled ? State::Disabled : State::Normal);
}

void WexaDotweenButton::HandlePress(bool down) {
    ButtonWidget::HandlePress(down);
    DoStateTransition(down ? State::Pressed : State::Normal);
}

void WexaDotweenButton::DoStateTransition(State state) {
    // Indexed by State, so the words must keep the order of the enum.
    constexpr const char* Words[] = {"normal", "roll over", "pressed", "Selected", "Disabled"};
    _state = state;
    Log::Info("{}", Words[static_cast<size_t>(state)]);

    if (state == State::Normal) {
        // A normal tween still running is left alone, and a new one starts from the pose the last
        // state left, with no rewind.
        if (!_playing.IsPlaying() || _playingId != NormalTweenID) Restart(NormalTweenID);
    } else if (state != State::Selected) {
        Rewind();
        Restart(state == State::Highlighted ? HighlightedTweenID
                : state == State::Pressed   ? PressedTweenID
                                            : DisableTweenID);
    }
}

void WexaDotweenButton::Rewind() {
    _playing.Kill();
    SetOffset(Vec2(0));
    SetRotation(0);
    SetScale(1);
}

// With an empty or unknown id the current tween goes on untouched.
void WexaDotweenButton::Restart(const std::string& id) {
    const auto tween = Tweens.find(id);
    if (id.empty() || tween == Tweens.end()) return;
    _playing.Kill();
    _playing = tween->second(GetNode());
    _playingId = id;
}

}  // namespace tandix
