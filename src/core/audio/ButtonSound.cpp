/*
 * Plays the click as a one-shot, so quick clicks overlap.
 */
#include "core/audio/ButtonSound.h"

#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"

namespace tandix {

void PlayButtonClick() {
    Controllers().AudioController->PlaySoundOneShot(AudioController::ButtonAudioClip);
}

}  // namespace tandix
