#pragma once

#include <string>

#include "ui/widgets/CoinFlight.h"

namespace tandix {

class LabelWidget;

/// A counter of a currency, into which gains fly. A screen that grants some freezes the bar, grants, and then starts
/// the fly-in, which unfreezes it.
class CurrencyBar : public Widget {
public:
    bool IsFrozen() const { return _frozen; }
    int ShownAmount() const { return _shown; }
    /// Unfreezes it and shows the balance, for a grant that did not come. A fly-in under way does so by itself.
    void Release();

protected:
    static constexpr int MostCoins = 5;

    /// The icon, the capsule with the count, and a plus if it can be tapped.
    void BuildBar(const char* icon, Action onTap = {}, const std::string& buttonName = {});
    virtual int Balance() const = 0;
    void SetFrozen(bool frozen) { _frozen = frozen; }
    /// Shows the balance unless the bar is frozen.
    void Redraw();
    void Show(int amount);
    /// For an amount that was already added. Below 1 it only unfreezes the bar (coins still in the air go on landing),
    /// and `onComplete` is not called.
    void Collect(int amount, bool showAmountText, Vec2 startPosition, Action onComplete);
    /// For a bar that follows the balance by itself. A video's reward flies in once the video has gone.
    void OnBalanceChanged(int change);

    CoinFlight::Plan _coins;  // how they look and sound
    Handle<CoinFlight> _flight;
    // Off: a fly-in starts beside one under way, which lands as it would have, rather than ending it at once.
    bool _endsRunningFlight = true;
    float _amountRise = 50;
    bool _groupsDigits = false;  // "12,500"

private:
    Task CollectAfterVideo(int amount);

    Handle<Widget> _icon;
    Handle<LabelWidget> _count;
    int _shown = 0;
    bool _frozen = false;
};

}  // namespace tandix
