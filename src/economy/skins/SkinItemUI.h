#pragma once

#include "economy/skins/SkinConfig.h"
#include "platform/ui/Widget.h"

namespace tandix {

/// One tile of the skin screen: a lock, or an owned skin that a tap equips. It shows the catalogue's skin of its order.
class SkinItemUI : public Widget {
public:
    explicit SkinItemUI(int skinOrder);

    const int SkinOrder;

    SkinTypes GetSkinType() const { return _skinConfig.SkinType; }
    /// Reads whether its skin is owned and equipped, and shows it so.
    void InitializeSkinItemUI();
    void ArrangeAppropriateUI();
    void SelectSkinBorderImage() { _skinSelectBorderImage->SetVisible(true); }
    void UnselectSkinBorderImage() { _skinSelectBorderImage->SetVisible(false); }
    /// The skin's picture swells and settles, on real time.
    void ScaleSkinImage(Action onComplete = {});

private:
    void BuildLayout() override;
    // It follows purchases and the equipped skin while it shows.
    void OnEnable() override;
    void OnDisable() override;
    void ResetUI();
    void OnSkinBought(SkinTypes skin);
    void OnSkinEquipped(SkinTypes previous, SkinTypes current);
    void OnSkinItemButtonClicked();

    const SkinConfig& _skinConfig;
    bool _isSkinBought = false, _isSkinEquipped = false;
    Handle<Widget> _skinButton, _skinImage, _lockedTile, _skinSelectBorderImage;
};

}  // namespace tandix
