#pragma once

#include <cstdint>
#include <optional>

#include "platform/runtime/Component.h"

namespace tandix {

// Measures play time, in seconds of the server clock, and adds it to the record whenever the app loses focus.
class PlayTimeController : public Component {
public:
    // Since the app started or last regained focus.
    int GetCurrentSessionPlayTime() const;
    int GetCurrentTotalPlayTime() const;

private:
    void OnStart() override;
    void OnApplicationFocus(bool hasFocus) override;
    void StartSession();
    void OnTimeSynced();

    std::optional<int> _sessionStartTimestamp;  // none while the app is out of focus
    std::int64_t _sessionStartUptime = 0;       // milliseconds of the device's steady clock
};

}  // namespace tandix
