#pragma once

#include "analytics/privacy/PrivacyPolicyUpdateConfig.h"
#include "platform/runtime/Component.h"

namespace tandix {

/// The notice, in the device's language, above whatever scene is open. It is no popup: it may come before the registry.
class PrivacyPolicyUpdateUI : public Component {
public:
    explicit PrivacyPolicyUpdateUI(PrivacyPolicyUpdateConfig config) : _config(std::move(config)) {}

    Event<> OnOkayButtonPressed;

private:
    void OnCreate() override;
    void OpenPolicy() const;

    PrivacyPolicyUpdateConfig _config;
};

}  // namespace tandix
