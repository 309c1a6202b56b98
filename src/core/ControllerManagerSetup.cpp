/*
 * Claims the registry's instance first, then constructs its plain controllers.
 */
#include "core/ControllerManager.h"

namespace tandix {

void ControllerManager::OnCreate() {
    BecomeInstance();
    ConstructPlainControllers();
}

}  // namespace tandix
