/*
 * Builds the lucky spin popup and leads the player through a free spin and then an optional video
 * spin. The slice is settled before the wheel moves: the spin controller merely brings the wheel
 * to it, and its start and end signals switch the buttons and raise the reward panel. A free spin
 * waits for the backend's answer, while a video spin is granted at once. Collecting the free prize
 * rearranges the same widgets for the video spin, so whatever one round changes must be put back
 * before the next.
 */
#include "liveops/wheel/WheelOfFortunePopup.h"

#include <cmath>

#include <fmt/format.h>

#include "ads/AdvertisementController.h"
#include "ads/rewarded/RVButton.h"
#include "ads/skip_its/SkipItsController.h"
#include "ads/skip_its/UseSkipItsButton.h"
#include "analytics/AnalyticsController.h"
#include "analytics/publisher/Product.h"
#include "core/ControllerManager.h"
#include "core/support/SupportLogController.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "economy/boosters/PowerUpController.h"
#include "economy/rewards/RewardRow.h"
#include "liveops/cyclic/ui/EventRewardPanel.h"
#include "liveops/wheel/WheelOfFortuneController.h"
#include "liveops/wheel/WheelOfFortunePopupArgs.h"
#include "liveops/wheel/WheelOfFortuneSpinController.h"
#include "platform/physics2d/Body2D.h"
#include "platform/ui/Ui.h"
#include "platform/ui/draw/Painter.h"
#include "platform/ui/widgets/ButtonWidget.h"
#include "platform/ui/widgets/DialogWidget.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/ParticlesWidget.h"
#include "platform/ui/widgets/PictureWidget.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/RewardRecords.h"
#include "player/network/wire/UserEnums.h"
#include "ui/generic/MessagePopup.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr float WheelSize = 700;
constexpr float TileSize = 200;
constexpr int Slices = WheelOfFortuneController::SliceCount;

WheelOfFortuneController& Wheel() {
    return *Controllers().WheelOfFortuneController;
}

const char* BoosterImage(PowerUpTypes type) {
    // Without a config for the type, the hint picture stands in.
    const PowerUpConfig* config = Controllers().PowerUpController->GetAppropriatePowerUpConfigFromType(type);
    return config ? config->PowerUpSpriteBig : Icon::Hint;
}

/// Tested again once the wheel has gone: a connection that came back in the meantime means the backend was at fault.
const char* ConnectionMessage() {
    return Controllers().NetworkController->IsNetworkConnected() ? "Server Error!\nTry Again Later" : "No Connection!";
}

std::string LifeText(int minutes) {
    // The time text is asked for in seconds: 30 minutes are passed as 1800.
    return TimeController::GetPrettyTimeText(minutes * 60, false, false);
}

/// One good of the result, drawn as the shared reward tiles are (`RewardTile`), with its picture to be set.
Ui ResultTile(Handle<PictureWidget>& picture, Handle<LabelWidget>& amount) {
    // The coin and the empty text are placeholders; OnSpinEnd sets the real picture and amount
    // through the two handles.
    return RewardTile({Icon::Coin, ""}, TileSize, &amount, &picture);
}

/// The slice's face: its picture, with the amount below it towards the hub.
Ui SliceFace(int slice) {
    const WheelOfFortuneReward reward = Wheel().GetAppropriateWheelOfFortuneReward(slice);
    const char* picture = Icon::Coin;
    std::string amount;
    // The face shows one good, the first found in the order gold, infinite life, booster. A slice
    // that gave two would show just the first, although the result card can show them side by
    // side.
    if (reward.GoldRewardAmount > 0) {
        picture = reward.GoldRewardAmount >= 1000 ? Icon::ChestOrange : Icon::Coin;
        amount = fmt::format("{}", reward.GoldRewardAmount);
    } else if (reward.InfiniteLifeRewardMinutes > 0) {
        picture = Icon::HeartInfinite;
        amount = LifeText(reward.InfiniteLifeRewardMinutes);
    } else if (reward.PowerUpReward) {
        picture = BoosterImage(reward.PowerUpReward->powerUpType);
        amount = fmt::format("x{}", reward.PowerUpReward->powerUpAmount);
    }
    return Column({Picture(picture).Size(104), Label(amount, Theme::Small.Sized(42)).SingleLine()}).Gap(2).NoInput();
}

