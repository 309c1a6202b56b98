#pragma once

#include <optional>

#include "economy/store/StoreHost.h"
#include "platform/ui/Builder.h"

namespace tandix {

class CountdownLabel;
class RVButton;

/// Gold for a rewarded video, a limited number of times a day.
class FreeGoldAdTile : public Widget {
public:
    static constexpr int GoldAmount = 10;

    FreeGoldAdTile(StoreHost& host, bool offersSkipIts) : _host(host), _offersSkipIts(offersSkipIts) {}

    void InitializeFreeGoldAdUI();
    void StopLimitTimer();

private:
    void BuildLayout() override;
    void OnStart() override { InitializeFreeGoldAdUI(); }
    void OnFreeGoldAdWatched();
    /// The countdown asks every frame, the ads facade is asked once a second of the server clock.
    int SecondsUntilMoreVideos();

    StoreHost& _host;
    bool _offersSkipIts;
    Handle<RVButton> _freeGoldAdButton;
    Handle<Widget> _limitReached;
    Handle<CountdownLabel> _freeGoldAdTimeText;
    std::optional<int> _askedAt;  // server UTC
    int _secondsUntilMoreVideos = 0;
};

/// Reports a watched video and adds its gold.
void GrantVideoGold(const std::string& placement, int gold);
/// The number of videos left today, on the corner of a tile.
Ui VideosLeftMarker();

}  // namespace tandix
