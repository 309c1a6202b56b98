/*
 * Draws the event's road and drives the mascot from where it last stood to where the progress now
 * puts it. `Init` lays out the start piece, a section for each milestone and the overview slider,
 * works out both stops, and starts `AlignNimboWithRoadProgress`. That coroutine plays the drive,
 * stores the new location and only then unlocks the road for scrolling. Claims go from a section's
 * chest to the reward panel and return through `OnRewardsClaimed`, which updates section and
 * slider.
 */
#include "liveops/item_collect/ItemCollectProgressPopup.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>

#include "core/ControllerManager.h"
#include "core/events/EventSystemController.h"
#include "core/theme/Icon.h"
#include "economy/catalogue/PairController.h"
#include "liveops/common/RewardBubble.h"
#include "liveops/item_collect/ItemCollectEventController.h"
#include "liveops/item_collect/RoadMilestoneController.h"
#include "liveops/item_collect/RoadScenery.h"
#include "liveops/item_collect/RoadSliderController.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/ScrollWidget.h"

namespace tandix {
namespace {

// A null list means that nothing is owed.
bool IsOwed(const std::vector<EventMilestone>* unclaimed, int number) {
    return unclaimed &&
           std::ranges::any_of(*unclaimed, [number](const EventMilestone& m) { return m.number == number; });
}

constexpr float LittleProgress = 0.3f;  // up to this share of a section the mascot waits at the previous one's end
constexpr int HintMilestones = 10;      // the "not there yet" bubble shows only on the way to these first milestones

}  // namespace

// Finds the stop for a stored location. Section -1 is the start piece; point 1 is a section's end.
// Milestone 2 with 3 of 20 is a share of 0.15, little, so the mascot waits at {1, 1}; with 10 of
// 20 it stands at {2, 0}. A milestone past the last section sets `atEnd`.
RoadStop RoadStartStop(int milestone, int progress, const std::vector<int>& requirements, bool& atEnd) {
    const int sections = static_cast<int>(requirements.size());
    const bool valid = milestone >= 0 && milestone < sections && requirements[milestone] > 0;
    // A missing or zero requirement counts as a full share, which avoids dividing by zero and
    // never reads as little progress.
    const float c = valid ? float(progress) / float(requirements[milestone]) : 1.0f;
    atEnd = false;
    if (milestone <= 0 && c <= LittleProgress) return {-1, 0};
    if (milestone < sections) {
        const bool little = c <= LittleProgress;
        return {little && milestone > 0 ? milestone - 1 : milestone, little ? 1 : 0};
    }
    atEnd = true;
    return {sections - 1, 0};
}

// The same rule for the current progress, with the share already worked out: 2 reached and a share
// of 0.2 gives {1, 1}. With all of 5 reached the share is 1, which gives {4, 0}.
RoadStop RoadEndStop(int reached, float fraction, int sections) {
    const bool little = fraction <= LittleProgress;
    if (little && reached <= 0) return {-1, 0};
    if (reached < sections) return little ? RoadStop{reached - 1, 1} : RoadStop{reached, 0};
    return {sections - 1, 0};
}

CyclicEventControllerBase& ItemCollectProgressPopup::GetEventSpecificController() const {
    return *Controllers().ItemCollectEventController;
}

ItemCollectEventController& ItemCollectProgressPopup::Event() const {
    return *Controllers().ItemCollectEventController;
}

const char* ItemCollectProgressPopup::DefaultInfo() const {
    return "Match pairs of the item on the road in your levels. Win the level to drive them home: every milestone "
           "you reach gives a reward to claim here.";
}

void ItemCollectProgressPopup::Init(Widget& scene) {
    ItemCollectEventController& event = Event();
    const std::vector<ItemCollectEventMilestone>& milestones = event.GetMilestones();
    const int reached = event.GetMilestoneLevel();
    const int count = static_cast<int>(milestones.size());
    const int collected = event.GetItemCollectNumber();
    const std::vector<EventMilestone>* unclaimed = event.GetUnclaimedRewards();

    Handle<RoadStartPiece> start;
    UiList sections = {View<RoadStartPiece>(StyledPicture(event, "progress", "start", "🏁")).Bind(start)};
    _sections.clear();
    for (int k = 0; k < count; ++k) {
        Handle<RoadMilestoneController> section;
        sections.push_back(View<RoadMilestoneController>(
                               milestones[k], k == count - 1, &Bubble(),
                               Callback<RoadMilestoneController&>(this, &ItemCollectProgressPopup::OnChestClaimClicked))
                               .Named(fmt::format("section-{}", k + 1))
                               .Bind(section));
        _sections.push_back(section);
    }

    // The goal: the item to match and how many are still needed; once every milestone is reached there is none.
    const bool isDone = reached >= count;
    // `isDone` is tested first, as `milestones[reached]` would lie past the end of a finished
    // road. An empty road counts as done too.
    const int required = isDone ? 0 : milestones[reached].collectionRequiredToReach;
    const Image item = Controllers().PairController->GetPairMatchItemIconByType(event.GetCurrentRequiredItem());
    const UiList hint = {
        Picture(item).Size(120),
        Label(fmt::format("{} more needed!", std::max(0, required - collected)), Theme::Strong).Grow()};

    const UiList layers = {
        View<RoadScenery>(StyledColor(event, "progress", "sky", Color::Hex(0x7FD4FF)),
                          StyledColor(event, "progress", "hills", Color::Hex(0x6CCB4A)))
            .Cover(),
        ScrollRow(sections).Gap(0).FillWidth().Height(1000).At(Anchor::Center, 0, 0).Named("road").Bind(_road),
        Card({Row(hint).Gap(20).Bind(_hintRoot), Label(Theme::Strong).Hidden().Bind(_description),
              View<RoadSliderController>(800.0f).Named("road-overview").Bind(_slider)})
            .Gap(8)
            .Width(940)
            .At(Anchor::Bottom, 0, 60),
    };
    scene.Add(Stack(layers).Fill());
    _hintRoot->SetVisible(!isDone);
    // -1 tells the drive that there is nothing left to collect, so the car carries no item.
    // Otherwise it is the number still needed: 20 required and 7 collected leave 13.
    _remaining = isDone ? -1 : std::max(0, required - collected);
    _description->SetVisible(isDone);
    _startPiece = &start->Stop();

    std::vector<bool> claimList;
    for (int k = 0; k < count; ++k) {
        // Milestone numbers start at 1 and the sections at 0, hence `k + 1`. A reached section is
        // either owed or claimed, and only the claimed ones are true in `claimList`.
        const bool owed = IsOwed(unclaimed, k + 1);
        claimList.push_back(k < reached && !owed);
        if (k < reached) {
            _sections[k]->ArrangeUI(1, !owed, owed, milestones[k].collectionRequiredToReach);
        } else if (k == reached) {
            const float f = required > 0 ? float(collected) / float(required) : 1.0f;
            _sections[k]->ArrangeUI(f, false, false, collected);
        } else {
            _sections[k]->ArrangeUI(0, false, false, 0);
        }
    }
    // The overview follows the road, and dragging its handle drives the road once the car has arrived.
    _slider->InitSlider(count, reached - 1, claimList);
    _slider->SetDriven({_road});
    _road->Scrolled.Add(this, [this] {
        const double max = _road->MaxScrollPosition();
        // A road that fits its view has no scroll range, so the slider stays at 0 instead of
        // dividing by it.
        _slider->SetValue(max > 0 ? float(_road->ScrollPosition() / max) : 0.0f);
    });
    // Held until the drive ends, so the player cannot scroll against the animation.
    _road->SetLocked(true);

    std::vector<int> requirements;
    for (const ItemCollectEventMilestone& milestone : milestones)
        requirements.push_back(milestone.collectionRequiredToReach);
    const Vector2DTO last = event.GetNimbosLastKnownLocation();
    bool startsAtEnd = false;
    const RoadStop from = RoadStartStop(last.x, last.y, requirements, startsAtEnd);
    const float fraction = required > 0 ? float(collected) / float(required) : 1.0f;
    const RoadStop to = RoadEndStop(reached, fraction, count);
    // The count is tested so that an event without a road does not pass for a finished one.
    const bool pastTheEnd = count > 0 && reached >= count;
    // Final from the start only when the stored location was already past the last section. On the
    // first showing after the last milestone the last stretch is played instead.
    _isFinal = pastTheEnd && startsAtEnd;
    _currentProgress = pastTheEnd ? 1.0f : fraction;
    Run(AlignNimboWithRoadProgress(from, to, pastTheEnd && !startsAtEnd, reached, collected));
}

// Turns a stop into its widget. A negative section, or a road without sections, means the start
// piece, and a section beyond the last is held to the last.
Widget& ItemCollectProgressPopup::StopOf(RoadStop stop) const {
    if (stop.section < 0 || _sections.empty()) return *_startPiece;
    return _sections[std::min<size_t>(stop.section, _sections.size() - 1)]->Stop(stop.point);
}

Widget& ItemCollectProgressPopup::FocusOf(RoadStop stop) const {
    if (stop.section < 0 || _sections.empty()) return *_startPiece;
    return _sections[std::min<size_t>(stop.section, _sections.size() - 1)]->Focus(stop.point);
}

Task ItemCollectProgressPopup::AlignNimboWithRoadProgress(RoadStop start, RoadStop end, bool finalRun,
                                                          int completeSection, int progress) {
    // The last stretch runs to the far end of the road, where the mascot leaves the car and makes camp.
    if (finalRun) end = {static_cast<int>(_sections.size()) - 1, 1};
    // The camp was made on an earlier showing: both stops become the far end, so there is no
    // drive.
    if (_isFinal) start.point = end.point = 1;
    co_await NextFrame();
    Widget& from = StopOf(start);
    Widget& to = StopOf(end);
    // The mascot is a child of its destination. It is then offset back to where it starts and
    // moved to an offset of 0, so it comes to rest exactly on the stop.
    Handle<Widget> mascot =
        to.Add(Picture(StyledPicture(Event(), "progress", "mascot", "🚙")).Size(170).Pin(Anchor::Center));
    mascot->GetNode().SetLocalScale(Vec3(-1, 1, 1));  // the pictures face left, and the road runs right
    _mascot = mascot;
    const Image item = Controllers().PairController->GetPairMatchItemIconByType(Event().GetCurrentRequiredItem());
    // The car carries the item it is collecting and how many it still needs.
    if (_remaining >= 0) {
        Widget& carried = *mascot->Add(
            Pill({Picture(item).Size(56), Label(std::to_string(_remaining), Theme::Amount.Sized(40)).SingleLine()})
                .Horizontal()
                .Gap(4)
                .NoInput()
                .Pin(Anchor::Center)
                .Offset(0, -105));
        carried.GetNode().SetLocalScale(Vec3(-1, 1, 1));  // read the right way round on the mirrored car
    }
    _notReachedHint = to.Add(
        Card(
            {Row({Label("Match more to drive on!", Theme::Strong).Lines(2).Width(230), Picture(item).Size(64)}).Gap(6)})
            .NoInput()
            .Pin(Anchor::Center)
            .Offset(0, 190)
            .Alpha(0));
    _road->ScrollTo(FocusOf(start), 0);
    co_await NextFrame();
    // Different stops can be the same widget, as when both are the start piece, so the widgets are
    // compared.
    const bool moves = &from != &to;
    mascot->SetOffset(Vec2(mascot->OffsetTo(from)));
    // The scroll and the mascot's move both take 2 seconds and run together, so the view keeps up
    // with the car.
    _road->ScrollTo(FocusOf(end), moves ? 2.0f : 0.0f);
    if (moves) co_await mascot->TweenLocalMove(Vec3(0), 2.0f).Ease(Ease::InOutQuad);
    mascot->SetOffset(Vec2(0));
    RoadMilestoneController* last = _sections.empty() ? nullptr : _sections.back().Get();
    // Fades the mascot out and then the camp in, half a second each, one after the other.
    if (finalRun && last) {
        _slider->SyncingNimbopos(true);
        co_await mascot->TweenAlpha(0, 0.5f);
        _slider->SyncingNimbopos(false);
        co_await last->Camp().TweenAlpha(1, 0.5f);
        _isFinal = true;
    } else if (_isFinal && last) {
        // Already camped before this showing, so the same end state is set at once, without the
        // fades.
        mascot->SetAlpha(0);
        last->Camp().SetAlpha(1);
    }
    // Stored only after the drive has played; until this line the old location stands, and a new
    // showing would start from it.
    Event().SetNimbosLocation(completeSection, progress);
    // Must be taken before the scroll handler is added, because the handler measures its distance
    // from this position.
    _restingScroll = _road->ScrollPosition();
    _slider->SyncingNimbopos(false);
    _road->SetLocked(false);
    _progressAnimationFinished = true;
    _road->Scrolled.Add(this, &ItemCollectProgressPopup::OnMainScrollerValueChange);
    // Called once by hand, since the hint should be decided on arrival and not wait for the
    // player's first scroll.
    OnMainScrollerValueChange();
}

void ItemCollectProgressPopup::OnMainScrollerValueChange() {
    if (!_progressAnimationFinished || !_notReachedHint) return;
    // The hint is for a player who has barely started on a section: 2 of 20 is 0.1 and counts, 8
    // of 20 is 0.4 and does not.
    const bool stuck = _currentProgress < LittleProgress && Event().GetMilestoneLevel() < HintMilestones;
    if (!stuck) return _notReachedHint->SetAlpha(0);
    // Resting allows for 1% of the scroll range: with a range of 3000 the hint stays up to 30 away
    // from the arrival position.
    const bool resting =
        std::abs(_road->ScrollPosition() - _restingScroll) <= 0.01 * std::max(1.0, _road->MaxScrollPosition());
    // This runs on every scroll step, so a fade is started only when the state changes.
    if (resting == _isHintShown) return;
    _isHintShown = resting;
    _notReachedHint->TweenAlpha(resting ? 1.0f : 0.0f, 0.3f);
}

// The section is remembered because the claim is confirmed later in the reward panel, and
// `OnRewardsClaimed` is given only the milestone.
void ItemCollectProgressPopup::OnChestClaimClicked(RoadMilestoneController& section) {
    _claimInProgress = section;
    ShowRewardPanel(section.Milestone(), true);
}

void ItemCollectProgressPopup::OnRewardsClaimed(const EventMilestone& milestone) {
    Controllers().EventSystemController->SendEvent(ItemCollectEventUpdatedEvent());
    // The slider counts from 0, so milestone 3 is its entry 2. The section handle below is empty
    // until a chest has been tapped, hence the test.
    _slider->RewardClaimed(milestone.number - 1);
    if (_claimInProgress) _claimInProgress->RewardClaimed();
}

}  // namespace tandix
