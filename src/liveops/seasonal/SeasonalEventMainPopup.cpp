/*
 * Puts the event's main popup together: two tabs sharing one list area, the progress and booster
 * bars, the multiplier panel, and two hidden overlays for the promo and the stickers. ShowTab
 * empties the list area and builds the chosen list from current data, and the leaderboard is
 * scrolled to the player's tier a frame later. Trips to the store or from the promo to the bundle
 * close the popup and carry its arguments along, so that Reopen can bring it back if the event is
 * still active.
 */
#include "liveops/seasonal/SeasonalEventMainPopup.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "economy/store/StorePopupArgs.h"
#include "liveops/seasonal/SELeaderboardController.h"
#include "liveops/seasonal/SeasonalEventBoosterBar.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/seasonal/SeasonalEventIAPPanel.h"
#include "liveops/seasonal/SeasonalEventMenuPopupArgs.h"
#include "liveops/seasonal/SeasonalEventProgressPanel.h"
#include "liveops/seasonal/SeasonalEventRewardsPanel.h"
#include "liveops/seasonal/SeasonalRewardTiles.h"
#include "liveops/style/UIStyleController.h"
#include "platform/ui/Ui.h"
#include "player/network/wire/SeasonalEventProgressDTO.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr const char* Screen = "SeasonalEventMainPopup";
// Length of the unfolding; folding takes 0.7 of it, 0.21 seconds.
constexpr float PanelSeconds = 0.3f;

SeasonalEventController& Seasonal() {
    return *Controllers().SeasonalEventController;
}

/// Every sticker of the leaderboard, with the best share of players that wins it.
std::vector<std::pair<std::string, int>> LeaderboardStickers() {
    std::vector<std::pair<std::string, int>> stickers;
    const auto add = [&](const std::string& id, int percent) {
        // The first entry for a sticker wins, so the share is the best one as long as the tiers
        // come best first. A sticker found in the top 1% and again in the top 10% is listed once,
        // with 1.
        if (!id.empty() && std::ranges::find(stickers, id, &std::pair<std::string, int>::first) == stickers.end())
            stickers.emplace_back(id, percent);
    };
    for (const SELeaderboardTier& tier : Seasonal().GetLeaderboardTiers()) {
        // Both the displayed reward and the optional actual one are searched; an absent reward
        // becomes a null pointer and is skipped.
        for (const SeasonalEventReward* reward : {&tier.displayReward, tier.reward ? &*tier.reward : nullptr}) {
            if (!reward) continue;
            add(reward->StickerID, tier.topPercent);
            for (const SeasonalEventRewardBase& extra : reward->additionalRewards)
                add(extra.StickerID, tier.topPercent);
        }
    }
    return stickers;
}

/// A panel that unfolds over the popup, and folds away.
void Unfold(Widget& panel, bool shown) {
    // Ends a fold still in progress, whose completion would otherwise hide a panel that is being
    // opened again.
    panel.KillTweens();
    if (shown) {
        panel.SetVisible(true);
        panel.SetScale(0.01f);
        panel.TweenScale(1, PanelSeconds).Ease(Ease::OutBack);
    } else {
        // The panel is hidden when the tween completes, so the shrinking can be seen. It keeps the
        // small scale until the next unfolding sets it anew.
        panel.TweenScale(0.01f, PanelSeconds * 0.7f).Ease(Ease::InQuad).OnComplete(&panel, [&panel] {
            panel.SetVisible(false);
        });
    }
}

}  // namespace

// The sticker panel

