/*
 * Lets the runner's bars, bricks and finish lines be used again from the pool. Each has an
 * initialise method that readies it and a destroy method that despawns its node once; initialising
 * clears _isDestroyed, without which a reused piece could not be destroyed. Bricks also keep their
 * health and its text in step, and the finish line can shrink its diamonds away and bring them
 * back.
 */
#include "legacy/pieces/RunnerPieces.h"

#include "gameplay/level/LevelController.h"
#include "legacy/common/KitPool.h"
#include "legacy/common/KitText.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace tandix {
namespace {

// The level controller of the level the piece sits in, which the pieces only note.
LevelController* LevelOf(Node& piece) {
    return piece.Parent() ? piece.Parent()->FindInParents<LevelController>() : nullptr;
}

}  // namespace

void Bar::OnCreate() {
    _levelController = LevelOf(GetNode());
    _isDestroyed = false;
}

void Bar::InitializeBar(Vec3 spawnScale, Color /*backgroundColor*/) {
    // Looked up again, as a node from the pool may sit under another parent than it did in
    // OnCreate.
    _levelController = LevelOf(GetNode());
    _isDestroyed = false;
    GetNode().SetLocalScale(spawnScale);
}

void Bar::DestroyBar() {
    if (std::exchange(_isDestroyed, true)) return;
    KitPool::Get().Despawn(GetNode());
}

void Brick::OnCreate() {
    _levelController = LevelOf(GetNode());
    _isDestroyed = false;
    if (!HealthText) HealthText = &KitText::Add(GetNode(), {0, 0.5f, -0.55f}, 0.6f);
}

void Brick::InitializeBrick(int health, bool isStarBrick, Color backgroundColor) {
    _levelController = LevelOf(GetNode());
    _isDestroyed = false;
    // HealthText must exist by now; OnCreate sees to that.
    HealthText->Renderer().material.tint = backgroundColor;
    SetCurrentBrickHealth(health);
    IsStarBrick = isStarBrick;
}

void Brick::SetCurrentBrickHealth(int health) {
    _currentBrickHealth = health;
    HealthText->SetText(std::to_string(health));
}

const std::string& Brick::ShownHealth() const {
    return HealthText->Text();
}

Color Brick::HealthTextColor() const {
    return HealthText->Renderer().material.tint;
}

// A brick at health 3 goes to 2 and stays; one at 1 goes to 0 and is destroyed, as is a brick at
// any health when destroyImmediately is set.
void Brick::HitBrick(bool destroyImmediately) {
    SetCurrentBrickHealth(destroyImmediately ? 0 : _currentBrickHealth - 1);
    if (_currentBrickHealth <= 0) DestroyBrick();
}

void Brick::DestroyBrick() {
    if (std::exchange(_isDestroyed, true)) return;
    // Matters when DestroyBrick is called directly, with health left over.
    SetCurrentBrickHealth(0);
    KitPool::Get().Despawn(GetNode());
}

void FinishLine::OnCreate() {
    _levelController = LevelOf(GetNode());
    _isDestroyed = false;
}

void FinishLine::InitializeFinishLine(Color /*backgroundColor*/) {
    _levelController = LevelOf(GetNode());
    _isDestroyed = false;
    for (auto& [diamond, scale] : _shownScales) {
        // The tween has to end before the scale is restored, or it would go on shrinking the
        // diamond and then hide it.
        diamond->KillTweens();
        diamond->SetLocalScale(scale);
    }
    _shownScales.clear();
    SetDiamondsStatus(true);
}

void FinishLine::SetDiamondsStatus(bool shown) {
    for (Node* diamond : Diamonds) diamond->SetActive(shown);
}

void FinishLine::HideDiamonds() {
    for (Node* diamond : Diamonds) {
        if (!diamond->IsActive()) continue;
        diamond->KillTweens();
        // try_emplace keeps the first entry: a second call while a diamond has shrunk from 1 to
        // 0.4 still remembers 1.
        _shownScales.try_emplace(diamond, diamond->LocalScale());
        diamond->TweenScale(0.01f, 0.4f).OnComplete(this, [diamond] { diamond->SetActive(false); });
    }
}

void FinishLine::PlayFinishParticles() {
    for (ParticleSystem* particles : {LeftParticleSystem, RightParticleSystem}) {
        if (particles) particles->Play();
    }
}

void FinishLine::StopFinishParticles() {
    for (ParticleSystem* particles : {LeftParticleSystem, RightParticleSystem}) {
        if (particles) particles->Stop();
    }
}

void FinishLine::DestroyFinishLine() {
    if (std::exchange(_isDestroyed, true)) return;
    for (Node* diamond : Diamonds) diamond->SetActive(false);
    KitPool::Get().Despawn(GetNode());
}

}  // namespace tandix
