/*
 * Reads the looks of the rotating events from one asset keyed by event type and hands out the set
 * for the type asked for.
 */
#include "liveops/cyclic/CyclicEventUIConfig.h"

#include <map>

#include "platform/runtime/Log.h"
#include "platform/storage/Files.h"

namespace tandix {
namespace {

constexpr const char* Asset = "events/cyclic_event_ui.json";

}  // namespace

CyclicEventUIConfigSet LoadCyclicEventUIConfigs(const std::string& eventType) {
    const std::optional<std::map<std::string, CyclicEventUIConfigSet>> all =
        json::Read<std::map<std::string, CyclicEventUIConfigSet>>(Files::ReadAsset(Asset).value_or(""));
    if (!all) {
        Log::Error("The looks of the rotating events in {} cannot be read", Asset);
        return {};
    }
    const auto found = all->find(eventType);
    // Having no looks is allowed for a type, so unlike an unreadable asset this is not logged.
    if (found == all->end()) return {};
    // Copied, since the parsed map is const and ends with this call.
    CyclicEventUIConfigSet set = found->second;
    for (CyclicEventUIConfigBase& config : set.configs) {
        for (SEPrefabUIConfig& screen : config.PrefabUIConfigs) screen.UIConfig.UpdateDicts();
    }
    return set;
}

}  // namespace tandix