/// The painted disc: eight slices in two alternating hues and a gold rim with studs. Slice k is centred
/// 45 x (k - 1) degrees anticlockwise from the top.
class WheelDisc : public Widget {
public:
    void BuildLayout() override {
        // The angle comes from the same controller call that is handed to the spin controller, so
        // the faces and the stopping places agree.
        const float angle = Wheel().GetWheelOfFortuneRewardAnglePerItem();
        const float radius = WheelSize * 0.33f;
        for (int slice = 1; slice <= Slices; ++slice) {
            const float degrees = angle * static_cast<float>(slice - 1);
            // Angles are measured from the right, so 90 puts slice 1 at the top. Slice 3 is turned
            // by 90 degrees and ends up at 180, on the left, at a distance of 700 x 0.33 = 231.
            const float radians = (90 + degrees) * 3.14159265f / 180;
            auto* face = Add(SliceFace(slice).Named(fmt::format("slice{}", slice)));
            face->SetOffset(Vec2(std::cos(radians), std::sin(radians)) * radius);
            // Turning the face by its own angle keeps its lower edge, with the amount, towards the
            // hub.
            face->SetRotation(degrees);
        }
    }

    void Draw(Painter& painter) override {
        const float angle = 360.0f / Slices;
        const float outer = WheelSize / 2;
        painter.FillDisc(Vec2(0, -10), outer, Color::Hex(0x2B1466, 0.35f));
        painter.FillDisc(Vec2(0), outer, Color::Hex(0xD98E0B));
        painter.FillDisc(Vec2(0), outer - 8, Color::Hex(0xFFC21F));
        const float inner = outer - 34;
        // Four hues repeat around the wheel. Eight slices divide evenly by four, so the last slice
        // and the first differ as well; another slice count could put equal hues side by side.
        static constexpr Color hues[] = {Color::Hex(0x8343EC), Color::Hex(0xFF8AC8), Color::Hex(0x1F8BF0),
                                         Color::Hex(0xFFEE70)};
        for (int slice = 0; slice < Slices; ++slice) {
            // Counted from 0 here and from 1 in BuildLayout, but centred alike: index 2 has its
            // middle at 180 and spans 157.5 to 202.5 degrees, beneath the face of slice 3.
            const float middle = 90 + angle * static_cast<float>(slice);
            painter.FillSector(Vec2(0), inner, middle - angle / 2, middle + angle / 2, hues[slice % 4]);
        }
        // A second pass, because a sector painted later would cover half of the dividing line
        // before it.
        for (int slice = 0; slice < Slices; ++slice) {
            const float edge = (90 + angle * (static_cast<float>(slice) + 0.5f)) * 3.14159265f / 180;
            const Vec2 direction(std::cos(edge), std::sin(edge));
            painter.DrawLine(direction * 70.0f, direction * inner, 6, Color::Hex(0xFFFFFF, 0.85f));
            // The rim runs from 316 to 350, so a distance of 333 sets the studs in its middle:
            // larger ones at the edges between slices, smaller ones at the slices' centres.
            painter.FillDisc(direction * (outer - 17), 9, Color::White());
            const float middle = (90 + angle * static_cast<float>(slice)) * 3.14159265f / 180;
            painter.FillDisc(Vec2(std::cos(middle), std::sin(middle)) * (outer - 17), 6, Color::Hex(0xFFF3DA));
        }
        // Painted last: the hub's radius of 78 covers the inner ends of the lines, which begin at
        // 70.
        painter.FillDisc(Vec2(0), 78, Color::Hex(0xD98E0B));
        painter.FillDisc(Vec2(0), 66, Color::Hex(0xFFC21F));
        painter.FillDisc(Vec2(0, 8), 44, Color::Hex(0xFFEE70));
    }
};

/// The pointer above the wheel: a red drop hanging from its pin, tilted by the spin controller.
class WheelPointer : public Widget {
public:
    void Draw(Painter& painter) override {
        // The tip lies below the centre and so points down at the wheel; the shadow repeats the
        // same triangle 6 lower, painted first.
        const Vec2 tip(0, -62), left(-38, 18), right(38, 18);
        const Vec2 shadow[] = {tip + Vec2(0, -6), right + Vec2(0, -6), left + Vec2(0, -6)};
        painter.FillPolygon(shadow, Color::Hex(0x2B1466, 0.35f));
        const Vec2 body[] = {tip, right, left};
        painter.FillPolygon(body, Color::Hex(0xB01A33));
        const Vec2 face[] = {tip + Vec2(0, 10), right + Vec2(-8, -2), left + Vec2(8, -2)};
        painter.FillPolygon(face, Color::Hex(0xEC2F3F));
        painter.FillDisc(Vec2(0, 18), 30, Color::Hex(0xB01A33));
        painter.FillDisc(Vec2(0, 18), 22, Color::Hex(0xFF7A6E));
        painter.FillDisc(Vec2(0, 22), 9, Color::White());
    }
};

}  // namespace

