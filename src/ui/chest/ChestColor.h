/*
 * Lists the colours by which a chest's meshes are chosen.
 */
#pragma once

namespace tandix {

enum class ChestColor { RED, PURPLE, GREY, ORANGE, SKYBLUE, GREEN, OCEANBLUE };

}  // namespace tandix
