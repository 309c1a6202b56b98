#include "level_ui/eye_break/BreakStatus.h"

#include "core/time/TimeController.h"
#include "economy/gold/CounterCapsule.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "level_ui/common/GoldCounter.h"
#include "platform/ui/Ui.h"

namespace tandix {

Ui BreakStatus(const GamePlaySceneController& scene) {
    const std::string clock = TimeController::GetPrettyTimeTextAlternate(scene.CurrentCountdownSeconds);
    return Row({View<GoldCounter>(),
                CounterCapsule(Picture(Icon::Clock), Label(clock, Theme::Heading.Sized(52)).SingleLine())})
        .Gap(48);
}

}  // namespace tandix