void WheelOfFortunePopup::BuildLayout() {
    // Filled by Bind while the tree is built, and needed further down to attach the body and the
    // spin controller.
    Handle<Widget> disc, pointer, holder;
    const Ui wheel = Stack({View<WheelDisc>().Size(WheelSize, WheelSize).Bind(disc).Named("wheel"),
                            View<WheelPointer>().Size(90, 130).Pin(Anchor::Top).Bind(pointer).Named("pointer")})
                         .Size(WheelSize, WheelSize + 40)
                         .Bind(holder);

    // The result rises over the whole popup as every other reward does: a cream card on a dimmed screen.
    const UiList card = {
        Label("You won!", Theme::Strong).FontSize(64),
        Well({Stack({Rays(460).NoInput(), Row({ResultTile(_goldImage, _goldText).Bind(_goldPart),
                                               ResultTile(_lifeImage, _lifeText).Bind(_lifePart),
                                               ResultTile(_boosterImage, _boosterText).Bind(_boosterPart)})
                                              .Gap(36)
                                              .Bind(_rewardsGroup)})})
            .MinSize(620, 300),
        // The collect button grows in to the reward panels' rest scale, and its holder makes up for it.
        Stack({Button("Collect")
                   .Named("collect")
                   .Width(380)
                   .Shine()
                   .OnTap(this, &WheelOfFortunePopup::OnClaimButtonClicked)
                   .Bind(_claimButton)})
            .Scale(1 / EventRewardPanel::ClaimButtonRestScale),
    };
    // Covers the whole popup while shown, so the card lies over the wheel and its buttons.
    const Ui rewardPanel =
        Stack({Dimmer(Theme::Dim.WithAlpha(0.45f)).Cover(), Particles().Cover().NoInput().Bind(_particles),
               Card(card).Gap(24).Padding(40).Width(820).Pin(Anchor::Center)})
            .Fill()
            .Named("reward")
            .Bind(_rewardPanel);

    // The buttons share one place. ArrangeForSpin and OnSpinStart decide which of Spin, Spin Again
    // and Stop is shown, and the spinner appears over the faded Spin button during a claim.
    const Ui buttons =
        Stack({Button("Spin")
                   .Named("spin")
                   .Width(420)
                   .Shine()
                   .OnTap(this, &WheelOfFortunePopup::OnSpinButtonClicked)
                   .Bind(_spinButton),
               ButtonUi(View<RVButton>("Spin Again", Theme::Secondary).Named("videospin").Bind(_videoSpinButton).Get())
                   .Width(560),
               Button("Stop", Theme::Danger)
                   .Named("stop")
                   .Width(420)
                   .OnTap(this, &WheelOfFortunePopup::OnStopButtonClicked)
                   .Bind(_stopButton),
               Spinner().Size(90).Hidden().Bind(_preloader)})
            .Height(130);

    const auto skipIts = View<UseSkipItsButton>();
    // Uses the video button's handle, which was bound while the buttons were built above, so this
    // can't move ahead of them.
    skipIts->Setup(UseSkipItLocations::SpinWheel, {_videoSpinButton.Get(), &RVButton::SetUseSkipIts});
    // Designated initialisers must follow the order in which the struct declares its fields, so an
    // added setting goes in its declared place.
    _videoSpinButton->Setup(
        {.Placement = Placement,
         .FollowsPlacementRules = false,
         .CountsAfterSeconds = 20,
         .WaitsFromStart = false,
         .DimsIconWhileWaiting = true,
         .UseSkipIts = Controllers().SkipItsController->UsesSkipItsAt(UseSkipItLocations::SpinWheel),
         .SkipItNeedsAd = true,
         .SkipItSource = "wheel_of_fortune",
         .OnRVWatched = {this, &WheelOfFortunePopup::OnVideoWatched}});

    const UiList content = {
        Label("A free spin every day!"),
        Spacer(30),  // room for the pointer's pin, which stands above the wheel
        wheel,
        buttons,
        Ui(skipIts).Bind(_skipItsToggle),
    };
    Handle<DialogWidget> dialog;
    Add(Dialog("Lucky Spin", content)
            .Ribbon(Theme::Purple)
            .Gap(18)
            .OnClose(this, &WheelOfFortunePopup::OnCloseButtonClicked)
            .Bind(dialog));
    _closeButton = &dialog->CloseButton();
    // Added after the dialog, so that it is drawn over it, and hidden until a spin ends.
    Add(rewardPanel.Hidden());

    // The body turns on a node of its own beside the disc, which is drawn at the angle the spin controller gives it.
    Body2D& body = holder->GetNode().AddChild("wheel-body").Add<Body2D>(BodyKind2D::Kinematic);
    // The wheel should turn only as the spin controller drives it: gravity is off, and as a
    // trigger the shape doesn't push other bodies.
    body.SetGravityScale(0);
    body.AddShape({.kind = Shape2D::Kind::Circle, .size = Vec2(WheelSize), .isTrigger = true});
    _spin = &disc->GetNode().Add<WheelOfFortuneSpinController>(
        body, *disc, *pointer, Wheel().GetWheelOfFortuneRewardAnglePerItem(), WheelOfFortuneSpinController::Tuning{});
    _spin->OnSpinStart.Add(this, &WheelOfFortunePopup::OnSpinStart);
    _spin->OnSpinEnd.Add(this, &WheelOfFortunePopup::OnSpinEnd);
    // Comes last, since it reaches through the handles bound above and shows the free spin first.
    ArrangeForSpin(false);
}

