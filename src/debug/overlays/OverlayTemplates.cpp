/*
 * Spawns debug overlays on nodes named after their template. The toggle finds the viewer again by
 * that name, so the name given at the spawn and the one searched for must stay the same.
 */
#include "debug/overlays/OverlayTemplates.h"

#include "debug/overlays/FPSDisplay.h"
#include "debug/overlays/MemoryDisplay.h"
#include "debug/overlays/ResourceViewerController.h"
#include "platform/runtime/Scenes.h"

namespace tandix {

Node* OverlayTemplates::Instantiate(const std::string& name) {
    Node& root = Scenes::PersistentRoot();
    if (name == "FPSDisplay") return &root.Spawn<FPSDisplay>(name).GetNode();
    if (name == "MemoryUsage") return &root.Spawn<MemoryDisplay>(name).GetNode();
    if (name == "ResourceViewer") return &root.Spawn<ResourceViewerController>(name).GetNode();
    return nullptr;
}

void OverlayTemplates::ToggleResourceViewer() {
    Node* existing = Scenes::PersistentRoot().FindNode("ResourceViewer");
    // A doomed node may still be found; it counts as closed, so a new viewer opens.
    if (existing && !existing->IsDoomed()) return existing->Destroy();
    Instantiate("ResourceViewer");
}

}  // namespace tandix
