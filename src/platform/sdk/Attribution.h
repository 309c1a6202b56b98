#pragma once

#include "platform/runtime/Callback.h"
#include "platform/sdk/AttributionRecords.h"

namespace tandix {

struct AttributionConfig {
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Info, Error, Suppress };

    std::string appToken;
    Environment environment = Environment::Production;
    LogLevel logLevel = LogLevel::Info;
    bool allowSuppressLogLevel = false;
    bool delayFirstSession = false;  // until EndFirstSessionDelay
    std::string externalDeviceId;
    Callback<const InstallAttribution&> onAttributionChanged;
};

/// What one impression earned.
struct AttributionAdRevenue {
    std::string source;  // the mediation platform
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};

/// Tells which campaign an install came from, and counts events for it. Every callback comes in a later frame.
class Attribution {
public:
    using TextCallback = Callback<const std::string&>;

    virtual ~Attribution() = default;

    virtual void Start(AttributionConfig config) = 0;
    /// May come before `Start`.
    virtual void EndFirstSessionDelay() = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& impression) = 0;

    /// Nothing while the install has not been attributed.
    virtual void GetAttribution(Callback<const std::optional<InstallAttribution>&> onComplete) = 0;
    virtual void GetSdkVersion(TextCallback onComplete) = 0;
    virtual void GetIdfa(TextCallback onComplete) = 0;
    virtual void GetGoogleAdId(TextCallback onComplete) = 0;
    /// The service's own id of this device.
    virtual void GetAdid(TextCallback onComplete) = 0;
};

}  // namespace tandix