// Brings the popup to its resting state for either round, from BuildLayout and again after the
// free prize is collected. It undoes what the last spin left: the hidden buttons, the locked close
// button and the grey Stop button.
void WheelOfFortunePopup::ArrangeForSpin(bool isVideoSpin) {
    _isVideoSpin = isVideoSpin;
    _rewardPanel->SetVisible(false);
    _spinButton->SetVisible(!isVideoSpin);
    _videoSpinButton->SetVisible(isVideoSpin);
    _stopButton->SetVisible(false);
    for (ButtonWidget* button : {_spinButton.Get(), _stopButton.Get(), _closeButton.Get()}) {
        if (button) button->SetInteractable(true);
    }
    _stopButton->SetSwatch(Theme::Danger);  // its active look
    // Also gives the Spin button its full opacity back and enables the collect button.
    SetPreloader(false);
    if (_closeButton) _closeButton->SetVisible(true);
    // The skip toggle belongs to the video spin, so the free round hides it whatever the skip
    // controller says.
    _skipItsToggle->SetVisible(isVideoSpin && Controllers().SkipItsController->GetShowSkipItsButton());
    if (isVideoSpin) _videoSpinButton->ArrangeAppropriateUI();
}

void WheelOfFortunePopup::SetPreloader(bool shown) {
    _preloader->SetVisible(shown);
    // The close button isn't in this list: the popup may be closed during a claim, and
    // OnClaimWheelOfFortune allows for that.
    for (ButtonWidget* button : {_claimButton.Get(), _spinButton.Get(), _stopButton.Get()}) {
        button->SetInteractable(!shown);
    }
    _spinButton->SetAlpha(shown ? 0.5f : 1);
}

void WheelOfFortunePopup::OnSpinButtonClicked() {
    // A tap during a spin or while the wheel is slowing down would draw a second slice over the
    // running one.
    if (_spin->IsSpinning() || _spin->IsStopping()) return;
    PlayClickButtonAudio();
    if (!Controllers().NetworkController->IsNetworkConnected()) {
        // The message has no owner because it is shown once this popup has gone, and its text is
        // chosen at that moment.
        ClosePopup(false, {Unowned, [] { Popups().ShowMessagePopup({.Message = ConnectionMessage()}); }});
        return;
    }
    SetPreloader(true);
    _earnedSlice = Wheel().GetRandomWheelOfFortuneRewardIndex();
    _earnedReward = Wheel().GetAppropriateWheelOfFortuneReward(_earnedSlice);
    // Raised before the request, so the listeners have heard of the start by the time an accepted
    // claim grants its reward.
    Args<WheelOfFortunePopupArgs>().OnClaimWheelOfFortuneRewardStart(_earnedReward);
    Wheel().ClaimWheelOfFortune(_earnedSlice, {this, &WheelOfFortunePopup::OnClaimWheelOfFortune});
}

