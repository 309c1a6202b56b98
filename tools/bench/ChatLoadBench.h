#pragma once

#include "platform/json/Value.h"

namespace tandix {

/// The local backend's chat under load, over real sockets on loopback: 500 members in 50 teams each say a text every
/// two seconds or so, first alone and then beside 200 players who sync their record two or three times a second.
/// The acknowledgement times of both, and the syncs' answer times. The goals: acknowledgements p50 20 ms and p99
/// 250 ms, syncs p99 500 ms, every text answered and no socket dropped. Then one member floods the chat from four
/// sockets with texts at their longest, never waiting for an answer: the others' acknowledgement times meanwhile (goal:
/// p99 50 ms), and how many of the flood's texts were taken.
void MeasureChatLoad(json::Value& report);

}  // namespace tandix
