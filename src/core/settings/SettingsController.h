#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// The preferences that belong to the device rather than to the player: the sound switch.
class SettingsController : public Component {
public:
    bool IsAudioMuted() const { return _isAudioMuted; }
    /// Flips the switch.
    void MuteAudio();

    void GetSettingsFromLocalData();
    void InitSettings();
    /// `forceSave` also flushes the key-value store.
    void SaveSettings(bool forceSave);

private:
    void OnStart() override;

    bool _isAudioMuted = false;
};

}  // namespace tandix
