/*
 * Plays the opening chime once through the shared audio controller, without needing an instance of
 * its class.
 */
#include "ads/eye_break/EyeBreakSoundController.h"

#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"

namespace tandix {

void EyeBreakSoundController::PlayOpeningAudio() {
    Controllers().AudioController->PlaySoundOneShot(AudioController::EyeBreakOpening);
}

}  // namespace tandix
