/*
 * Holds the settings record in memory, loads it at the start and writes it back after a change.
 * The audio controller gets the mute state from this record, both at the start and on a toggle.
 */
#include "core/settings/SettingsController.h"

#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"
#include "core/util/CryptoHelper.h"
#include "platform/json/Json.h"
#include "platform/storage/Prefs.h"

namespace tandix {
namespace {

constexpr const char* SettingsKey = "settings";
/// Its presence marks the record as plain JSON; older versions stored it enciphered.
constexpr const char* PlainMarkKey = "settings_hash";

}  // namespace

void SettingsController::OnStart() {
    GetSettingsFromLocalData();
    InitSettings();
}

void SettingsController::GetSettingsFromLocalData() {
    std::string text = Prefs::GetString(SettingsKey);
    // A record that can't be deciphered becomes empty text, and text that can't be read as
    // settings gives the defaults.
    if (!text.empty() && !Prefs::HasKey(PlainMarkKey)) text = CryptoHelper::Decrypt(text).value_or("");
    _settings = json::Read<StoredSettings>(text).value_or(StoredSettings());
}

void SettingsController::InitSettings() {
    Controllers().AudioController->SetAudioMuteStatus(_settings.IsAudioMuted);
}

// Flips the state, so a second call brings the sound back.
void SettingsController::MuteAudio() {
    _settings.IsAudioMuted = !_settings.IsAudioMuted;
    InitSettings();
    SaveSettings(false);
}

void SettingsController::SaveSettings(bool forceSave) {
    Prefs::SetString(SettingsKey, json::Write(_settings));
    // Without the mark the next start would try to decipher plain JSON. Its value is not read.
    Prefs::SetString(PlainMarkKey, "null");
    // Otherwise the record waits for a later flush, such as the one during a change of scene.
    if (forceSave) Prefs::Flush();
}

}  // namespace tandix
