#pragma once

#include <optional>
#include <string>

#include "economy/rewards/ItemRewards.h"
#include "platform/ui/Widget.h"
#include "ui/chest/ChestColor.h"

namespace tandix {

class Animator;
class ButtonWidget;
class LabelWidget;
class PictureWidget;
class ProgressBarWidget;

/// A quest's chest on the menu's home page: its progress while the chest waits, and a pulsing open chest once it is
/// ready. What the chest pays flies into the menu's counters when its popup closes.
class QuestButtonUI : public Widget {
public:
    /// The animator state of the pulse, kept in step with the Play button's heartbeat.
    static constexpr const char* PulseState = "QuestButtonAnim";

    QuestButtonUI(std::string name, std::string caption, ChestColor color);

    virtual void Arrange() = 0;
    /// The chest can be opened; a tap opens its popup.
    bool IsReady() const { return _isReady; }

protected:
    void BuildLayout() override;
    virtual void OnClaimRewardButtonClicked() = 0;

    /// The progress shown while the chest waits.
    void ShowProgress(float fill, const std::string& text);
    /// The open chest, pulsing, and taps.
    void ShowReady();

    /// Freezes the counters that the reward will fly into.
    void OnChestOpen(const ItemRewards& reward);
    /// Arranges the button again and plays the fly-ins of the reward, if one was paid.
    void OnPopupClose();

    Handle<ProgressBarWidget> _progressImage;
    Handle<Widget> _starItemParent;

private:
    void SetPulsing(bool on);

    std::string _name, _caption;
    ChestColor _color;
    std::optional<ItemRewards> _claimedChestReward;
    bool _isReady = false;
    Handle<ButtonWidget> _claimButton;
    Handle<PictureWidget> _background;
    Handle<Widget> _waitStateView, _openStateView;
    Handle<Animator> _animator;
};

}  // namespace tandix
