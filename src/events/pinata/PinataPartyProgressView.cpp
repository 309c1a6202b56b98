/*
 * Runs the party's main popup: a pinata hanging from a rope on a 3D stage, framed by canvas
 * widgets, the candy track, and the tapping that breaks the pinata. ArrangePopup hides what
 * depends on the party and starts Spawn, which hangs the rope, slides the widgets in and picks the
 * tutorial or, in the Reward state, the breaking. While breaking, taps go to the tap bar, whose
 * callback pays out in DelayedOnPinataBreak; the reward popup then returns through OnCompleted,
 * which hangs the next pinata or closes the popup. _isInBreakState, _canBreakPinata and
 * _isTutorialInProgress decide what a tap does. OnDisable stops the tasks and puts the camera back
 * as it was found.
 */
#include "events/pinata/PinataPartyProgressView.h"

#include <algorithm>
#include <cmath>

#include "core/ControllerManager.h"
#include "core/events/EventManager.h"
#include "core/support/SupportLogController.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "events/pinata/PinataBreakProgressBar.h"
#include "events/pinata/PinataModels.h"
#include "events/pinata/PinataPartyProgressbar.h"
#include "events/pinata/PinataPartySystem.h"
#include "events/pinata/PinataPopupArgs.h"
#include "events/pinata/PinataRopeController.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Animator.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/ButtonWidget.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/ModelWidget.h"
#include "ui/popup/PopupController.h"
#include "ui/tutorial/TutorialData.h"

