#include "liveops/saga_map/SagaMapEventController.h"

#include "core/ControllerManager.h"
#include "liveops/cyclic/CyclicEventProgress.h"
#include "player/record/UserController.h"

namespace tandix {

void SagaMapEventController::PurchasedItem(int items) {
    UserController& user = *Controllers().UserController;
    SagaMapEventProgressDTO* progress = user.GetSagaMapProgress();
    if (!progress) return;
    progress->itemsCollectedTowardsLevelAttempt += items;
    progress->itemsCollectedInTotal += items;
    progress->itemsPurchased += items;
    user.SetSagaMapProgress(*progress);
}

}  // namespace tandix
