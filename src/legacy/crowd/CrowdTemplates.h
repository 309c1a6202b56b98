#pragma once

namespace tandix {

struct KitTemplate;

/// The templates of the crowd-runner kit: the member, the vagabond group, a car and the pickups, drawn as glossy
/// shapes on the ground (x and z).
namespace CrowdTemplates {

inline constexpr int PickupLayer = 12;
inline constexpr int CarLayer = 13;

const KitTemplate& Member();
const KitTemplate& VagabondGroup();
const KitTemplate& Car();
const KitTemplate& Diamond();
const KitTemplate& Bonus();
const KitTemplate& FinishLine();

}  // namespace CrowdTemplates
}  // namespace tandix
