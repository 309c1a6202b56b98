/*
 * Spawns the privacy notice directly under the scene root instead of asking the popup controller,
 * so its okay handler has to destroy the node itself.
 */
#include "analytics/privacy/PrivacyPolicyUpdateUI.h"
#include "drive/Screens.h"
#include "platform/runtime/Scenes.h"

namespace tandix {
namespace {

void OpenNotice(Driver&) {
    auto& notice = Scenes::Root().Spawn<PrivacyPolicyUpdateUI>("PrivacyPolicyUpdateUI", PrivacyPolicyUpdateConfig());
    notice.OnOkayButtonPressed.Add(&notice, [&notice] { notice.DestroyNode(); });
}

const Screens PrivacyScreens{{"PrivacyPolicyUpdateUI", Stage::Menu, OpenNotice}};

}  // namespace
}  // namespace tandix