void SeasonalEventStickerInfoPop::BuildLayout() {
    UiList slots;
    for (const auto& [id, percent] : LeaderboardStickers()) {
        const Image picture = StickerPicture(id);
        Handle<Widget> slot;
        slots.push_back(Column({Picture(picture).Size(170), Label(fmt::format("Top {}%", percent), Theme::Strong)})
                            .Gap(4)
                            .Hidden()
                            .Bind(slot));
        // Kept in the order of LeaderboardStickers, because ShowFilledSlots matches slots to
        // stickers by position.
        _slots.push_back(slot);
    }
    const Ui card = Dialog("Stickers",
                           {
                               Label("Finish high on the leaderboard to win these stickers for your profile!").Lines(3),
                               Well({Grid(3, slots).Gap(24)}),
                           })
                        .Ribbon(Theme::Purple)
                        .OnClose(this, &SeasonalEventStickerInfoPop::Hide)
                        .Named("seasonal-stickers");
    Add(Stack({Dimmer().OnTap(this, &SeasonalEventStickerInfoPop::Hide), card}).Cover());
}

void SeasonalEventStickerInfoPop::OnStart() {
    Run(ShowFilledSlots());
}

// A slot whose sticker has no picture stays out.
Task SeasonalEventStickerInfoPop::ShowFilledSlots() {
    co_await NextFrame();
    const std::vector<std::pair<std::string, int>> stickers = LeaderboardStickers();
    // The list is built a second time here, so both lengths bound the loop in case the tiers
    // changed since the layout.
    for (std::size_t i = 0; i < _slots.size() && i < stickers.size(); ++i) {
        if (_slots[i]) _slots[i]->SetVisible(ProfileStickerIndex::Shipped().Find(stickers[i].first) != nullptr);
    }
}

void SeasonalEventStickerInfoPop::ShowUp() {
    Unfold(*this, true);
}

void SeasonalEventStickerInfoPop::Hide() {
    Unfold(*this, false);
}

// The event popup

void SeasonalEventMainPopup::ArrangePopup() {
    SeasonalEventController& event = Seasonal();
    Handle<PictureWidget> backdrop;
    const Ui tabs = Row({Button("Rewards", Theme::Green)
                             .Named("tab-rewards")
                             .Bind(_rewardsTab)
                             .OnTap(Action{this, [this] { ShowTab(Tab::Rewards); }}),
                         Button("Leaderboard", Theme::Blue)
                             .Named("tab-leaderboard")
                             .Bind(_leaderboardTab)
                             .OnTap(Action{this, [this] { ShowTab(Tab::Leaderboard); }})})
                        .Gap(20);
    Handle<SeasonalEventIAPPanel> iap;
    const UiList content = {
        tabs,
        View<SeasonalEventProgressPanel>(true),
        Stack({Picture("🌲").Size(700).Alpha(0.35f).NoInput().Named("Backdrop").Bind(backdrop), Stack().Bind(_list)})
            .Size(880, 700),
        View<SeasonalEventBoosterBar>(this).Width(880),
        View<SeasonalEventIAPPanel>().Bind(iap),
    };
    Add(Dialog(event.GetEventTitle(), content)
            .Ribbon(SeasonalSwatch(event))
            .OnClose(this, &SeasonalEventMainPopup::OnCloseButtonClicked)
            .Named("seasonal-main"));

    // May be empty, in which case the promo shows the event's icon in its place.
    const std::string promoPicture = event.GetPromoContentGrpSprite();
    const Ui promo =
        Dialog(fmt::format("x{} Booster!", event.GetIAPMultiplier()),
               {
                   Stack({Rays(520).NoInput(), Prize(promoPicture.empty() ? event.GetEventIcon() : promoPicture, 220),
                          Picture(event.GetPromoIconSprite()).Size(110).At(Anchor::Center, 150, -90)})
                       .Height(330),
                   Label(fmt::format("Earn x{} {} in every level for hours with the event bundle!",
                                     event.GetIAPMultiplier(), event.GetMatchesName()))
                       .Lines(3),
                   Button("Check it out!", Theme::Pay)
                       .Shine()
                       .Named("check-it-out")
                       .OnTap(this, &SeasonalEventMainPopup::OnPromoCheckItOut),
               })
            .Ribbon(Theme::Orange)
            .OnClose(Action{this,
                            [this] {
                                PlayClickButtonAudio();
                                Unfold(*_promo, false);
                            }})
            .Named("seasonal-promo");
    // Both overlays start hidden and are added after the dialog they cover; ShowIapPromo and
    // ShowStickerPopup unfold them.
    Add(Stack({Dimmer(), promo}).Cover().Hidden().Bind(_promo));
    Add(View<SeasonalEventStickerInfoPop>().Cover().Hidden().Bind(_stickers));

    iap->Init({this, &SeasonalEventMainPopup::OnBuyMultiplier});
    // With the grand prize claimed the popup opens on the leaderboard. The call needs the list and
    // tab handles, so it comes after the dialog is built.
    ShowTab(event.IsGrandPrizeClaimed() ? Tab::Leaderboard : Tab::Rewards);
    GetNode().Add<UIStyleController>(Screen, EventProviderType::Holiday).SwappableImages = {backdrop};
}

