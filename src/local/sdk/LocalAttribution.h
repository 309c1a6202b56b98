/*
 * Declares the local attribution service, started with a config and then sent events and ad
 * revenue, together with a small reader for the app set id. Identifiers and the SDK version go
 * back through callbacks instead of return values. Beginning a session is a private step apart
 * from Start, and two flags, both false in a new object, keep state between calls.
 */
#pragma once

#include "platform/json/Value.h"
#include "platform/sdk/AppSetIdReader.h"
#include "platform/sdk/Attribution.h"

namespace tandix {

/// Attributes every run as the setting "localAttribution" says, soon after its session has begun.
class LocalAttribution : public Attribution, public Object {
public:
    LocalAttribution();

    void Start(AttributionConfig config) override;
    void EndFirstSessionDelay() override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& impression) override;

    void GetAttribution(Callback<const std::optional<InstallAttribution>&> onComplete) override;
    void GetSdkVersion(TextCallback onComplete) override;
    void GetIdfa(TextCallback onComplete) override;
    void GetGoogleAdId(TextCallback onComplete) override;
    void GetAdid(TextCallback onComplete) override;

    /// The app token of the last start.
    const std::string& AppToken() const { return _appToken; }

private:
    void BeginSession();
    void Answer(TextCallback onComplete, std::string text);
    std::string EventName(const std::string& token) const;

    json::Value _tokensByName;
    std::string _appToken;
    Callback<const InstallAttribution&> _onAttributionChanged;
    bool _isSessionWaiting = false;
    bool _hasDelayEnded = false;
};

// Unlike the identifier queries above, this one is synchronous: the caller has the id as soon as
// the call returns.
class LocalAppSetIdReader : public AppSetIdReader {
public:
    std::string GetAppSetId() override;
};

}  // namespace tandix
