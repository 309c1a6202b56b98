#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tandix {

/// Texts that the attribution service hands on with an event, in order.
using CallbackValues = std::vector<std::pair<std::string, std::string>>;

/// What brought the player to the game. Any text may be empty.
struct InstallAttribution {
    std::string TrackerToken;
    std::string TrackerName;
    std::string Network;
    std::string Campaign;
    std::string Adgroup;
    std::string Creative;
    std::string ClickLabel;
    std::string CostType;
    std::optional<double> CostAmount;
    std::string CostCurrency;
    std::string FbInstallReferrer;
};

struct AttributionEvent {
    std::string token;
    CallbackValues callbackParameters = {};
    std::optional<double> revenue = {};
    std::string currency = {};  // of the revenue, ISO 4217
    std::string transactionId = {};
};

}  // namespace tandix
