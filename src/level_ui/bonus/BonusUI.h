#pragma once

#include <vector>

#include "platform/ui/Builder.h"

namespace tandix {

class BonusItemUI;
class ButtonWidget;
class LabelWidget;
class RVButton;
struct SkinConfig;

/// The hammer bonus: nine chests, one of which holds a hammer skin, and three hammers to smash them with.
/// A video buys three more.
class BonusUI : public Widget {
public:
    static constexpr int HammerCount = 3;

    void ShowBonusUI(Action onBonusUIClosed);
    void HideBonusUI();

    void SetCurrentSmashAmount(int amount);

    // What the chests report.
    void SkinBonusItemOpened(const SkinConfig& skinConfig);
    void DiamondBonusItemOpened(const SkinConfig& skinConfig, int diamondAmount);
    void GoldBonusItemOpened(int goldAmount);

private:
    void BuildScreen(const SkinConfig& skin);
    Ui BuildControls();
    void PlaceRewards(const SkinConfig& skin);
    void OnDisable() override;
    void OnBonusItemOpened();
    void SetChestsInteractable(bool interactable);
    void OfferMoreHammers();
    Task BonusCountdownLoop();
    void ShowDeclineButton(const char* caption);
    void OnHammerNoThanksButtonClicked();
    void Refill();

    int _currentSmashAmount = HammerCount;
    int _openedBonusItemAmount = 0;
    Action _bonusUIClosed;
    TaskHandle _bonusCountdownCoroutine;

    std::vector<Handle<BonusItemUI>> _bonusItemUIList;
    std::vector<Handle<Widget>> _hammerImageList;
    Handle<Widget> _skinPreview, _skinCheckbox, _bottomPanel;
    Handle<RVButton> _hammerGetMoreWithAdButton;
    Handle<ButtonWidget> _hammerNoThanksButton;
};

}  // namespace tandix
