/*
 * Shows one speech bubble beside a target widget and hides it again. Show picks the text from the
 * reason, takes an offset and a pointer turn from the notch, converts the target's canvas position
 * into the parent's space and keeps the result within the parent's width. _currentShowRect ties
 * the calls together: Show sets it, Hide clears it, and a repeated Show compares against it. The
 * small button holds no tip state of its own and only calls Show with auto-hide on.
 */
#include "events/treasure_quest/TreasureQuestEventFloater.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "core/events/TreasureQuestPayloads.h"
#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/LabelWidget.h"

namespace tandix {
namespace {

constexpr float BubbleWidth = 600;

}  // namespace

// The count goes into the StartPoint and Players texts only; the others ignore it.
std::string TreasureQuestEventFloater::TextFor(FloaterViewReason reason, int participants) {
    switch (reason) {
        case FloaterViewReason::StartPoint: return fmt::format("There are {} players in the challenge!", participants);
        case FloaterViewReason::Players: return fmt::format("{} players left!", participants);
        case FloaterViewReason::Waypoint: return "Beat levels on your first try to advance to the next steps!";
        case FloaterViewReason::Reward: return "The grand prize will be shared equally between winners!";
        default: return "No valid floater reason found!";
    }
}

void TreasureQuestEventFloater::BuildLayout() {
    Add(Stack({Label("▼", Theme::Small).FontSize(70).Colored(Color::Hex(0xFFEFCF)).Bind(_notch),
               Card({Label(Theme::Body).Width(BubbleWidth - 60).Bind(_floaterText)}).Width(BubbleWidth)})
            .NoInput()
            .Bind(_container));
    SetVisible(false);
}

void TreasureQuestEventFloater::Show(FloaterViewReason reason, Widget& target, FloaterNotchPosition notch,
                                     bool autoHide) {
    // The comparison looks at the target alone, so a call with another reason for the same target
    // also closes the bubble.
    if (_currentShowRect == &target) return Hide();
    _currentShowRect = &target;
    SetScale(0);
    SetVisible(true);
    int participants = EventManager::DoFireGetTreasureQuestSateMachineDataEvent().ParticipantsCount;
    if (participants <= 0) participants = ParticipantsShown;
    _floaterText->SetText(TextFor(reason, participants));
    // The pointer sits on the bubble's edge towards the target, and the bubble beside it.
    const float height = 170;
    // Positive y is up. With the Right notch the bubble's centre sits 210 left of the target and
    // 250 above it, and the pointer at x = 600/2 - 80 = 220, y = -85 - 8 = -93, just under the
    // lower edge. At equal scale the pointer is then 10 from the target's centre line.
    Vec2 offset{0, BottomOffset}, pointer{0, -height / 2 - 8};
    float turn = 0;
    switch (notch) {
        case FloaterNotchPosition::InvertCenter:
            offset = {0, TopOffset};
            pointer = {0, height / 2 + 8};
            turn = 180;
            break;
        case FloaterNotchPosition::Right:
            offset = {RightOffset, BottomOffset};
            pointer = {BubbleWidth / 2 - 80, -height / 2 - 8};
            break;
        case FloaterNotchPosition::Left:
            offset = {LeftOffset, BottomOffset};
            pointer = {-BubbleWidth / 2 + 80, -height / 2 - 8};
            break;
        case FloaterNotchPosition::Center: break;
    }
    Widget* parent = GetNode().Parent() ? GetNode().Parent()->Find<Widget>() : nullptr;
    Vec2 at = parent ? parent->CanvasToLocal(target.CanvasPosition() + offset) : target.CanvasPosition() + offset;
    // Kept on the screen; the pointer slides along the bubble so that it still points at the target.
    if (parent) {
        // In a parent 1080 wide, room is 540 - 300 - 20 = 220. A bubble wanted at x = 300 stops at
        // 220, and a centred pointer moves 80 the other way to make up for it, up to 250 from the
        // middle. The lower bound of 0 keeps the clamp's limits in order in a narrow parent, where
        // the bubble is simply centred.
        const float room = std::max(parent->GetSize().x / 2 - BubbleWidth / 2 - 20, 0.0f);
        const float x = std::clamp(at.x, -room, room);
        pointer.x = std::clamp(pointer.x + at.x - x, -BubbleWidth / 2 + 50, BubbleWidth / 2 - 50);
        at.x = x;
    }
    _notch->SetOffset(pointer);
    _notch->SetRotation(turn);
    SetOffset(at);
    GetNode().TweenScale(1, 0.2f).Ease(Ease::OutBack).Unscaled();
    // An earlier tip's countdown must end here, or it would close the new tip too soon.
    _hideTween.Stop();
    if (autoHide) {
        // The bubble is passed as a parameter because the coroutine keeps its parameters, while a
        // capture would die with the temporary lambda at the first wait.
        _hideTween = Run([](TreasureQuestEventFloater* self) -> Task {
            co_await RealSeconds(2);
            self->Hide();
        }(this));
    }
}

void TreasureQuestEventFloater::Hide() {
    _currentShowRect = nullptr;
    _hideTween.Stop();
    SetVisible(false);
}

// The label keeps its last text after hiding, so visibility decides whether there is a tip to
// report.
std::string TreasureQuestEventFloater::Text() const {
    return IsVisible() ? _floaterText->Text() : std::string();
}

void TreasureQuestFloaterButton::BuildLayout() {
    SetSize({70, 70});
    Add(IconButton(Icon::Info, Theme::Blue)
            .Size(70)
            .Named(_reason == FloaterViewReason::Players ? "tip-players" : "tip-reward")
            .OnTap(this, &TreasureQuestFloaterButton::OnButtonPressed));
}

void TreasureQuestFloaterButton::OnButtonPressed() {
    // Nothing happens until Setup has given both handles. Since the target stays the same, a
    // second tap while the tip shows closes it.
    if (_floater && _target) _floater->Show(_reason, *_target, _notch, true);
}

}  // namespace tandix
