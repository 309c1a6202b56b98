#include "liveops/seasonal/SeasonalEventProgressPanel.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/seasonal/SeasonalEventProgressDTO.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

namespace tandix {

void SeasonalEventProgressPanel::Init() {
    const SeasonalEventController& event = *Controllers().SeasonalEventController;
    const SeasonalEventProgressDTO* progress = Controllers().UserController->GetSeasonalEventProgress();
    const std::string points = fmt::format("{} {}", progress ? progress->currentMatches : 0, event.GetMatchesName());
    Clear();
    Add(Pill({Picture(event.GetEventIcon()).Size(90), Label(points, Theme::Heading).Plain()}));
}

}  // namespace tandix
