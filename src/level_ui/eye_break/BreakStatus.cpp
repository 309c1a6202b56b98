/*
 * Builds a row from a live gold counter and a clock whose text is fixed at the moment of building,
 * so it doesn't tick.
 */
#include "level_ui/eye_break/BreakStatus.h"

#include "core/time/TimeController.h"
#include "economy/gold/CounterCapsule.h"
#include "level_ui/LevelScene.h"
#include "level_ui/common/GoldCounter.h"
#include "platform/ui/Ui.h"

namespace tandix {

Ui BreakStatus(const LevelScene& scene, Handle<GoldCounter>* gold) {
    const std::string clock = TimeController::GetPrettyTimeTextAlternate(scene.CurrentCountdownSeconds);
    const auto counter = View<GoldCounter>();
    // Without a handle the counter is still shown; the caller just can't reach it.
    if (gold) counter.Bind(*gold);
    return Row({counter, CounterCapsule(Picture(Icon::Clock), Label(clock, Theme::Heading.Sized(52)).SingleLine())})
        .Gap(48);
}

}  // namespace tandix
