/*
 * Runs one ad unit through loading, showing and loading again, driven by the mediation SDK's
 * events. The constructor subscribes before its first Load, so no outcome is missed. A shown ad
 * ends in EndShow, which clears the callbacks and requests the next ad.
 */
#include "analytics/publisher/FullScreenAdSlot.h"

#include <algorithm>

#include "platform/runtime/Global.h"
#include "platform/runtime/Task.h"

namespace tandix {

template <class... Details>
void FullScreenAdSlot::Listen(Event<const std::string&, Details...>& event, void (FullScreenAdSlot::*handler)()) {
    event.Add(this, [this, handler](const std::string& adUnitId, Details...) {
        // The events are shared by a whole format, so those of other ad units are dropped here.
        if (adUnitId == _adUnitId) (this->*handler)();
    });
}

FullScreenAdSlot::FullScreenAdSlot(AdFormat format, std::string adUnitId)
    : _format(format), _adUnitId(std::move(adUnitId)) {
    AdEvents& events = Service<AdMediation>().Events(format);
    Listen(events.OnLoaded, &FullScreenAdSlot::OnLoaded);
    Listen(events.OnLoadFailed, &FullScreenAdSlot::OnLoadFailed);
    Listen(events.OnRewardReceived, &FullScreenAdSlot::OnRewardReceived);
    Listen(events.OnHidden, &FullScreenAdSlot::OnHidden);
    // A failed display goes straight to EndShow, which discards onClosed without calling it.
    Listen(events.OnDisplayFailed, &FullScreenAdSlot::EndShow);
    Load();
}

bool FullScreenAdSlot::IsReady() const {
    return !_isShowing && Service<AdMediation>().IsReady(_format, _adUnitId);
}

bool FullScreenAdSlot::TryShow(const std::string& placement, Action onRewarded, Action onClosed) {
    if (!IsReady()) return false;
    _isShowing = true;
    _onRewarded = std::move(onRewarded);
    _onClosed = std::move(onClosed);
    Service<AdMediation>().Show(_format, _adUnitId, placement);
    return true;
}

void FullScreenAdSlot::Load() {
    Service<AdMediation>().Load(_format, _adUnitId);
}

void FullScreenAdSlot::OnLoaded() {
    _retryWait = FirstRetryWait;
}

void FullScreenAdSlot::OnLoadFailed() {
    AfterReal(_retryWait, [this] { Load(); });
    // Successive failures wait 1, 2, 4, 8, 16 and then 16 seconds again, until a load succeeds.
    _retryWait = std::min(2 * _retryWait, LongestRetryWait);
}

void FullScreenAdSlot::OnRewardReceived() {
    // Emptied before the call, so one show grants its reward at most once.
    std::exchange(_onRewarded, {})();
}

void FullScreenAdSlot::OnHidden() {
    // Copied because EndShow clears the member; called last, so the callback finds the show
    // already over.
    const Action onClosed = _onClosed;
    EndShow();
    onClosed();
}

void FullScreenAdSlot::EndShow() {
    _isShowing = false;
    _onRewarded = {};
    _onClosed = {};
    Load();
}

}  // namespace tandix