void SeasonalEventMainPopup::ShowTab(Tab tab) {
    const bool leaderboard = tab == Tab::Leaderboard;
    // The old list goes before the new one is built, so the two tabs do not pile up in the shared
    // area.
    _list->Clear();
    _list->Add(leaderboard ? LeaderboardList() : Ui(View<SeasonalEventRewardsPanel>().Cover()));
    _rewardsTab->SetSwatch(leaderboard ? Theme::Grey : Theme::Green);
    _leaderboardTab->SetSwatch(leaderboard ? Theme::Blue : Theme::Grey);
}

// Best tier on top; the player's own tier carries the marker with the share shown.
Ui SeasonalEventMainPopup::LeaderboardList() {
    SELeaderboardController& board = *Controllers().SELeaderboardController;
    const int count = board.GetLeaderboardTiersCount();
    const int achieved = board.GetTierAchieved();
    const int percent = board.GetPercentToDisplay();
    UiList rows = {Label(fmt::format("Your score: {}", board.GetLeaderboardScore()), Theme::Heading.Sized(48))
                       .Named("seasonal-score")};
    // Tiers are numbered from 1, and a number without a tier is left out of the list.
    for (int t = 1; t <= count; ++t) {
        const SELeaderboardTier* tier = board.GetLeaderboardTier(t);
        if (!tier) continue;
        // Smaller shares are harder to reach: for a player shown at 12%, the top 10% tier is
        // locked and the top 25% tier is not.
        const bool locked = tier->topPercent < percent;
        const bool mine = achieved == t;
        const bool sticker = !tier->displayReward.StickerID.empty();
        const Ui fill = Stack(
            {ProgressBar(board.GetProgressInTier(t), Theme::Blue).Height(36).FillWidth(),
             mine ? Ui(Panel(Theme::Orange.Plate(30, 8), {Label(fmt::format("{}%", percent), Theme::Heading.Sized(38))})
                           .Padding({18, 2})
                           .Named("seasonal-you")
                           .At(Anchor::Center, 0, 0))
                  : Ui()});
        // Rows without a sticker get a spacer as wide as the button's minimum size, which keeps
        // the columns lined up.
        const Ui info = sticker ? Ui(Button("?", Theme::Purple)
                                         .Compact()
                                         .MinSize(110, 110)
                                         .Named("sticker-info")
                                         .OnTap(Action{this, [] { Popups().ShowSeasonalEventStickerInfoPopup(); }}))
                                : Ui(Spacer(110));
        // The player's own tier is yellow even when it counts as locked, since that test comes
        // first.
        rows.push_back(
            Card(mine     ? Theme::Yellow
                 : locked ? Theme::Grey
                          : Theme::Cream,
                 {Row({locked ? Ui(Picture("🔒").Size(46)) : Ui(Spacer(46)),
                       Label(fmt::format("{}%", tier->topPercent), Theme::Heading.Sized(38)).SingleLine()})
                      .Gap(4)
                      .Width(160),
                  fill.Grow(), SeasonalRewardRow(SeasonalRewardEntries(tier->displayReward), 84, 3).Width(280), info})
                .Horizontal()
                .Gap(12)
                .FillWidth());
    }
    // Turns the tier into a list position, 1 at the top and 0 at the bottom. With 5 tiers, tier 2
    // gives 3 / 4 = 0.75 and tier 5 gives 0. A player without a tier starts at the top, and the
    // check on `count` keeps a single tier from dividing by zero.
    const float top = achieved == 1 ? 1.0f
                      : count > 1 && achieved > 0
                          ? std::clamp(static_cast<float>(count - achieved) / static_cast<float>(count - 1), 0.0f, 1.0f)
                          : 1.0f;
    // Started before the scroll view below exists, which works because the task waits a frame
    // before it uses _scroll.
    Run(ScrollListTo(top));
    return Scroll(rows).Gap(10).Cover().Named("seasonal-leaderboard").Bind(_scroll);
}