void WheelOfFortunePopup::OnClaimWheelOfFortune(ReturnCodes code, const ClaimWheelOfFortuneResponseDTO&) {
    // The answer can come after the player has left the popup, so its state is read before any
    // widget is touched.
    const bool isClosed = IsClosed() || !IsActive();
    Controllers().SupportLogController->Log(
        fmt::format("Wheel Of Fortune Claim Response. Return Code: {} - Is Popup Closed: {}", ToString(code),
                    isClosed ? "True" : "False"),
        "WheelOfFortunePopup");
    // An accepted reward was granted by the controller before this call, so leaving here drops the
    // animation and not the prize.
    if (isClosed) return;
    SetPreloader(false);
    if (code == ReturnCodes::OK) {
        // A spin cut short by a killed game is paid now, on its own slice.
        _earnedSlice = Wheel().GetClaimedSlice();
        // Looked up again because the slice may have changed: if 6 was drawn but a lost claim on 4
        // was paid, the wheel must stop on 4 and the card must show the prize of 4.
        _earnedReward = Wheel().GetAppropriateWheelOfFortuneReward(_earnedSlice);
        _spin->SpinWheelOfFortune(_earnedSlice);
    } else {
        // Any other code means there is no prize to show, so the wheel stays still and the popup
        // goes.
        Close();
    }
}

void WheelOfFortunePopup::OnSpinStart() {
    // Closing is locked from the first turn until ArrangeForSpin unlocks it, so the result can't
    // be skipped past the success callback.
    if (_closeButton) _closeButton->SetInteractable(false);
    _spinButton->SetVisible(false);
    _videoSpinButton->SetVisible(false);
    _skipItsToggle->SetVisible(false);
    _stopButton->SetVisible(true);
    _stopButton->SetInteractable(true);
    // Repeats without end, so the tween is kept in _stopPulse for the Stop button to kill.
    _stopPulse = _stopButton->CaptionLabel().TweenScale(1.06f, 1).Ease(Ease::Linear).Yoyo(-1);
}

void WheelOfFortunePopup::OnStopButtonClicked() {
    // A second tap, or one after the wheel has come to rest, has nothing left to stop.
    if (!_spin->IsSpinning() || _spin->IsStopping()) return;
    PlayClickButtonAudio();
    _stopPulse.Kill(true);
    // The pulse may be cut while the caption is enlarged, so its scale is put back by hand.
    _stopButton->CaptionLabel().SetScale(1);
    _stopButton->SetInteractable(false);
    _stopButton->SetSwatch(Theme::Grey);
    _spin->StopWheelOfFortune();
}

// The reported slice goes to the log; the card is filled from _earnedReward, which was set before
// the wheel began to turn.
void WheelOfFortunePopup::OnSpinEnd(int slice) {
    Controllers().SupportLogController->Log(fmt::format("Wheel Of Fortune Spin End! Reward Index -> {}", slice),
                                            "WheelOfFortunePopup");
    _stopButton->SetVisible(false);
    // The card serves both spins, so the first round's goods are cleared before those of this one
    // are shown.
    for (Widget* part : {_goldPart.Get(), _lifePart.Get(), _boosterPart.Get()}) part->SetVisible(false);
    _rewardsGroup->SetVisible(false);
    _claimButton->SetVisible(false);
    // The collect tap of the round before left the button disabled.
    _claimButton->SetInteractable(true);
    _rewardsGroup->SetScale(1);
    if (_earnedReward.GoldRewardAmount > 0) {
        _goldPart->SetVisible(true);
        _goldImage->SetImage(GoldPicture(_earnedReward.GoldRewardAmount));
        _goldText->SetText(fmt::format("+{}", _earnedReward.GoldRewardAmount));
    }
    if (_earnedReward.InfiniteLifeRewardMinutes > 0) {
        _lifePart->SetVisible(true);
        _lifeImage->SetImage(LifePicture(true));
        _lifeText->SetText(LifeText(_earnedReward.InfiniteLifeRewardMinutes));
    }
    // An optional booster needs both tests: that there is one, and that its amount is above zero.
    if (_earnedReward.PowerUpReward && _earnedReward.PowerUpReward->powerUpAmount > 0) {
        _boosterPart->SetVisible(true);
        _boosterText->SetText(fmt::format("+{}", _earnedReward.PowerUpReward->powerUpAmount));
        _boosterImage->SetImage(BoosterImage(_earnedReward.PowerUpReward->powerUpType));
    }
    _rewardPanel->SetAlpha(0);
    _rewardPanel->SetVisible(true);
    // The panel fades in first; the burst, the goods and the collect button start when the fade
    // completes. Until then the button is hidden, so it can't be tapped early.
    _rewardPanel->TweenAlpha(1, 0.2f).Ease(Ease::InQuad).OnComplete(this, [this] {
        static_cast<ParticlesWidget&>(*_particles).Burst(Vec2(0), 30, 420);
        _rewardsGroup->SetVisible(true);
        _rewardsGroup->SetScale(0.01f);
        _rewardsGroup->TweenScale(1, 0.2f).Ease(Ease::OutBack);
        _claimButton->SetVisible(true);
        _claimButton->SetScale(0.01f);
        // Grows to the rest scale, which the holder's inverse scale cancels: at a rest scale of
        // 1.25 the holder has 0.8, and the button is seen at 1.
        _claimButton->TweenScale(EventRewardPanel::ClaimButtonRestScale, 0.2f).Ease(Ease::OutBack);
    });
}

