#pragma once

#include <string>
#include <vector>

#include "liveops/style/UIStyle.h"
#include "platform/json/Json.h"

namespace tandix {

/// The look of one configuration of a rotating event, authored in assets/events/cyclic_event_ui.json.
struct CyclicEventUIConfigBase {
    std::string EventConfigID;  // the configuration whose look this is
    std::vector<SEPrefabUIConfig> PrefabUIConfigs;
    std::vector<SETextStyle> PrefabTextStyles;
    std::vector<SEVfxStyle> SEVfxStyles;

    void Fields(json::Fields& f) {
        f("EventConfigID", EventConfigID)("PrefabUIConfigs", PrefabUIConfigs)("PrefabTextStyles", PrefabTextStyles);
        f("SEVfxStyles", SEVfxStyles);
    }
};

/// The looks of the collect road and of the streak tower: the shared look, with nothing added.
struct ItemCollectEventUIConfig : CyclicEventUIConfigBase {};
struct StreakEventUIConfig : CyclicEventUIConfigBase {};

/// Every look of one event type, and its default text style.
struct CyclicEventUIConfigSet {
    std::vector<CyclicEventUIConfigBase> configs;
    SETextStyle defaultStyle;

    void Fields(json::Fields& f) { f("configs", configs)("defaultStyle", defaultStyle); }
};

/// The authored looks of that event type ("collect", "saga" or "streak"), with their dictionaries filled; empty for
/// a type without any.
CyclicEventUIConfigSet LoadCyclicEventUIConfigs(const std::string& eventType);

}  // namespace tandix
