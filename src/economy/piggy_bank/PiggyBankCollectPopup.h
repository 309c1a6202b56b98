#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

class LabelWidget;
class ProgressBarWidget;

struct PiggyBankCollectPopupArgs : PopupArgs {};

/// Follows a won level. Opening it is what fills the piggy bank; it plays the coins dropping in, or bouncing off a
/// full bank, and closes by itself.
class PiggyBankCollectPopup : public Popup {
    void ArrangePopup() override;
    void OnStart() override;
    Task CollectGold();
    Task DenyGold();
    Widget& ThrowCoin();
    void OnCoinCollected(Widget& coin);
    void OnCoinDenied(Widget& coin);
    void Shake(bool withAmount);
    void ShowAmount(int gold);

    Handle<Widget> _pig, _growth, _coinLayer, _amount;
    Handle<LabelWidget> _totalCollectedGoldCountText;
    Handle<ProgressBarWidget> _meter;
    Tween _shake;
    int _piggyBankUnlockMaxGold = 0;
    int _currentPiggyBankCollectedGoldCount = 0;  // as shown
    int _coinsInFlight = 0;
};

}  // namespace tandix