void WheelOfFortunePopup::OnClaimButtonClicked() {
    PlayClickButtonAudio();
    // Disabled before the callback, so a double tap can't raise the success twice.
    _claimButton->SetInteractable(false);
    // The goods were granted when the spin was claimed; this tells the listeners that the player
    // has collected them.
    Args<WheelOfFortunePopupArgs>().OnClaimWheelOfFortuneRewardSuccess(_earnedReward);
    // The free round leads on to the video round, and the video round ends the popup.
    if (_isVideoSpin) {
        Close();
    } else {
        ArrangeForSpin(true);
    }
}

// The video (or a skip-it) paid: the second spin is granted at once, without the backend.
void WheelOfFortunePopup::OnVideoWatched() {
    if (IsClosed()) return;
    // Makes the next collect tap close the popup instead of offering another video.
    _isVideoSpin = true;
    _earnedSlice = Wheel().GetRandomWheelOfFortuneRewardIndex();
    _earnedReward = Wheel().GetAppropriateWheelOfFortuneReward(_earnedSlice);
    // Raised ahead of the grant below, in the same order as for the free spin, so that listeners
    // hear of the start before the goods arrive.
    Args<WheelOfFortunePopupArgs>().OnClaimWheelOfFortuneRewardStart(_earnedReward);
    Wheel().ClaimWheelOfFortuneReward(_earnedReward);
    _spin->SpinWheelOfFortune(_earnedSlice);
    // Gathers what this spin gave for the analytics event, starting from the same _earnedReward
    // that was granted.
    Product received;
    received.AddItemIfAny("infiniteLife", "life", _earnedReward.InfiniteLifeRewardMinutes);
    if (_earnedReward.GoldRewardAmount > 0)
        received.AddVirtualCurrency("gold", "currency", _earnedReward.GoldRewardAmount);
    // The booster must be tested before it is read: gold and life slices carry none.
    if (_earnedReward.PowerUpReward) {
        received.AddItemIfAny(std::string(ToString(_earnedReward.PowerUpReward->powerUpType)), "booster",
                              _earnedReward.PowerUpReward->powerUpAmount);
    }
    GetAnalyticsController()->RewardVideoCollect(
        Placement, Controllers().AdvertisementController()->LastLoadedRewardedVideoNetworkName, received);
}

void WheelOfFortunePopup::OnCloseButtonClicked() {
    // The button can still report a tap while the popup is closing or the button is inactive; such
    // a tap does nothing.
    if (IsClosed() || !_closeButton || !_closeButton->IsActive()) return;
    PlayClickButtonAudio();
    Close();
}

// The common way out for the close button, a refused claim and a collected video prize. It hands
// over the callback that lets the controller raise its close event.
void WheelOfFortunePopup::Close() {
    ClosePopup(true, Args().OnPopupClose);
}

void WheelOfFortunePopup::OnPopupHideStarted() {
    // Taken away as the hiding begins, so the dimmer and the card don't linger over a popup that
    // is leaving.
    _rewardPanel->SetVisible(false);
}

}  // namespace tandix
