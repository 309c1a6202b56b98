#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/runtime/Callback.h"

namespace tandix {

/// A report ready to be executed, now or in a later run.
struct WebToAppRequest {
    std::string endpoint;
    std::string payload;
    std::string guid;
};

/// What the tracker compares with the browsers that visited the web game.
struct DeviceDescription {
    int screenWidth = 0;  // pixels
    int screenHeight = 0;
    std::string platform;
    std::string language;
    std::string userAgent;
    std::string operatingSystem;
    std::string timeZone;
    std::int64_t timestamp = 0;  // unix seconds
    int processorCount = 0;
    std::string orientation;
    float pixelRatio = 1;
    int touchCount = 0;
    bool touchSupported = false;
};

struct RegisterDeviceAnswer {
    bool matched = false;  // with a web visit
    bool isDeferredDeepLink = false;
    std::string deepLink;  // what follows the scheme and host
};

/// Follows players from the web version of a game into the app.
class WebToAppTracker {
public:
    enum class AdKind { Banner, Interstitial, RewardedVideo };
    using Parameters = std::map<std::string, std::string>;
    using Completion = Callback<bool /*success*/, const std::string& /*answer*/>;

    virtual ~WebToAppTracker() = default;

    virtual void Initialize(const std::string& gameId, const std::string& userId) = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    // These only build a request.
    virtual WebToAppRequest RegisterDevice(const DeviceDescription& device) const = 0;
    virtual WebToAppRequest RegisterInstall(const std::string& source, const Parameters& parameters) const = 0;
    virtual WebToAppRequest LevelCompleted(int levelId) const = 0;
    virtual WebToAppRequest AdRevenue(AdKind kind, double revenue, const std::string& networkName,
                                      const std::string& placement) const = 0;
    virtual WebToAppRequest Purchase(const std::string& productId, double amount, const std::string& currency,
                                     const std::string& transactionId) const = 0;

    // These complete in a later frame.
    virtual void Execute(const std::string& endpoint, const std::string& payload, Completion onComplete) = 0;
    virtual void ValidateDeeplink(const std::string& token, Completion onComplete) = 0;

    virtual RegisterDeviceAnswer ReadRegisterDeviceAnswer(const std::string& answer) const = 0;
};

}  // namespace tandix
