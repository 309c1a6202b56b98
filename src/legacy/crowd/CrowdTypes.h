/*
 * Byte-sized kinds of crowd members and of pickups; zero names no SupportTypes value.
 */
#pragma once

#include <cstdint>

namespace tandix {

enum class CrowdTypes : std::uint8_t { Leader = 0, Follower = 1, Vagabond = 2 };
enum class SupportTypes : std::uint8_t { Diamond = 1, Bonus = 2 };

}  // namespace tandix
