/*
 * Declares a tracker whose const methods only describe a report, while Execute and
 * ValidateDeeplink do the answering, through a callback. The only state is the pair of ids that go
 * into each request.
 */
#pragma once

#include "platform/json/Value.h"
#include "platform/sdk/WebToAppTracker.h"

namespace tandix {

/// Accepts every report into the `AnalyticsJournal` while the device is online. It finds a web visit for a new device
/// when the setting "localDeferredLink" holds one.
class LocalWebToAppTracker : public WebToAppTracker, public Object {
public:
    void Initialize(const std::string& gameId, const std::string& userId) override;
    // Affects requests built from now on; one already built keeps the former id in its payload.
    void SetUserId(const std::string& userId) override { _userId = userId; }

    WebToAppRequest RegisterDevice(const DeviceDescription& device) const override;
    WebToAppRequest RegisterInstall(const std::string& source, const Parameters& parameters) const override;
    WebToAppRequest LevelCompleted(int levelId) const override;
    WebToAppRequest AdRevenue(AdKind kind, double revenue, const std::string& networkName,
                              const std::string& placement) const override;
    WebToAppRequest Purchase(const std::string& productId, double amount, const std::string& currency,
                             const std::string& transactionId) const override;

    // The callback runs once per call, with false and an empty answer when the device is offline.
    void Execute(const std::string& endpoint, const std::string& payload, Completion onComplete) override;
    void ValidateDeeplink(const std::string& token, Completion onComplete) override;
    RegisterDeviceAnswer ReadRegisterDeviceAnswer(const std::string& answer) const override;

private:
    WebToAppRequest Request(const char* endpoint, std::initializer_list<json::Member> fields) const;

    // Both are empty until Initialize, and a request built before it carries them so.
    std::string _gameId;
    std::string _userId;
};

}  // namespace tandix
