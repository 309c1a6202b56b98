#pragma once

#include <vector>

#include "Track.h"

namespace tandix::synth {

struct Clip {
    const char* name;  // one of Sounds
    Track track;
};

/// Every sound but the music, balanced and ready to save. All are in C major, like the music.
std::vector<Clip> Effects();

}  // namespace tandix::synth
