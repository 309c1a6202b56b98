#pragma once

#include <string>

#include "economy/rewards/ChestTypes.h"
#include "economy/rewards/ItemRewards.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Image.h"
#include "ui/chest/ChestColor.h"

namespace tandix {

class ButtonWidget;
class ChestColorController;
class LabelWidget;
class RVButton;
class UseSkipItsButton;

/// A chest that the player opens. Each video watched adds a fixed bundle to what came out of it. It grants nothing
/// itself: claiming hands the rewards to its owner.
class ChestRewardPanel : public Widget {
public:
    using ClaimCallback = Callback<const ItemRewards& /*total*/, const ItemRewards& /*extras*/>;

    /// Shows the closed chest. `onClaimReward` is called at most once.
    void Setup(ChestTypes chestType, const ItemRewards& chestReward, const ItemRewards& rvReward, int rvLimit,
               ChestColor color, ClaimCallback onClaimReward);

private:
    void BuildLayout() override;
    Ui BuildVideoGroup();
    void SetUpVideoButton();
    void OnClaimClicked();
    Task WaitForOpening();
    /// The closed chest, or what came out of it with the videos still to watch.
    void ArrangeAppropriateUI();
    void ShowRewards();
    void AddSlot(Widget& row, Image picture, int amount, int amountBefore, float size);
    void OnVideoWatched();

    ChestTypes _chestType{};
    std::string _context;  // the video placement
    ItemRewards _totalRewards, _oldTotalRewards, _additionalRewards, _rvReward;
    int _rvLimit = 0;
    int _rvsWatched = 0;
    bool _isChestOpened = false;
    bool _isJustOpened = false;
    ClaimCallback _onClaimReward;

    Handle<ChestColorController> _chest;
    Handle<LabelWidget> _videosLeft;
    Handle<ButtonWidget> _claimButton, _continueButton;
    Handle<RVButton> _rvButton;
    Handle<UseSkipItsButton> _useSkipItsButton;
    Handle<Widget> _rewards, _rvRoot;
};

}  // namespace tandix
