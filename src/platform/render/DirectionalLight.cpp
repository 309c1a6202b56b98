/*
 * Picks the first enabled light, or null, and starts each new one shining away from the direction
 * in UsualSource.
 */
#include "platform/render/DirectionalLight.h"

#include <algorithm>

namespace tandix {

DirectionalLight* DirectionalLight::Main() {
    const auto found = std::ranges::find_if(All(), &Component::IsActiveAndEnabled);
    return found == All().end() ? nullptr : *found;
}

void DirectionalLight::OnCreate() {
    Listed::OnCreate();
    GetNode().SetRotation(LookRotation(-UsualSource));
}

}  // namespace tandix