namespace tandix {
namespace {

/// The hanging pinata and its rope are this many stage units from the rope's top to the pinata's foot.
constexpr float HangingLength = 3.6f;
constexpr float StageFieldOfView = 30;
constexpr Vec3 BreakTapStretch{1, 3, 1};
/// Half the stage's width in view at the rope, in stage units, on a 9:16 screen.
constexpr float WideStageHalfWidth = 2.44f;
/// Canvas units between the header's foot and the rope's top, and between the pinata's foot and its shadow at rest.
constexpr float RopeBelowHeader = 20;
constexpr float ShadowBelowFoot = 10;

// The noun follows the number: 3 reads "candies", 1 reads "candy".
std::string CandiesText(int missing) {
    return fmt::format(
        "Collect <size=120%><color=#ffdd14>{}</color></size> more <size=120%><color=#ffdd14>{}</color></size> to break "
        "the next pinata",
        missing, missing > 1 ? "candies" : "candy");
}

/// The broom swings from its raised pose down onto the pinata and back.
void AddBroomStates(Animator& animator, Node& broom) {
    // The poses hold a bare pointer to the broom's node. BuildLayout puts the animator on that
    // same node, so the two live and die together.
    Node* node = &broom;
    const auto swing = [node](float from, float to) {
        return [node, from, to](float t) {
            // The strike takes the first 35% of the time and the way back the rest, eased to start
            // fast and slow down at the hit. For BatHit1 at t = 0.175 strike is 0.5 and eased
            // 0.75, which turns the broom to -10 + 72 * 0.75 = 44 degrees.
            const float strike = t < 0.35f ? t / 0.35f : 1 - (t - 0.35f) / 0.65f;
            const float eased = 1 - (1 - strike) * (1 - strike);
            node->SetLocalEuler({0, 0, from + (to - from) * eased});
        };
    };
    animator.AddState("BatHit1", {.duration = 0.4f, .pose = swing(-10, 62)});
    animator.AddState("BatHit2", {.duration = 0.4f, .pose = swing(-25, 52)});
}

}  // namespace

void PinataPartyProgressView::BuildLayout() {
    const Ui header =
        Card({Banner("Pinata Party", Theme::Pink),
              Pill({Picture(Icon::Clock).Size(56), Label(Theme::Small).FontSize(40).SingleLine().Bind(_timer)})
                  .Bind(_timerPill)})
            .Width(760)
            .At(Anchor::Top, 0, -110)
            .Bind(_header);
    // This broom does the striking. A second one, _broomWithShadow, lies at the bottom right
    // between breaks.
    const Ui broom = Stack({Picture("🧹").Size(250).Pin(Anchor::Bottom, -40, 0)}).Size(120, 120).Bind(_broom);
    // The lines under the track keep room for two lines in every state, so the card never changes height and the
    // pinata always hangs clear of it. They sit on a dark plate, on which the counts' yellow reads.
    const PanelStyle plate{.fill = {0x4A2494, 0x2B1466}, .radius = 40, .sunken = 0.6f};
    const Ui track =
        Card({View<PinataPartyProgressbar>().Bind(_track),
              Panel(plate,
                    {Stack({Label(Theme::Light).Bind(_remaining), Label(Theme::Heading.Sized(50)).Bind(_stateText)})
                         .MinSize(860, 124)})
                  .Padding({20, 10})})
            .Width(960);
    const Ui buttons = Row({Button("Break It!", Theme::Pink)
                                .Named("break")
                                .Shine()
                                .OnTap(this, &PinataPartyProgressView::ClaimRewardButtonClicked)
                                .Bind(_claimButton),
                            Button("Get Candies")
                                .Named("later")
                                .OnTap(this, &PinataPartyProgressView::OnCloseButtonClicked)
                                .Bind(_getCandies),
                            Button("Continue")
                                .Named("continue")
                                .OnTap(this, &PinataPartyProgressView::OnCloseButtonClicked)
                                .Bind(_continue)})
                           .Gap(24);
    Add(Stack(
            {Stack({Panel(PanelStyle::Flat(Color::Hex(0x2A1060, 0.3f), 90)).Size(250, 48).Bind(_shadow)})
                 .Size(10, 10)
                 .NoInput()
                 .Bind(_ground),
             Tappable(Stack().Size(700, 980))
                 .Named("pinata")
                 .Pin(Anchor::Center, 0, 190)
                 .OnTap(this, &PinataPartyProgressView::OnAddForcePinataClicked)
                 .Bind(_pinataButton),
             Stack({Panel(PanelStyle::Flat(Color::Hex(0x2A1060, 0.25f), 40)).Size(170, 40).Pin(Anchor::Bottom, -30, 0),
                    Picture("🧹").Size(190).Pin(Anchor::Bottom, 0, 14)})
                 .Size(230, 230)
                 .At(Anchor::BottomRight, -20, 640)
                 .NoInput()
                 .Bind(_broomWithShadow),
             broom.Pin(Anchor::Center, 230, 40).NoInput(),
             Column({Picture("🎉").Size(220), Label("Every pinata is broken!", Theme::Heading)})
                 .Gap(10)
                 .Pin(Anchor::Center, 0, 120)
                 .NoInput()
                 .Bind(_allBroken),
             header, Column({track, buttons}).Gap(18).At(Anchor::Bottom, 0, 40).Bind(_bottomBar)})
            .Fill()
            .Bind(_container));
    // The tap bar, the info button and the close button are added beside _container and not inside
    // it, so the zoom of the container during a break does not scale them.
    Add(View<PinataBreakProgressBar>().At(Anchor::Bottom, 0, 70).Bind(_tapBar));
    Add(IconButton(Icon::Info)
            .Size(120)
            .Named("info")
            .At(Anchor::TopLeft, 16, -330)
            .OnTap(this, &PinataPartyProgressView::OnInfoButtonClicked)
            .Bind(_info));
    Add(CloseButton()
            .At(Anchor::TopRight, -16, -16)
            .OnTap(this, &PinataPartyProgressView::OnCloseButtonClicked)
            .Bind(_closeButton));
    _broomAnimator = &_broom->GetNode().Add<Animator>().Unscaled();
    AddBroomStates(*_broomAnimator, _broom->GetNode());
    _overlay = _container;
}

void PinataPartyProgressView::ArrangePopup() {
    _party = Args<PinataPartyViewData>().PinataParty;
    // Without a party Spawn is not started. HideView and ResetEventValues test for it, so the
    // popup can still be closed.
    if (!_party) return;
    for (ButtonWidget* button : {_continue.Get(), _getCandies.Get(), _claimButton.Get()}) button->SetScale(0);
    _stateText->SetVisible(false);
    _remaining->SetVisible(false);
    _allBroken->SetVisible(false);
    _broom->SetVisible(false);
    _tapBar->SetBarState(false, false);
    _spawn = Run(Spawn());
}

Task PinataPartyProgressView::Spawn() {
    co_await RealSeconds(0.05f);
    // Has to be worked out before SetPreviousCandies at the end of this method, which brings the
    // remembered total level and would make the difference zero.
    _playAnimation = _party->GetCollectedCandies() - _party->GetPreviousCandies().PreviousCandiesProgressView > 0;
    SpawnRope();
    // The rests are read after the layout has settled, so that every slide knows where to end.
    RecordRests();
    _tapBar->SetBarState(false, false);
    for (ButtonWidget* button : {_continue.Get(), _getCandies.Get(), _claimButton.Get()}) button->SetScale(1);
    _track->Initialize(*_party);
    Refresh(_playAnimation);
    UpdateTimerBarUI(_party->GetPinataPartyData().RemainingTime);
    AnimateInView();
    const LiveOpsStates state = EventManager::DoFireGetPinataStateEvent();
    _isInFinishedState = state == LiveOpsStates::Finished;
    _isInRewardState = state == LiveOpsStates::Reward;
    // In the Reward state the popup goes straight to breaking and skips the tutorial. The state is
    // kept in a member because OnCompleted needs to know how this visit began, after the party has
    // moved on.
    if (_isInRewardState) {
        ChangeStateToPinataBreak();
        if (_rope) _rope->AnimateBroomBreak();
    } else {
        CheckTutorial();
    }
    // Clears the track once when the party says this is still due, and draws it again without
    // animation. Marking it done keeps the next visit from clearing it again.
    if (!_party->IsProgressViewReset()) {
        _track->Reset();
        Refresh(false);
        _party->ProgressViewHasReset();
    }
    StartTimer(_party->GetPinataPartyData().RemainingTime);
    // From here on a later visit animates just the candies won after this one.
    _party->SetPreviousCandies(CandiesEnum::ProgressView);
}

// These offsets are where AnimateInView ends and what AnimateOutView measures from. A read in the
// middle of a slide would store a passing position as the rest.
void PinataPartyProgressView::RecordRests() {
    _headerRest = _header->GetOffset();
    _bottomRest = _bottomBar->GetOffset();
    _closeRest = _closeButton->GetOffset();
    _infoRest = _info->GetOffset();
}

// The camera looks straight at the stage, so that the canvas and the stage's plane match at one scale: the rope
// hangs from under the header and the pinata's foot comes down to the candy track, at every shape of screen. It
// follows the popup's own motion, so that the pinata grows and shrinks with it.
void PinataPartyProgressView::OnLateUpdate() {
    LiveOpsPopup::OnLateUpdate();
    if (_isPinataRopeRendering && _stageView && _isCameraSaved) FrameStage();
}

// Once, from where the header and the bottom bar rest: later pinatas hang where the first did. Not while the popup is
// still of no size, as it can be when a slow first frame brings the rope before the popup has grown: nothing can be
// measured then, and the stage waits for a later frame, by which the header and the bar may be coming in.
bool PinataPartyProgressView::RecordStage() {
    if (_isStageRecorded) return true;
    // Written as a negated comparison so that a size that is not a number is turned away too.
    if (!(_container->CanvasBox().Size().y >= 1)) return false;
    _isStageRecorded = true;
    const Vec2 headerFoot{0, _header->CanvasBox().min.y};
    const Vec2 barTop{0, _bottomBar->CanvasBox().max.y};
    const Vec2 headerShift = _header->GetOffset() - _headerRest;
    const Vec2 barShift = _bottomBar->GetOffset() - _bottomRest;
    _ropeTop = _container->CanvasToLocal(headerFoot) - headerShift - Vec2(0, RopeBelowHeader);
    _pinataFoot = _container->CanvasToLocal(barTop) - barShift + Vec2(0, 120);
    _ropeTop.x = _pinataFoot.x = 0;
    // The shadow lies at `DefaultShadowPos` in its ground, a little below the hanging pinata's foot.
    _ground->SetOffset(_pinataFoot + Vec2(0, -ShadowBelowFoot - PinataRopeConfig::Shared().DefaultShadowPos));
    return true;
}

void PinataPartyProgressView::FrameStage() {
    Camera& camera = _stageView->GetCamera();
    // Saved at the first framing alone. This method runs again every late frame while the rope
    // shows, and a second save would store the popup's own settings as the ones to restore.
    if (!std::exchange(_isCameraSaved, true)) {
        _cameraPosition = camera.GetNode().LocalPosition();
        _cameraRotation = camera.GetNode().LocalRotation();
        _cameraFieldOfView = camera.fieldOfView;
        _cameraClips = {camera.nearClip, camera.farClip};
        _cameraBackdrop = camera.backdrop;
    }
    // Set before the measuring, so that the sky is right even in a frame where nothing can be
    // measured yet.
    camera.backdrop = pinata_models::PartyBackdrop();
    if (!RecordStage()) return;
    const Box box = _container->CanvasBox();
    const float scale = box.Size().y / std::max(_container->GetSize().y, 1.0f);
    const Vec2 top = box.Center() + _ropeTop * scale;
    // Scales the stage so that HangingLength spans the canvas distance from rope top to foot, then
    // backs the camera off until the whole screen fits its field of view. With 1200 canvas units
    // between them at scale 1, one unit is 0.003 stage units; a screen 1920 high shows 5.76 of
    // them, which at 30 degrees needs a distance of 2.88 / tan(15) or about 10.7.
    const float unitsPerCanvas = HangingLength / std::max((_ropeTop.y - _pinataFoot.y) * scale, 1.0f);
    const Box screen = _stageView->CanvasBox();
    const float distance = screen.Size().y * unitsPerCanvas / 2 / std::tan(glm::radians(StageFieldOfView / 2));
    camera.fieldOfView = StageFieldOfView;
    camera.lensShift = Vec2(0);
    camera.GetNode().SetLocalRotation(NoRotation);
    // The rope's top rests at the stage's origin.
    camera.GetNode().SetLocalPosition({(screen.Center() - top) * unitsPerCanvas, -distance});
    // The clip planes follow the distance, so the stage stays between them on every shape of
    // screen.
    camera.nearClip = distance / 20;
    camera.farClip = distance * 4;
    if (_rope) _rope->SetStageUnitsPerCanvas(unitsPerCanvas * scale);
}

void PinataPartyProgressView::SpawnRope() {
    // With nothing left to break there is no rope to hang. An earlier rope lets go of the shadow
    // before the shadow is hidden.
    if (_party->HasClaimedAllRewards()) {
        _pinataButton->SetVisible(false);
        if (_rope) _rope->StopFollowingShadow();
        _shadow->SetVisible(false);
        return;
    }
    _pinataButton->SetVisible(true);
    // Undoes the stretch that ChangeStateToPinataBreak gave the tap area. The lines below likewise
    // put the striking broom away and bring the resting one back.
    _pinataButton->SetScale(1);
    _broom->GetNode().SetLocalRotation(NoRotation);
    _broom->SetVisible(false);
    _broomAnimator->SetEnabled(false);
    _broomWithShadow->SetVisible(true);
    _stageView = &Popups().GetNewCameraView();
    Node* ropeObject = _party->GetPinataRope(_stageView->Stage());
    // The rope may be missing, so _rope can be null; the other methods test it before they use it.
    _rope = ropeObject ? ropeObject->Find<PinataRopeController>() : nullptr;
    if (!_rope) return;
    ropeObject->SetActive(true);
    ropeObject->SetLocalPosition(Vec3(0));
    ropeObject->SetLocalRotation(NoRotation);
    ropeObject->SetLocalScale(1);
    // Comes before the decor, whose spread is worked out from the heights recorded here.
    FrameStage();
    // A screen narrower than 9:16 sees less of the stage's width: the balloons come in to stay on it. Measured as
    // the view stands once it has zoomed in.
    if (!_decor) {
        // With 1200 units from rope top to foot, a canvas 900 wide shows 450 * 0.003 = 1.35 stage
        // units to each side, so the balloons stand at 1.35 / 2.44, or about 0.55, of their usual
        // distance. The decor is built for the first pinata and kept for those that follow.
        const float restHalfWidth =
            _stageView->CanvasBox().Size().x / 2 * HangingLength / std::max(_ropeTop.y - _pinataFoot.y, 1.0f);
        _decor =
            &pinata_models::BuildPartyDecor(_stageView->Stage(), std::min(1.0f, restHalfWidth / WideStageHalfWidth));
    }
    _rope->Show(*_party, *_stageView, *_shadow, _broomAnimator, _broomWithShadow);
    _rope->SetPinataState(_party->GetCurrentRewardIndex());
    // From now on OnLateUpdate reframes the stage, and ReleaseRope has something to release.
    _isPinataRopeRendering = true;
}

void PinataPartyProgressView::ReleaseRope() {
    // The delayed task, OnCompleted, HideView and OnDisable all call this, often one after
    // another; the flag makes the repeats do nothing.
    if (!_rope || !_isPinataRopeRendering) return;
    _rope->StopFollowingShadow();
    _rope->DecomposeRope();
    _isPinataRopeRendering = false;
}

// Brings the widgets that depend on the party's state in line with it. The finished, claimable and
// not claimable views exclude one another, and the InProgress view shows none of their buttons or
// lines.
void PinataPartyProgressView::Refresh(bool playAnimation) {
    const LiveOpsStates state = _party->GetCurrentState();
    _closeButton->SetVisible(state != LiveOpsStates::Reward);
    _track->UpdateProgress(_party->GetPinataPartyProgressData(),
                           _party->CalculateProgressStates(_party->GetPinataPartyProgressData()), playAnimation);
    const PinataProgressViewState view = _party->EvaluatePinataUIState();
    const bool finished = view == PinataProgressViewState::FinishedWithAllRewardsClaimed;
    const bool claimable = view == PinataProgressViewState::RewardClaimable;
    const bool notClaimable = view == PinataProgressViewState::RewardNotClaimable;
    _continue->SetVisible(finished);
    // Stays hidden during a break even though the pinata still counts as claimable, as the tapping
    // has taken over from the button.
    _claimButton->SetVisible(claimable && !_isInBreakState);
    _getCandies->SetVisible(notClaimable);
    _allBroken->SetVisible(finished);
    _stateText->SetVisible(claimable);
    _stateText->SetText(PinataPartyViewConfigs::Shipped().ClaimPinataText);
    _remaining->SetVisible(notClaimable && !_party->HasClaimedAllRewards());
    // The text is set even while its label is hidden, when the candies may already be past the
    // threshold; the floor at 0 keeps the count from going negative.
    _remaining->SetText(
        CandiesText(std::max(0, _party->GetRequiredCandiesOfCurrentReward() - _party->GetCollectedCandies())));
}

// Puts each widget out of place and lets it slide to its recorded rest. Starting from the rests
// and not from the current offsets lets it run again after each break without the widgets
// drifting.
void PinataPartyProgressView::AnimateInView() {
    _header->SetOffset(_headerRest + Vec2(0, 800));
    _header->GetNode().TweenLocalMove({_headerRest, 0}, 0.8f).Ease(Ease::OutBack).Unscaled();
    _bottomBar->SetOffset(_bottomRest - Vec2(0, 800));
    _bottomBar->GetNode().TweenLocalMove({_bottomRest, 0}, 0.5f).Delay(0.4f).Ease(Ease::OutBack).Unscaled();
    for (auto [button, rest] :
         {std::pair<Widget*, Vec2>(_closeButton.Get(), _closeRest), std::pair<Widget*, Vec2>(_info.Get(), _infoRest)}) {
        button->SetOffset(rest + Vec2(0, 500));
        button->GetNode().TweenLocalMove({rest, 0}, 0.5f).Delay(0.3f).Ease(Ease::OutBack).Unscaled();
    }
    _track->SetScale(0);
    _track->GetNode().TweenScale(1, 0.5f).Delay(0.2f).Ease(Ease::OutBack).Unscaled();
}

void PinataPartyProgressView::AnimateOutView() {
    _container->GetNode().TweenScale(1.2f, 0.6f).Delay(0.5f).Ease(Ease::Linear).Unscaled();
    if (_rope) _rope->ZoomPinata();
    // In the Reward state this follows AnimateInView within the same step of Spawn, so the tweens
    // coming in have to be killed or they would pull against those going out.
    for (Widget* widget : std::initializer_list<Widget*>{_header, _bottomBar, _closeButton, _info, _track})
        widget->KillTweens();
    _header->GetNode().TweenLocalMove({_headerRest + Vec2(0, 800), 0}, 0.5f).Ease(Ease::InBack).Unscaled();
    _bottomBar->GetNode().TweenLocalMove({_bottomRest - Vec2(0, 800), 0}, 0.5f).Ease(Ease::InBack).Unscaled();
    _closeButton->GetNode().TweenLocalMove({_closeRest + Vec2(0, 500), 0}, 0.5f).Ease(Ease::InBack).Unscaled();
    _info->GetNode().TweenLocalMove({_infoRest + Vec2(0, 500), 0}, 0.5f).Ease(Ease::InBack).Unscaled();
    _track->GetNode().TweenScale(0, 0.2f).Ease(Ease::InBack).Unscaled();
    _tapBar->SetBarState(true, true);
    _tapBar->StartTutorial();
}

void PinataPartyProgressView::CheckTutorial() {
    if (!_party->CanShowTutorial()) return;
    // Set before the delay, so that the claim, close and pinata taps are already held back while
    // the tutorial is on its way.
    _isTutorialInProgress = true;
    // The tutorial points at the rules, where they rest once the popup has come in; reading them ends it.
    Run([](PinataPartyProgressView* self) -> Task {
        const PinataPartyViewConfigs& configs = PinataPartyViewConfigs::Shipped();
        co_await RealSeconds(configs.TutorialStartDelay);
        // The player may have opened the rules during the delay, which ends the tutorial before it
        // shows.
        if (!self->_isTutorialInProgress) co_return;
        // Adds what the button still has to travel: caught 200 units above its rest, it gets -200,
        // so the mask lands on the place of rest.
        const Vec2 info = self->_info->CanvasPosition() + (self->_infoRest - self->_info->GetOffset());
        Popups().ShowTutorialMaskView(
            {info + configs.MaskPosition, info + configs.ArrowPosition, configs.ArrowApearanceDelay});
    }(this));
}

// Opening the rules counts as having seen the tutorial even when none was running, so
// SetTutorialShown stands outside the condition.
void PinataPartyProgressView::EndTutorial() {
    if (_isTutorialInProgress) Popups().HideTutorialMaskView();
    _isTutorialInProgress = false;
    _party->SetTutorialShown();
}

void PinataPartyProgressView::OnInfoButtonClicked() {
    Popups().ShowPinataPartyInfoView();
    if (_party) EndTutorial();
    PlayClickButtonAudio();
}

void PinataPartyProgressView::ClaimRewardButtonClicked() {
    if (_isTutorialInProgress) return;
    ChangeStateToPinataBreak();
    if (_rope) _rope->AnimateBroomBreak();
    PlayClickButtonAudio();
}

void PinataPartyProgressView::ChangeStateToPinataBreak() {
    // The break can be entered from the button or from Spawn; a second entry while one is running
    // does nothing. DelayedOnPinataBreak's task and OnCompleted clear the flag.
    if (std::exchange(_isInBreakState, true)) return;
    _claimButton->SetVisible(false);
    AnimateOutView();
    _pinataButton->SetScale(1);
    // Stretched over the whole height, so that a tap anywhere on the bar or the pinata counts.
    _pinataButton->GetNode().SetLocalScale(BreakTapStretch);
    _isViewUpdated = false;
}

void PinataPartyProgressView::OnAddForcePinataClicked() {
    // _canBreakPinata is false from the moment a pinata breaks until one second after its rewards
    // are done, so that extra taps cannot pay it out twice.
    if (_isTutorialInProgress || !_canBreakPinata || !_rope || !_party || _party->HasClaimedAllRewards()) return;
    // Outside a break a tap just pushes the pinata; during one it also fills the bar.
    _rope->ApplyForce(_isInBreakState);
    if (_isInBreakState) {
        _tapBar->StartFillingBar({this, &PinataPartyProgressView::DelayedOnPinataBreak},
                                 &_rope->GetPinataBreakAnimation());
    }
}

void PinataPartyProgressView::DelayedOnPinataBreak() {
    _canBreakPinata = false;
    if (_rope) _rope->AnimateBroomDefault();
    int count = 0;
    auto data = std::make_shared<PinataRewardViewData>();
    // Fills `count` as well, so it must come before the count is copied below.
    data->GameRewards = _party->GetGameRewards(count);
    data->RewardCount = count;
    data->State = _party->GetCurrentState();
    data->PinataParty = _party;
    data->OnCompleted = {this, &PinataPartyProgressView::OnCompleted};
    data->IsNewCanvas = true;
    _tapBar->SetBarState(false, false);
    Popups().ShowPinataPartyRewardPopup(false, std::move(data));
    // Moves the party on, and so comes after the rewards and the state have been read for the
    // popup.
    _party->CalculateNextState(count);
    // The rope stays another 1.5 seconds before it is cleared away. If the rewards are finished
    // sooner, OnCompleted stops this task and does the clearing itself.
    _delayedOnPinataBreak = Run([](PinataPartyProgressView* self) -> Task {
        co_await RealSeconds(1.5f);
        self->_pinataButton->SetVisible(false);
        self->_pinataButton->SetScale(1);
        self->ReleaseRope();
        self->_isInBreakState = false;
    }(this));
}

void PinataPartyProgressView::OnCompleted() {
    _isInBreakState = false;
    // Left running, the task would hide the tap area and release the rope of the next pinata.
    _delayedOnPinataBreak.Stop();
    _container->KillTweens();
    // Takes back the zoom of AnimateOutView first; the widgets slide in once the container is at
    // its normal size.
    _container->GetNode().TweenScale(1, 0.6f).Ease(Ease::Linear).Unscaled().OnComplete(this, [this] {
        AnimateInView();
    });
    // Taps count again after one second, by which time the next pinata, spawned after half a
    // second, is hanging.
    Run([](PinataPartyProgressView* self) -> Task {
        co_await RealSeconds(1);
        self->_canBreakPinata = true;
    }(this));
    _party->OnCompleted();
    _isViewUpdated = false;
    // More pinatas to go in a running party: the old rope is released and the next one hung after
    // a pause, with the track redrawn after it. A visit that began in the Reward state, or one
    // that broke the last pinata, goes on to close the popup.
    if (!_isInRewardState && !_party->HasClaimedAllRewards()) {
        _broomWithShadow->SetVisible(true);
        ReleaseRope();
        Run([](PinataPartyProgressView* self) -> Task {
            co_await RealSeconds(0.5f);
            self->SpawnRope();
            self->Refresh(true);
        }(this));
        return;
    }
    HideView();
    _party->ResetEvent();
    _track->Reset();
    // The popup has been told to close by now, so a failure to change the picture is logged and
    // goes no further.
    try {
        if (_rope) _rope->SetPinataState(_party->GetCurrentRewardIndex());
    } catch (const std::exception& error) {
        Log::Error("UpdatePinataIcon {}", error.what());
        Controllers().SupportLogController->Log(fmt::format("UpdatePinataIcon {}", error.what()),
                                                "PinataPartyProgressView");
    }
}

// The way out shared by the close, "Get Candies" and "Continue" buttons and by OnCompleted. The
// rope is released and the party's values are settled before the popup closes.
void PinataPartyProgressView::HideView() {
    _isViewUpdated = false;
    if (_party) {
        _party->UpdateButtonView();
        _party->OnCompleted();
    }
    ReleaseRope();
    ResetEventValues();
    ClosePopup();
}

// Clears the party when its state is Finished or back to Available. One that is InProgress with
// pinatas left keeps its candies and its track.
void PinataPartyProgressView::ResetEventValues() {
    if (!_party) return;
    if (_party->HasClaimedAllRewards()) _track->Reset();
    const LiveOpsStates state = EventManager::DoFireGetPinataStateEvent();
    if (state == LiveOpsStates::Finished || state == LiveOpsStates::Available) {
        _party->ResetEvent();
        _track->Reset();
    }
}

void PinataPartyProgressView::OnCloseButtonClicked() {
    if (_isTutorialInProgress) return;
    PlayClickButtonAudio();
    HideView();
}

// A party that is not running has no time left to show.
void PinataPartyProgressView::UpdateTimerBarUI(int endTime) {
    if (!ControllerManager::Instance()) return;
    const bool running = endTime > Controllers().TimeController->GetServerUTCTimestamp();
    _timerPill->SetVisible(running);
    if (running) _timer->SetText(Controllers().TimeController->GetRemaningTimerText(endTime));
}

void PinataPartyProgressView::OnEnable() {
    LiveOpsPopup::OnEnable();
    // Paired with the opposite call in OnDisable, so the render mode changes for as long as the
    // popup is enabled.
    if (ControllerManager::Instance()) Popups().ChangeRenderMode(false);
}

void PinataPartyProgressView::OnDisable() {
    LiveOpsPopup::OnDisable();
    // Both tasks work on the widgets and the rope, so they are stopped before anything is put
    // back.
    _spawn.Stop();
    _delayedOnPinataBreak.Stop();
    // The controllers can be gone already, and what follows reaches the popups through them.
    if (!ControllerManager::Instance()) return;
    Popups().ChangeRenderMode(true);
    Popups().HidePinataPartyInfoView();
    Popups().HideTutorialMaskView();
    if (_stageView && _isCameraSaved) {
        Camera& camera = _stageView->GetCamera();
        // A camera tween still running would write over the values restored below.
        camera.KillTweens();
        camera.GetNode().SetLocalPosition(_cameraPosition);
        camera.GetNode().SetLocalRotation(_cameraRotation);
        camera.fieldOfView = _cameraFieldOfView;
        camera.nearClip = _cameraClips.x;
        camera.farClip = _cameraClips.y;
        camera.backdrop = _cameraBackdrop;
        // Ends the framing in OnLateUpdate and lets the next opening save the camera afresh.
        _isCameraSaved = false;
    }
    // Done before the button is told to update, so that it does not announce candies the player
    // has already seen here.
    if (_party) _party->SetPreviousCandies(CandiesEnum::MainMenu);
    EventManager::DoFireUpdatePinataPartyButtonEvent();
    ReleaseRope();
    if (_decor) _decor->Destroy();
}

}  // namespace tandix
