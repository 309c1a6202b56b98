/*
 * Gives the billboard SDK the scene's camera before initialising it, and lets other code replace
 * that camera later.
 */
#include "gameplay/billboards/GadsmeCameraInit.h"

#include "platform/runtime/Global.h"
#include "platform/sdk/BillboardSdk.h"

namespace tandix {

void GadsmeCameraInit::OnStart() {
    OnGamePhaseChange(_mainCamera);
    Service<BillboardSdk>().Initialize();
}

void GadsmeCameraInit::OnGamePhaseChange(Camera& camera) {
    Service<BillboardSdk>().SetMainCamera(camera);
}

}  // namespace tandix
