#pragma once

#include "platform/json/Json.h"
#include "platform/runtime/Component.h"

namespace tandix {

/// The stored record of the device's preferences. (`Settings` is the game's own settings store.)
struct StoredSettings {
    bool IsAudioMuted = false;

    void Fields(json::Fields& f) { f("IsAudioMuted", IsAudioMuted); }
};

/// The preferences that belong to the device rather than to the player: the sound switch.
class SettingsController : public Component {
public:
    bool IsAudioMuted() const { return _settings.IsAudioMuted; }
    /// Flips the switch.
    void MuteAudio();

    void GetSettingsFromLocalData();
    void InitSettings();
    /// `forceSave` also flushes the key-value store.
    void SaveSettings(bool forceSave);

private:
    void OnStart() override;

    StoredSettings _settings;
};

}  // namespace tandix
