/*
 * Opens a resource viewer on one call and destroys it on the next, going only by its own handle.
 */
#include "debug/overlays/ToolLoader.h"

#include "debug/overlays/OverlayTemplates.h"

namespace tandix {

void ToolLoader::InitResourceViewer() {
    if (Node* shown = rViewer.Get(); shown && !shown->IsDoomed()) {
        shown->Destroy();
        rViewer = {};
        return;
    }
    rViewer = OverlayTemplates::Instantiate("ResourceViewer");
}

}  // namespace tandix
