#pragma once

#include "analytics/privacy/PrivacyPolicyUpdateConfig.h"
#include "analytics/publisher/WexaModule.h"
#include "platform/runtime/Event.h"

namespace tandix {

class PrivacyPolicyUpdateUI;
template <class T>
struct GlobalSetting;

/// The core module that tells players from before a change of the privacy policy about it, once per policy.
class PrivacyPolicyUpdateManager : public Object, public IWexaModule {
public:
    static PrivacyPolicyUpdateManager& Instance();

    Event<> OnPrivacyPolicyShown;
    Event<> OnPrivacyPolicyDismissed;

    /// Without this, a player counts as returning when the game has been updated since its install.
    void SetReturningUser(bool isReturningUser);

    int Priority() const override { return 2; }
    Task Initialize() override;

    /// Whether or not it is due. Does nothing while a notice is on screen.
    void ShowNotice();

private:
    bool MayConsiderNotice() const;
    void SaveAdSdkInitialization();
    void TryShowNotice();
    void OnConfigRead(const GlobalSetting<PrivacyPolicyUpdateConfig>& setting);
    bool ShouldShowNotice() const;
    bool IsDue(const DateTime& start) const;
    void Dismiss();

    Handle<PrivacyPolicyUpdateUI> _notice;
    std::optional<PrivacyPolicyUpdateConfig> _config;
    std::optional<bool> _isReturningUser;
};

}  // namespace tandix
