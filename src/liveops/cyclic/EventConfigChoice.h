#pragma once

#include <algorithm>
#include <vector>

namespace tandix {

// How each rotating event chooses its configuration: the list in force follows the schedule in force, an
// occurrence's configuration is the index the schedule hands out reduced to that list, and an empty list means no
// configuration at all.

/// Whether the schedule's future cycle is in force, so that the events take their `futureConfigs`.
bool IsFutureCycleInForce();

/// `configs`, or `futureConfigs` while the future cycle is in force.
template <class Model>
const auto& ConfigsInForce(const Model& model) {
    return IsFutureCycleInForce() ? model.futureConfigs : model.configs;
}

/// An index handed out by the schedule, reduced to a list of `size` (above 0): from 0 to size - 1.
inline int ReduceConfigIndex(int index, int size) {
    return ((index % size) + size) % size;
}

/// The configuration at a stored index, or null for an empty list. An index not yet handed out (-1) reads as 0.
template <class Config>
const Config* ConfigAt(const std::vector<Config>& configs, int storedIndex) {
    if (configs.empty()) return nullptr;
    return &configs[static_cast<size_t>(std::max(0, storedIndex)) % configs.size()];
}

/// The milestone with that number, or null.
template <class Milestone>
const Milestone* FindMilestone(const std::vector<Milestone>& milestones, int number) {
    const auto found = std::ranges::find(milestones, number, &Milestone::number);
    return found == milestones.end() ? nullptr : &*found;
}

}  // namespace tandix
