#pragma once

#include "economy/store/StoreHost.h"
#include "platform/ui/Widget.h"

namespace tandix {

class CountdownLabel;

/// The store's free gold: a claim button, or the time until there is more.
class FreeGoldTile : public Widget {
public:
    explicit FreeGoldTile(StoreHost& host) : _host(host) {}

    /// A player's very first visit to the menu goes without badges.
    static bool IsFreeGoldWarningRequired();
    void InitializeFreeGoldUI();
    void StopFreeGoldTimer();

private:
    void BuildLayout() override;
    void OnFreeGoldButtonClicked();
    void OnFreeGoldClaimComplete(bool success);

    StoreHost& _host;
    Handle<Widget> _freeGoldButton, _freeGoldClaimText, _freeGoldWarning;
    Handle<CountdownLabel> _freeGoldTimeText;
};

}  // namespace tandix
