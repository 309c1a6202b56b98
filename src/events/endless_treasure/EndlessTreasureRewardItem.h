#pragma once

#include <array>
#include <string>

#include "economy/rewards/RewardRecords.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Styles.h"
#include "platform/ui/Widget.h"

namespace tandix {

class BuyButton;
class ButtonWidget;
class LabelWidget;
class PanelWidget;
class ParticlesWidget;
class PictureWidget;

/// One step of the endless treasure's column: what it gives, its price or "Free", and a lock while an earlier step is
/// still to be claimed. The popup moves the cards with their sequences; a card ends every one of them with itself.
class BaseEndlessTreasureRewardItem : public Widget {
public:
    static constexpr Vec2 CardSize{940, 540};
    static constexpr int BoosterSlots = 4;  // by PowerUpTypes - 1

    using ClickCallback = Callback<BaseEndlessTreasureRewardItem&>;

    int RewardIndex = 0;

    void InitializeEndlessTreasureRewardItem(int rewardIndex, const EndlessTreasureReward& endlessTreasureReward,
                                             const std::string& claimText, bool isLocked,
                                             ClickCallback onClaimEndlessTreasureRewardItemClicked,
                                             Vec2 anchoredPosition, float localScale, Color backgroundColor,
                                             Color rewardBackgroundColor);
    virtual void UpdateClaimText(const std::string& claimText);
    void UpdateClaimButton(bool interactableStatus);
    void UpdateColor(Color backgroundColor, Color rewardBackgroundColor);

    /// Each answers its sequence, which a caller may await.
    Sequence StartShowSequence(float delay, Action onShowSequenceComplete = {});
    Sequence StartHideSequence(float delay, Action onHideSequenceComplete = {});
    Sequence StartShiftSequence(Vec2 shiftAnchoredPosition, float delay, Action onShiftSequenceComplete = {});
    Sequence StartColorSequence(Color backgroundColor, Color rewardBackgroundColor, float delay,
                                Action onColorSequenceComplete = {});
    Sequence StartLockSequence(float delay, Action onPrepareForClaimSequence = {});
    Sequence StartSuccessSequence(float delay, Action onSuccessSequenceComplete = {});
    void StopShowSequence(bool completeSequence) { _showSequence.Kill(completeSequence); }
    void StopHideSequence(bool completeSequence) { _hideSequence.Kill(completeSequence); }
    void StopShiftSequence(bool completeSequence) { _shiftSequence.Kill(completeSequence); }
    void StopColorSequence(bool completeSequence) { _colorSequence.Kill(completeSequence); }
    void StopLockSequence(bool completeSequence) { _lockSequence.Kill(completeSequence); }
    void StopSuccessSequence(bool completeSequence) { _successSequence.Kill(completeSequence); }

    /// The claim button.
    void OnClaimEndlessTreasureRewardItemClicked();

    Color BackgroundColor() const { return _backgroundColor; }
    bool IsClaimInteractable() const { return _isClaimInteractable; }
    bool IsLocked() const;

protected:
    void BuildLayout() override;
    void OnDestroy() override { StopAllSequences(); }

    /// What fills the well beside the claim button. `slots` is the row of goods, which it must place.
    virtual Ui RewardArea(Ui slots);
    virtual const char* Description() const { return "Free Gift"; }
    /// The button beside the goods, bound to `button`; its taps reach `OnClaimEndlessTreasureRewardItemClicked`.
    virtual Ui ClaimButton(Handle<ButtonWidget>& button);

    virtual void InitializeVariables();
    virtual void ResetUI();
    virtual void ArrangeAppropriateUI(int rewardIndex, const std::string& claimText, bool isLocked);
    virtual void ArrangeRewardUI(const EndlessTreasureReward& endlessTreasureReward);
    virtual void StopAllSequences();

private:
    Ui Slot(const char* picture, Handle<Widget>& slot, Handle<LabelWidget>& text);
    void ApplyColors();

    Handle<Widget> _cardRoot, _goldSlot, _lifeSlot;
    std::array<Handle<Widget>, BoosterSlots> _boosterSlots;
    Handle<LabelWidget> _goldText, _lifeText, _claimText, _descriptionText, _stepText;
    std::array<Handle<LabelWidget>, BoosterSlots> _boosterTexts;
    Handle<PanelWidget> _background, _rewardBackground;
    Handle<PictureWidget> _lockImage, _unlockImage, _tickBox;
    Handle<ButtonWidget> _claimButton;
    Handle<ParticlesWidget> _tickParticle, _lockParticle;
    Sequence _showSequence, _hideSequence, _lockSequence, _shiftSequence, _colorSequence, _successSequence;
    ClickCallback _onClicked;
    Color _backgroundColor{}, _rewardBackgroundColor{};
    bool _isClaimInteractable = false;
};

class BasicEndlessTreasureRewardItem : public BaseEndlessTreasureRewardItem {};

/// Sold in the store: its button is the game's buy button with the store's price; the popup buys it.
class InAppEndlessTreasureRewardItem : public BaseEndlessTreasureRewardItem {
public:
    /// The price, or, once the step is paid for and not yet counted, the text that says so.
    void UpdateClaimText(const std::string& claimText) override;

protected:
    const char* Description() const override { return "Special Offer"; }
    Ui ClaimButton(Handle<ButtonWidget>& button) override;
    void ArrangeAppropriateUI(int rewardIndex, const std::string& claimText, bool isLocked) override;

private:
    Handle<BuyButton> _buyButton;
};

/// Its goods stay inside the chest until the player peeks.
class ChestEndlessTreasureRewardItem : public BaseEndlessTreasureRewardItem {
public:
    /// The peek button.
    void OnOpenChestRewardContentButtonClicked();

protected:
    Ui RewardArea(Ui slots) override;
    const char* Description() const override { return "Treasure Chest"; }
    void ResetUI() override;
    void ArrangeAppropriateUI(int rewardIndex, const std::string& claimText, bool isLocked) override;

private:
    Handle<PictureWidget> _chestImage;
    Handle<Widget> _chestContent;
    Handle<ButtonWidget> _peekButton;
    Tween _peekTween;
};

}  // namespace tandix
