#pragma once

#include "platform/sdk/AdMediation.h"

namespace tandix {

/// Keeps one full-screen ad unit loaded, and tells whoever showed its ad how that ended.
class FullScreenAdSlot : public Object {
public:
    /// Begins to load. The mediation SDK must be initialised.
    FullScreenAdSlot(AdFormat format, std::string adUnitId);

    bool IsReady() const;
    bool TryShow(const std::string& placement, Action onRewarded, Action onClosed);

private:
    static constexpr float FirstRetryWait = 1;  // real seconds, doubled after each failure
    static constexpr float LongestRetryWait = 16;

    template <class... Details>
    void Listen(Event<const std::string&, Details...>& event, void (FullScreenAdSlot::*handler)());

    void Load();
    void OnLoaded();
    void OnLoadFailed();
    void OnRewardReceived();
    void OnHidden();
    void EndShow();

    AdFormat _format;
    std::string _adUnitId;
    float _retryWait = FirstRetryWait;
    bool _isShowing = false;
    Action _onRewarded;
    Action _onClosed;
};

}  // namespace tandix
