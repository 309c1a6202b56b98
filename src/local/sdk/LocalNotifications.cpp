/*
 * Shows scheduled notifications as a banner inside the game. Whenever the application gains focus,
 * the due ones leave the schedule and the latest of them is shown, provided permission was
 * requested at some time. The banner slides in, waits and leaves; a tap records the notification
 * and removes it early.
 */
#include "local/sdk/LocalNotifications.h"

#include "local/sdk/StandInPictures.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/WallClock.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

constexpr const char* PermissionKey = "local_notifications_allowed";
constexpr float BannerSeconds = 4;
constexpr float SlideSeconds = 0.3f;
constexpr float AboveScreen = 420;

}  // namespace

void LocalNotifications::Initialize(const NotificationChannel&) {
    Application::OnFocus().Add(this, [this](bool hasFocus) {
        if (hasFocus) DeliverDue();
    });
}

void LocalNotifications::CancelAll() {
    _scheduled.clear();
    HideBanner();
}

void LocalNotifications::RequestPermission(Callback<bool> onAnswered) {
    // Permission is granted without asking. DeliverDue looks only for the key's presence, so its
    // value does not matter.
    Prefs::SetInt(PermissionKey, 1);
    AfterFrames(1, [onAnswered] { onAnswered(true); });
}

void LocalNotifications::DeliverDue() {
    std::optional<Notification> latest;
    // Removes everything due while picking the latest. With fire times 100, 200 and 300 at time
    // 250, the first two go, 200 is shown and 300 stays.
    std::erase_if(_scheduled, [&](const auto& entry) {
        const Notification& notification = entry.second;
        if (notification.fireTime > WallClock::Now()) return false;
        if (!latest || notification.fireTime > latest->fireTime) latest = notification;
        return true;
    });
    // Without permission the due notifications are gone all the same and are not shown later.
    if (latest && Prefs::HasKey(PermissionKey)) ShowBanner(*latest);
}

void LocalNotifications::ShowBanner(const Notification& notification) {
    HideBanner();
    // Captures a copy, since the reference points to a local of DeliverDue that is gone by the
    // time of a tap.
    const auto onTap = [this, notification] {
        _tapped = notification;
        HideBanner();
    };
    const Ui texts = Column({
                                Label(notification.title, Theme::Strong).FontSize(44).AlignLeft().SingleLine(),
                                Label(notification.text).FontSize(38).AlignLeft().Lines(2),
                            })
                         .AlignItems(Align::Start)
                         .Gap(4)
                         .Grow();
    const Ui content =
        Panel(Theme::BubblePanel, {Picture(StandInPicture::AppIcon).Size(130), texts}).Horizontal().Gap(28).Width(1000);

    Canvas* canvas = Canvas::Create(Scenes::PersistentRoot(), CanvasLayer::System, "Notification");
    Widget* card = canvas->SafeArea().Add(
        Tappable(content).Named("notification").At(Anchor::Top, 0, -24).Offset(0, AboveScreen).OnTap(this, onTap));
    // The card starts 420 above its place, slides down in 0.3 seconds, stays for 4 and slides
    // back, so an untouched banner is removed after about 4.6 seconds.
    card->NewSequence()
        .Append(card->GetNode().TweenLocalMoveY(0, SlideSeconds))
        .AppendInterval(BannerSeconds)
        .Append(card->GetNode().TweenLocalMoveY(AboveScreen, SlideSeconds))
        .Unscaled()
        .OnComplete(this, &LocalNotifications::HideBanner);
    _banner = canvas;
}

void LocalNotifications::HideBanner() {
    // Reached from a tap, the end of the animation, CancelAll and each new banner, so there may be
    // none to remove.
    if (_banner) _banner->Remove();
}

}  // namespace tandix
