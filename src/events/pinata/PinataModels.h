#pragma once

#include "platform/render/Camera.h"
#include "platform/runtime/Node.h"

namespace tandix {

/// The three pinatas of the party, as models of paper-fringed solids: a cupcake, a donkey and a star. Each is a
/// node whose children are the parts that fly apart when it breaks; its string loop is at (0, 0.5, 0), about a
/// unit below which it hangs.
namespace pinata_models {

inline constexpr int Count = 3;
/// The pinata hangs from this point of its body.
inline constexpr float LoopHeight = 0.5f;

Node& Build(Node& parent, int index);
/// Strings of paper flags and a few balloons behind the pinata, around the rope's top at the origin. The balloons
/// stand `spread` of their usual distance out to the sides.
Node& BuildPartyDecor(Node& parent, float spread = 1);
/// The party's sky behind the stage.
Backdrop PartyBackdrop();

}  // namespace pinata_models
}  // namespace tandix
