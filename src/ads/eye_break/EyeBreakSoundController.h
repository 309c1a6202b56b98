#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class EyeBreakSoundController : public Component {
public:
    /// The chime with which the break screen opens.
    static void PlayOpeningAudio();
};

}  // namespace tandix
