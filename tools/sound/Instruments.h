#pragma once

#include <string_view>

#include "Track.h"

/// Single voices, peaking near full scale. Pitches are in hertz, and a voice has died away after `seconds`.
namespace tandix::synth {

/// The equal-tempered pitch of a note written like "A4" or "F#5".
double Pitch(std::string_view note);

using Instrument = Track (*)(double hertz, double seconds);

Track Marimba(double hertz, double seconds);
Track Bell(double hertz, double seconds);
Track Glass(double hertz, double seconds);
Track Wood(double hertz, double seconds);
Track Pluck(double hertz, double seconds);
Track Bass(double hertz, double seconds);
Track Horn(double hertz, double seconds);
Track Pad(double hertz, double seconds);

/// A quick glide that dies away: a bubble when it rises, a thud when it falls.
Track Blip(double fromHertz, double toHertz, double seconds);

/// A swelling glide with a wide vibrato.
Track Warble(double fromHertz, double toHertz, double seconds, double vibratoHertz);

/// A band of noise that swells and fades while its centre glides.
Track Swish(double fromHertz, double toHertz, double seconds);

/// A band of noise that starts at once and dies away.
Track Burst(double fromHertz, double toHertz, double seconds);

/// Plays space-separated notes one `step` apart, each ringing for `seconds`. A "-" is a rest.
Track Phrase(Instrument instrument, std::string_view notes, double step, double seconds);

}  // namespace tandix::synth
