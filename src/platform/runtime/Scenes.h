#pragma once

#include <functional>
#include <string>

#include "platform/runtime/Event.h"

namespace tandix {

class Node;

/// One scene is open at a time. A scene is a name and a function that fills an empty root.
namespace Scenes {

/// Scenes are numbered from 0 in the order of registration.
void Register(std::string name, std::function<void(Node& root)> build);

/// Replaces the open scene at the start of the next frame. The last request of a frame wins.
void Load(const std::string& name);
void Load(int index);

const std::string& ActiveName();
Node& Root();
/// What hangs here survives scene changes.
Node& PersistentRoot();

// Raised in this order once the new scene is built, before its components start.
Event<const std::string& /*old*/, const std::string& /*new*/>& OnActiveChanged();
Event<const std::string&>& OnLoaded();

/// For the engine.
void LoadRequested();

}  // namespace Scenes
}  // namespace tandix
