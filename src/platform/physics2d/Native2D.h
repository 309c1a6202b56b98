#pragma once

// Only for the .cpp files of physics2d, which see Box2D.

#include "platform/physics2d/Physics2D.h"

class b2World;

namespace tandix {

b2World& NativeWorld(Physics2D::World& world);
void ListBody(Physics2D::World& world, Body2D* body, bool listed);

}  // namespace tandix
