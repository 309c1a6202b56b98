#pragma once

#include "platform/runtime/Callback.h"
#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;

/// The bought multiplier on the event popup: a button that leads to the bundle while none runs, else the multiplier
/// in force with its time left.
class SeasonalEventIAPPanel : public Widget {
public:
    /// The buy button calls `onBuyButtonClicked`.
    void Init(Action onBuyButtonClicked) { _onBuyButtonClicked = std::move(onBuyButtonClicked); }

private:
    void BuildLayout() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBuyButtonClicked();
    void Arrange();
    void OnUpdateTimers(int);

    bool _isBoosterActive = false;  // the bought multiplier ran when the panel was last arranged
    Action _onBuyButtonClicked;
    Handle<Widget> _buyButton, _multiplierParent;
    Handle<LabelWidget> _multiplierText, _timeText;
};

}  // namespace tandix
