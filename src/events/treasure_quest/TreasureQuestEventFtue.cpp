/*
 * Walks the player through a list of marked places, one step per tap. Initialize has to come
 * before PlayFtue, because it resets the step index and reads the stored flag that decides whether
 * the tutorial may run. PlayFtue hides the listed objects and takes the first step through the tap
 * handler itself; Finish shows them again, stores the flag and runs the callback.
 */
#include "events/treasure_quest/TreasureQuestEventFtue.h"

#include "core/theme/Icon.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/HoleWidget.h"
#include "platform/ui/widgets/LabelWidget.h"

namespace tandix {
namespace {

// The same spelling stands in TreasureQuestKeys.h as TutorialCompleted, so the two must stay
// equal. A changed spelling would run the tutorial again for players who have finished it.
constexpr const char* CompletedKey = "IsFtueCompleted";

}  // namespace

void TreasureQuestEventFtue::BuildLayout() {
    Add(Hole().Cover().Bind(_mask));
    Add(Pill({Picture(Icon::Coin).Size(64), Label(Theme::Amount).Bind(_rewardAmountText)})
            .NoInput()
            .Hidden()
            .Bind(_rewardAmount));
    Add(Tappable(Stack()).Cover().Named("tutorial-next").OnTap(this, &TreasureQuestEventFtue::OnButtonPressed));
    SetVisible(false);
}

void TreasureQuestEventFtue::Initialize(int reward, ITreasureQuestTutorial* host, bool markFtueComplete,
                                        Action onComplete) {
    _currentIndex = 0;
    _rewardAmountValue = reward;
    _treasureQuestTutorial = host;
    _onComplete = std::move(onComplete);
    // Written before the flag is read back, so marking the tutorial done also stops it in this
    // very run.
    if (markFtueComplete) Prefs::SetInt(CompletedKey, 1);
    _canShowFTUE = Prefs::GetInt(CompletedKey, 0) == 0;
    if (_treasureQuestEventFloater) _treasureQuestEventFloater->Hide();
}

void TreasureQuestEventFtue::PlayFtue() {
    // The completion callback does not run on this path, so a caller can't count on it when the
    // tutorial was already done.
    if (!_canShowFTUE) return;
    ChangesObjectsToOffForFtueState(false);
    _rewardAmountText->SetText(_rewardAmountValue);
    SetVisible(true);
    OnButtonPressed();
}

// Each place darkens all round it and shows its tip; the tips of the tutorial stay until the next tap.
void TreasureQuestEventFtue::OnButtonPressed() {
    // With three places, PlayFtue shows the first, two taps show the others and the third tap
    // finishes. A place that no longer exists ends the tutorial instead of being skipped.
    if (_currentIndex >= _tutorialObjectsRect.size()) return Finish();
    Widget* place = _tutorialObjectsRect[_currentIndex];
    if (!place) return Finish();
    const Box box = place->CanvasBox();
    _mask->SetHole(box.Grown(30), 60);
    _mask->SetHoleScale(1.6f);
    _mask->Animate(1.6f, 1.0f, 0.35f, [this](float scale) { _mask->SetHoleScale(scale); })
        .Ease(Ease::OutCubic)
        .Unscaled();
    // These defaults serve the second place, and would serve a fourth or later one; the branches
    // below depend on the order of the places given to the constructor.
    FloaterViewReason reason = FloaterViewReason::Waypoint;
    FloaterNotchPosition notch = FloaterNotchPosition::Center;
    _rewardAmount->SetVisible(false);
    if (_currentIndex == 0) {
        reason = FloaterViewReason::StartPoint;
        notch = FloaterNotchPosition::Right;
    } else if (_currentIndex == 1) {
        place->GetNode().SetSiblingIndex(2);
    } else if (_currentIndex == 2) {
        if (_treasureQuestTutorial) _treasureQuestTutorial->TutorialRewardActived();
        reason = FloaterViewReason::Reward;
        notch = FloaterNotchPosition::InvertCenter;
        _rewardAmount->SetVisible(true);
        _rewardAmount->SetOffset(CanvasToLocal(box.Center()));
    }
    if (_treasureQuestEventFloater) {
        // Hiding first clears the bubble's remembered target; otherwise Show would close the
        // bubble if it already pointed at this place.
        _treasureQuestEventFloater->Hide();
        _treasureQuestEventFloater->Show(reason, *place, notch, false);
    }
    ++_currentIndex;
}

// A missing place can end the tutorial before the reward step, so the host may get the
// deactivation without an activation before it. The flag is stored before the callback, which
// therefore already sees IsFTUEComplete return true.
void TreasureQuestEventFtue::Finish() {
    if (_treasureQuestTutorial) _treasureQuestTutorial->TutorialRewardDeactivated();
    if (_treasureQuestEventFloater) _treasureQuestEventFloater->Hide();
    ChangesObjectsToOffForFtueState(true);
    SetVisible(false);
    _canShowFTUE = false;
    Prefs::SetInt(CompletedKey, 1);
    if (_onComplete) _onComplete();
}

bool TreasureQuestEventFtue::IsFTUEComplete() {
    return Prefs::GetInt(CompletedKey, 0) == 1;
}

// The argument is the visibility to set: false hides the objects for the tutorial, true brings
// them back.
void TreasureQuestEventFtue::ChangesObjectsToOffForFtueState(bool state) {
    for (const Handle<Widget>& object : _objectsToOffForFtue) {
        if (object) object->SetVisible(state);
    }
}

}  // namespace tandix
