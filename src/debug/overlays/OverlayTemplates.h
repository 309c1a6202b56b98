#pragma once

#include <string>

namespace tandix {

class Node;

/// The overlay templates by name: "FPSDisplay", "MemoryUsage" and "ResourceViewer". They hang from the persistent
/// root, so they survive scene changes.
namespace OverlayTemplates {

/// A new overlay of that template, or null for an unknown name.
Node* Instantiate(const std::string& name);
/// Destroys the resource viewer when one exists, and opens one otherwise.
void ToggleResourceViewer();

}  // namespace OverlayTemplates
}  // namespace tandix
