#pragma once

#include "platform/ui/Builder.h"

namespace tandix {

class BonusUI;
class ParticlesWidget;
struct SkinConfig;

/// One chest of the bonus screen. Each `Initialize` fills it anew and lets it appear after `delay` seconds.
class BonusItemUI : public Widget {
public:
    explicit BonusItemUI(BonusUI& bonusUI) : _bonusUI(bonusUI) {}

    void InitializeSkinBonusItem(const SkinConfig& bonusSkinConfig, float delay);
    /// Holds that share of the diamonds that the skin takes.
    void InitializeDiamondBonusItem(const SkinConfig& bonusSkinConfig, int bonusDiamondPercent, float delay);
    void InitializeGoldBonusItem(int bonusGoldAmount, float delay);
    /// An open chest never takes taps.
    void SetBonusItemButtonInteractableStatus(bool interactable) { SetInteractable(interactable && !_isOpened); }

private:
    void Initialize(const UiList& reward, Action onOpened, float delay);
    Task Appear(float delay);
    void OnBonusItemButtonClicked();

    BonusUI& _bonusUI;
    Handle<Widget> _chest, _reward;
    Handle<ParticlesWidget> _smash;
    Action _onOpened;
    bool _isOpened = false;
};

}  // namespace tandix
