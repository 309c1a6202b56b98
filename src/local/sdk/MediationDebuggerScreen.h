#pragma once

#include <string>
#include <vector>

namespace tandix {

struct MediationDebuggerRow {
    std::string format;  // "INTER", "REWARDED"...
    std::string adUnitId;
    std::string creative;  // empty when it has none to tell
};

/// What the mediation's debugger screen tells a tester.
struct MediationDebuggerState {
    bool isInitialized = false;
    bool isOnline = false;
    std::string fault;  // how it is told to fail, "None" when it is not
    std::string countryCode;
    std::vector<MediationDebuggerRow> loaded;
};

/// Stands in for the ad SDK's own debugger screen: the state of the one network the mediation has, and the ads it
/// holds loaded. It closes with its close button or the back key.
void ShowMediationDebuggerScreen(const MediationDebuggerState& state);

}  // namespace tandix
