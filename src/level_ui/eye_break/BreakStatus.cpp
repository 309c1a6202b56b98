#include "level_ui/eye_break/BreakStatus.h"

#include "core/time/TimeController.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "level_ui/common/GoldCounter.h"
#include "level_ui/common/Pieces.h"

namespace tandix {

Ui BreakStatus(const GamePlaySceneController& scene) {
    const std::string clock = TimeController::GetPrettyTimeTextAlternate(scene.CurrentCountdownSeconds);
    return Row({View<GoldCounter>(),
                Counter(Picture(Icon::Clock).Size(112), Label(clock, Theme::Heading.Sized(52)).SingleLine(), 270)})
        .Gap(48);
}

}  // namespace tandix
