#pragma once

#include <vector>

#include "core/log/ZundLogController.h"
#include "economy/skins/SkinConfig.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Widget.h"

namespace tandix {

class ButtonWidget;
class Camera;
class GoldBarUI;
class LabelWidget;
class PagerWidget;
class RVButton;
class SkinBinder;
class SkinGroupUI;
class SkinItemUI;

/// The full-screen panel where hammer skins are looked at, equipped and unlocked for gold. It starts hidden.
class SkinUI : public Widget {
public:
    /// `gameCamera` rests while the screen covers it.
    explicit SkinUI(Handle<Camera> gameCamera) : _gameCamera(std::move(gameCamera)) {}

    void ShowSkinUI();
    void HideSkinUI() { SetSkinUIStatus(false); }
    void SetSkinUIStatus(bool isShown);
    /// The earn button as it is before any video: its gain, and ready.
    void ResetUI();
    /// Shows that skin in the preview, playing its preview animation.
    void SkinItemEquipped(const SkinConfig& skin);
    void UnselectAllSkinBorderImages();

    /// That of the equipped skin.
    static int GetCurrentPageIndex();
    /// In gold, when `ownedCount` skins of that rarity are owned.
    static int CalculateAppropriateDiamondCost(const SkinRarityConfig& rarity, int ownedCount);

private:
    void BuildLayout() override;
    class Ui BuildPreview();
    class Ui BuildPages();
    class Ui BuildButtons();
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    SkinGroupUI& CurrentGroup() const;
    int CurrentPrice() const;
    void ArrangeAppropriateGroupUI();
    void ArrangeAppropriateHeaderUI(SkinRarityTypes rarity);
    void ArrangeAppropriateUnlockSkinUI(int price, int availableCount);
    void OnSelectionPageChanged(int index);
    void TurnPage(int by);

    void OnUnlockSkinButtonClicked();
    void UnlockSkin(SkinRarityTypes rarity);
    void OnSkinDrawn(SkinTypes skin, int price);
    Ui BuildVideoButton();
    void OnGoldEarned();
    void OnCloseButtonClicked();

    Handle<Camera> _gameCamera;
    std::vector<Handle<SkinGroupUI>> _skinGroupUIList;
    std::vector<Handle<SkinItemUI>> _skinItemUIList;  // of every page
    Handle<PagerWidget> _hammerHorizontalScrollSnap;
    Handle<SkinBinder> _skinBinderPreview;
    Handle<GoldBarUI> _goldBarUI;
    Handle<LabelWidget> _skinRarityText, _unlockSkinAmountText;
    Handle<ButtonWidget> _unlockSkinButton, _previousButton, _nextButton;
    Handle<RVButton> _earnCurrencyButton;
    int _currentPageIndex = -1;
    bool _unlockSkinInProgress = false;
    ZundLogController _logController{ZundLogLevels::Log, "SkinUI"};
};

}  // namespace tandix