// `fromBottom` 1 is the top of the list; the length is known once the list is laid out.
Task SeasonalEventMainPopup::ScrollListTo(float fromBottom) {
    co_await NextFrame();
    // The offset counts from the top, so the value is reversed: 0.75 with a maximum of 800 scrolls
    // to 200. The handle is checked because the tab may have changed during the wait.
    if (_scroll) _scroll->ScrollTo((1.0 - fromBottom) * _scroll->MaxScrollPosition());
}

void SeasonalEventMainPopup::OnBuyMultiplier() {
    // The bundle offer is requested from the closing callback, which captures nothing and so does
    // not need this popup to exist.
    ClosePopup(true, {Unowned, [] { Controllers().SeasonalEventController->TryShowIAPMultiplierPopup(true); }});
}

void SeasonalEventMainPopup::ShowStickerPopup() {
    if (_stickers) _stickers->ShowUp();
}

void SeasonalEventMainPopup::ShowIapPromo() {
    if (_promo) Unfold(*_promo, true);
}

void SeasonalEventMainPopup::OnBoosterMultiplierUpdated() {
    // Calls a temporary copy, so the callback stays alive even if it closes this popup and its
    // arguments go.
    Action(Args<SeasonalEventMainPopupArgs>().OnBoosterMultiplierUpdated)();
}

void SeasonalEventMainPopup::OnPromoCheckItOut() {
    PlayClickButtonAudio();
    PopupArgs offer;
    // Holds on to the arguments rather than the popup, which is gone by the time the offer closes.
    offer.OnPopupClose = {Unowned, [args = PropertyArgs] { Reopen(args); }};
    ClosePopup(true, {Unowned, [offer] { Popups().ShowSeasonalEventIAPOfferPopup(offer); }});
}

// Makes the same round trip as the promo, with the store in place of the bundle offer.
void SeasonalEventMainPopup::CloseForStore() {
    StorePopupArgs store{.ShowStoreLocation = ShowStoreLocations::MainMenu};
    store.OnPopupClose = {Unowned, [args = PropertyArgs] { Reopen(args); }};
    ClosePopup(false, {Unowned, [store] { Popups().ShowStorePopup(store); }});
}

void SeasonalEventMainPopup::Reopen(std::shared_ptr<PopupArgs> args) {
    // The event may have ended while the player was in the store or the offer; then nothing is
    // reopened.
    if (!Controllers().SeasonalEventController->IsEventActive()) return;
    // The cast is unchecked, so the arguments must be those of this popup. Working on a copy
    // leaves the shared original as it was.
    SeasonalEventMainPopupArgs again = static_cast<SeasonalEventMainPopupArgs&>(*args);
    // Cleared so that the opening callback does not run again on a return.
    again.OnPopupOpen = nullptr;
    Popups().ShowSeasonalEventMainPopup(std::move(again));
}

}  // namespace tandix
