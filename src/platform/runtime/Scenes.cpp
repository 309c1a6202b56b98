/*
 * Holds the registered scenes and at most one pending request. Load only records a choice, and
 * LoadRequested carries it out: new root, new name, build, then the two events. Code in the
 * running scene can thus call Load without losing its nodes at that moment.
 */
#include "platform/runtime/Scenes.h"

#include <algorithm>
#include <optional>

#include "platform/runtime/Log.h"
#include "platform/runtime/World.h"

namespace tandix {
namespace {

struct Scene {
    std::string name;
    std::function<void(Node&)> build;
};

struct SceneList {
    std::vector<Scene> all;
    std::optional<Scene> requested;
    std::string activeName;
    Event<const std::string&, const std::string&> onActiveChanged;
    Event<const std::string&> onLoaded;
};

SceneList& List() {
    return Global<SceneList>();
}

}  // namespace

void Scenes::Register(std::string name, std::function<void(Node&)> build) {
    List().all.push_back({std::move(name), std::move(build)});
}

void Scenes::Load(const std::string& name) {
    // The first scene registered under a name wins; an unknown name leaves any earlier request
    // standing.
    const auto scene = std::ranges::find(List().all, name, &Scene::name);
    if (scene == List().all.end()) return Log::Error("There is no scene named {}", name);
    // A copy, so later registrations may move the list; a second Load before the switch replaces
    // it.
    List().requested = *scene;
}

void Scenes::Load(int index) {
    if (index < 0 || index >= std::ssize(List().all)) return Log::Error("There is no scene number {}", index);
    List().requested = List().all[index];
}

const std::string& Scenes::ActiveName() {
    return List().activeName;
}

Node& Scenes::Root() {
    return World::Current().SceneRoot();
}

Node& Scenes::PersistentRoot() {
    return World::Current().PersistentRoot();
}

Event<const std::string&, const std::string&>& Scenes::OnActiveChanged() {
    return List().onActiveChanged;
}

Event<const std::string&>& Scenes::OnLoaded() {
    return List().onLoaded;
}

void Scenes::LoadRequested() {
    // Taken out first, so that a Load made while building or from an event waits for the next call
    // instead of being lost.
    const std::optional<Scene> scene = std::exchange(List().requested, {});
    if (!scene) return;
    World::Current().ReplaceSceneRoot(scene->name);
    const std::string oldName = std::exchange(List().activeName, scene->name);
    if (scene->build) scene->build(Root());
    OnActiveChanged().Raise(oldName, scene->name);
    OnLoaded().Raise(scene->name);
}

}  // namespace tandix
