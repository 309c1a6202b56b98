#pragma once

#include "platform/runtime/Task.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Widget.h"
#include "ui/popup/Popup.h"
#include "ui/popup/StickerInfoHost.h"

namespace tandix {

class ButtonWidget;
class LabelWidget;
class ScrollWidget;

/// The panel of the event popup that shows the stickers of the run's leaderboard, each with the share of players
/// that wins it. It unfolds over the popup and folds away with its close button.
class SeasonalEventStickerInfoPop : public Widget {
public:
    void ShowUp();
    void Hide();

private:
    void BuildLayout() override;
    void OnStart() override;
    Task ShowFilledSlots();

    std::vector<Handle<Widget>> _slots;
};

/// The event's own screen: its tiers of rewards or its leaderboard, the booster bar and the bought multiplier, with a
/// promotion of the multiplier bundle and the leaderboard's stickers unfolding over it.
class SeasonalEventMainPopup : public Popup, public StickerInfoHost {
public:
    enum class Tab { Rewards, Leaderboard };

    void ShowStickerPopup() override;
    void ShowIapPromo();
    /// The booster bar changed the multiplier in force.
    void OnBoosterMultiplierUpdated();
    /// Closes, keeping the backdrop, for the store; closing the store brings this popup back as it was opened.
    void CloseForStore();

protected:
    void ArrangePopup() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }

private:
    void ShowTab(Tab tab);
    Ui LeaderboardList();
    Task ScrollListTo(float fromBottom);
    void OnBuyMultiplier();
    void OnPromoCheckItOut();
    /// The popup queued again with the arguments it was opened with.
    static void Reopen(std::shared_ptr<PopupArgs> args);

    Handle<Widget> _list, _promo;
    Handle<ScrollWidget> _scroll;
    Handle<ButtonWidget> _rewardsTab, _leaderboardTab;
    Handle<SeasonalEventStickerInfoPop> _stickers;
};

}  // namespace tandix
