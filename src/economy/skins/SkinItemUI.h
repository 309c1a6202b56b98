#pragma once

#include "economy/skins/SkinConfig.h"
#include "platform/ui/Widget.h"

namespace tandix {

/// One tile of the skin screen: a locked shadow, or an owned skin that a tap equips.
class SkinItemUI : public Widget {
public:
    explicit SkinItemUI(const SkinConfig& config) : _skinConfig(config) {}

    SkinTypes GetSkinType() const { return _skinConfig.SkinType; }
    void ArrangeAppropriateUI();
    void SelectSkinBorderImage() { _skinSelectBorderImage->SetVisible(true); }
    void UnselectSkinBorderImage() { _skinSelectBorderImage->SetVisible(false); }

private:
    void BuildLayout() override;
    void OnCreate() override;
    void OnEnable() override { ArrangeAppropriateUI(); }
    void OnSkinBought(SkinTypes skin);
    void OnSkinEquipped(SkinTypes previous, SkinTypes current);
    void OnSkinItemButtonClicked();

    const SkinConfig& _skinConfig;
    Handle<Widget> _skinButton, _skinImage, _lockedTile, _skinSelectBorderImage;
};

}  // namespace tandix
