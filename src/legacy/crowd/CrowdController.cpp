/*
 * Runs one crowd from spawn to finish. InitializeCrowd clears the state, takes the checkpoints and
 * spawns a leader with rows of followers; ReleaseCrowd sets them moving; ReachCheckpoint sends
 * them from point to point until FinishLevel makes them dance. Living and dead members sit in two
 * lists, and AddAIToCrowd and RemoveAIFromCrowd keep CurrentCrowdAmount in step with the living
 * one. The booster runs beside this as a coroutine that recolours the living members.
 */
#include "legacy/crowd/CrowdController.h"

#include <algorithm>
#include <cmath>

#include "core/ControllerManager.h"
#include "core/tasks/ZundCoroutineController.h"
#include "economy/skins/SkinController.h"
#include "legacy/common/KitPool.h"
#include "legacy/crowd/CrowdAIController.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"

namespace tandix {
namespace {

constexpr float BoosterSeconds = 8;
constexpr float BoosterVerticalSpeed = 1.25f;
constexpr float FinishDelay = 0.5f;
constexpr float FollowerSpread = 0.6f;

}  // namespace

void CrowdController::OnCreate() {
    if (ControllerManager* registry = ControllerManager::Instance()) {
        _userController = registry->UserController;
        _skinController = registry->SkinController;
    }
    if (_skinController) _skinController->SkinEquipped.Add(this, &CrowdController::OnSkinEquipped);
    InitializeVariables(0);
}

void CrowdController::OnDestroy() {
    // Looked up afresh, so a registry or skin controller that is already gone is skipped. A
    // handler left behind would be called on a destroyed component.
    if (ControllerManager* registry = ControllerManager::Instance(); registry && registry->SkinController)
        registry->SkinController->SkinEquipped.RemoveAll(this);
    StopBoosterMode();
}

// The lists hold plain pointers, so clearing them despawns nobody; members still about have to go
// through DestroyAllCrowd before this.
void CrowdController::InitializeVariables(int initialCrowdAmount) {
    IsInCheckpoint = false;
    CurrentCrowdAmount = 0;
    TotalBoosterModeCount = 0;
    _initialCrowdAmount = initialCrowdAmount;
    _currentCheckpointIndex = 1;
    IsInBoosterMode = ShouldCrowdMove = IsMoving = false;
    IsPreparing = true;
    VerticalSpeedMultiplier = 1;
    _crowdAIControllers.clear();
    _dieCrowdAIControllers.clear();
    _collectedDiamonds.clear();
    _collectedBonuses.clear();
    _checkpointTransforms.clear();
    _boosterCoroutine.Stop();
    _boosterCoroutine = {};
}

void CrowdController::InitializeCrowd(int initialCrowdAmount, const SkinConfig* skinConfig,
                                      std::vector<Node*> checkpointTransforms) {
    InitializeVariables(initialCrowdAmount);
    _checkpointTransforms = std::move(checkpointTransforms);
    // Entry 0 is where the crowd spawns, so the first target is entry 1. Without one, MoveAI only
    // sets IsMoving.
    CurrentCheckPoint = _checkpointTransforms.size() > 1 ? _checkpointTransforms[1] : nullptr;
    InitializeLeader(skinConfig);
    InitializeFollowers(skinConfig);
}

CrowdAIController& CrowdController::SpawnMember(Vec3 position, CrowdTypes type, const SkinConfig* skinConfig) {
    Node& node = KitPool::Get().Spawn(*CrowdAIPrefab, position, NoRotation, &GetNode());
    CrowdAIController& member = *node.Find<CrowdAIController>();
    member.InitializeCrowdAI(this, type, skinConfig);
    return member;
}

void CrowdController::InitializeLeader(const SkinConfig* skinConfig) {
    const Vec3 start = _checkpointTransforms.front()->Position();
    CrowdLeader = &SpawnMember(start + InitializeOffset, CrowdTypes::Leader, skinConfig);
    AddAIToCrowd(*CrowdLeader);
}

// The initial amount includes the leader. With 10 members and 7 to a row there are ceil(10 / 7) =
// 2 rows: 6 of the 7 slots in row 1 are filled, then 3 in row 2, and these 9 followers plus the
// leader make 10.
void CrowdController::InitializeFollowers(const SkinConfig* skinConfig) {
    const Vec3 start = _checkpointTransforms.front()->Position();
    const int perRow = std::max(PerRowCrowdAmount, 1);
    const int rows = static_cast<int>(std::ceil(static_cast<float>(_initialCrowdAmount) / perRow));
    for (int row = 1; row <= rows; ++row) {
        const int inRow = std::min(perRow, _initialCrowdAmount - perRow * (row - 1));
        if (inRow < 1) continue;
        // Half the row's width, to centre it on start.x: 7 slots at spacing 2 give 6, so x runs
        // from -6 to +6 and slot 3 falls on the leader's 0.
        const float half = InitializeFollowersOffsetX * (inRow - 1) * 0.5f;
        const float depth = row == 1 ? InitializeFollowersFirstRowOffsetZ : InitializeFollowersOffsetZ * (row - 1);
        for (int slot = 0; slot < inRow; ++slot) {
            if (row == 1 && slot == inRow / 2) continue;  // the leader's place
            // The limit on z comes before spread and offset: from start.z = -68, row 2 at depth 3
            // would stand at -71, is held at -69.6 and then shifts by up to 0.6 either way.
            const Vec3 at{start.x + InitializeFollowersOffsetX * slot - half + InitializeOffset.x,
                          start.y + InitializeOffset.y,
                          std::max(start.z - depth, InitializeFollowersMaxOffsetZ) +
                              Random::Range(-FollowerSpread, FollowerSpread) + InitializeOffset.z};
            AddAIToCrowd(SpawnMember(at, CrowdTypes::Follower, skinConfig));
        }
    }
}

void CrowdController::ReleaseCrowd() {
    IsPreparing = false;
    ShouldCrowdMove = true;
    for (CrowdAIController* member : _crowdAIControllers) member->ReleaseAI();
    MoveAI();
}

void CrowdController::MoveAI() {
    IsMoving = true;
    if (!CurrentCheckPoint) return;
    for (CrowdAIController* member : _crowdAIControllers) member->MoveAI(*CurrentCheckPoint);
}

void CrowdController::StopAI() {
    IsMoving = false;
    for (CrowdAIController* member : _crowdAIControllers) member->StopAI();
}

void CrowdController::AddAIToCrowd(CrowdAIController& member) {
    if (std::ranges::find(_crowdAIControllers, &member) != _crowdAIControllers.end()) return;
    _crowdAIControllers.push_back(&member);
    ++CurrentCrowdAmount;
    OnCrowdJoin.Raise();
}

// The count drops before the event goes out, so the last death, from 1 to 0, raises OnAllCrowdDie
// in place of OnCrowdDie. CrowdLeader is not touched here; ChangeCrowdLeader picks a new one.
void CrowdController::RemoveAIFromCrowd(CrowdAIController& member) {
    const auto found = std::ranges::find(_crowdAIControllers, &member);
    if (found == _crowdAIControllers.end()) return;
    _crowdAIControllers.erase(found);
    _dieCrowdAIControllers.push_back(&member);
    --CurrentCrowdAmount;
    (CurrentCrowdAmount > 0 ? OnCrowdDie : OnAllCrowdDie).Raise();
}

void CrowdController::ChangeCrowdLeader() {
    // With at least one member GetFrontMostCrowdAI can't return null, which the lines below rely
    // on.
    if (CurrentCrowdAmount <= 0) return;
    CrowdLeader = GetFrontMostCrowdAI();
    CrowdLeader->SetAsLeader(true);
    if (IsMoving && CurrentCheckPoint) CrowdLeader->MoveAI(*CurrentCheckPoint);
    OnCrowdLeaderChange.Raise();
}

CrowdAIController* CrowdController::GetFrontMostCrowdAI() const {
    CrowdAIController* front = nullptr;
    for (CrowdAIController* member : _crowdAIControllers) {
        if (!front || member->GetNode().Position().z > front->GetNode().Position().z) front = member;
    }
    return front;
}

CrowdAIController* CrowdController::GetClosestCrowdAI() const {
    if (!CrowdLeader) return nullptr;
    const Vec3 leader = CrowdLeader->GetNode().Position();
    CrowdAIController* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    // Squared distances order the same as real ones and save the root. Walking from the back with
    // a strict test gives a tie to the member that joined last.
    for (auto it = _crowdAIControllers.rbegin(); it != _crowdAIControllers.rend(); ++it) {
        if (!(*it)->GetNode().IsActiveInHierarchy()) continue;
        const Vec3 d = (*it)->GetNode().Position() - leader;
        const float distance = glm::dot(d, d);
        if (distance < best) {
            best = distance;
            closest = *it;
        }
    }
    return closest;
}

void CrowdController::CollectDiamond(Node& diamond) {
    // Several members can touch the same pickup; only the first touch in a run raises the event.
    if (std::ranges::find(_collectedDiamonds, &diamond) != _collectedDiamonds.end()) return;
    _collectedDiamonds.push_back(&diamond);
    OnCrowdHitSupport.Raise(SupportTypes::Diamond, diamond);
}

void CrowdController::CollectBonus(Node& bonus) {
    if (std::ranges::find(_collectedBonuses, &bonus) != _collectedBonuses.end()) return;
    _collectedBonuses.push_back(&bonus);
    OnCrowdHitSupport.Raise(SupportTypes::Bonus, bonus);
}

// The first member to arrive moves the whole crowd on. With 3 checkpoints the index goes from 1 to
// 2 and entry 2 becomes the target; the next arrival makes it 3, equal to the size, and schedules
// the finish. IsInCheckpoint then stays true, so later arrivals can't schedule it again.
void CrowdController::ReachCheckpoint(CrowdAIController& /*member*/) {
    if (IsInCheckpoint) return;
    IsInCheckpoint = true;
    ++_currentCheckpointIndex;
    if (_currentCheckpointIndex == static_cast<int>(_checkpointTransforms.size())) {
        ZundCoroutineController::DoAfterGivenTime(FinishDelay, {this, &CrowdController::FinishLevel});
        return;
    }
    CurrentCheckPoint = _checkpointTransforms[static_cast<size_t>(_currentCheckpointIndex)];
    for (CrowdAIController* member : _crowdAIControllers) {
        member->SetReachedCheckpoint(true);
        member->StopAI();
    }
    for (CrowdAIController* member : _crowdAIControllers) {
        member->SetReachedCheckpoint(false);
        if (IsMoving) member->MoveAI(*CurrentCheckPoint);
    }
    IsInCheckpoint = false;
}

void CrowdController::FinishLevel() {
    // A copy, so the loop stays valid even if DanceAI leads to a change in the crowd's list.
    const std::vector<CrowdAIController*> members = _crowdAIControllers;
    for (CrowdAIController* member : members) member->DanceAI();
    OnCrowdFinishLevel.Raise();
}

// A start during a running booster begins the full 8 seconds again and adds one more to
// TotalBoosterModeCount.
void CrowdController::StartBoosterMode() {
    _boosterCoroutine.Stop();
    IsInBoosterMode = true;
    ++TotalBoosterModeCount;
    _boosterCoroutine = Run(BoosterMode());
}

void CrowdController::StopBoosterMode() {
    if (!_boosterCoroutine.IsRunning()) return;
    _boosterCoroutine.Stop();
    _boosterCoroutine = {};
    IsInBoosterMode = false;
}

// Spreads t over the gaps between the colours: with three of them t = 0.75 gives 1.5, halfway
// between the second and the third. At t = 1 both indices are the last one, so nothing is read
// past the end.
Color CrowdController::EvaluateGradient(float t) const {
    if (BoosterGradient.empty()) return Color::White();
    const float at = t * static_cast<float>(BoosterGradient.size() - 1);
    const size_t i = std::min(static_cast<size_t>(at), BoosterGradient.size() - 1);
    const size_t j = std::min(i + 1, BoosterGradient.size() - 1);
    const float f = at - static_cast<float>(i);
    const Color a = BoosterGradient[i], b = BoosterGradient[j];
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

Task CrowdController::BoosterMode() {
    float elapsed = 0;
    float phase = 0;
    while (true) {
        const Color color = EvaluateGradient(phase);
        for (CrowdAIController* member : _crowdAIControllers) member->ChangeMaterialColor(color);
        elapsed += Time::FixedDelta;
        // Keeping only the fraction makes the gradient repeat: at speed 0.5 a pass takes 2
        // seconds, and 3 seconds in the product is 1.5, so the phase is 0.5.
        phase = std::clamp(elapsed * EvaluateBoosterColorSpeed - std::floor(elapsed * EvaluateBoosterColorSpeed), 0.0f,
                           1.0f);
        co_await FixedStep();
        if (elapsed >= BoosterSeconds) break;
    }
    for (CrowdAIController* member : _crowdAIControllers) member->ResetMaterialColor();
    IsInBoosterMode = false;
    _boosterCoroutine = {};
}

// Outside the booster the multiplier grows with the leader's z from 1 to 1.5: between 0 and 1000,
// z = 400 gives 1.2. A missing leader counts as z = 0, and an empty span gives 1 instead of a
// division by zero.
void CrowdController::CalculateVerticalSpeedMultiplier() {
    if (IsInBoosterMode) {
        VerticalSpeedMultiplier = BoosterVerticalSpeed;
        return;
    }
    const float span = VerticalSpeedLerpFinish - VerticalSpeedLerpStart;
    const float z = CrowdLeader ? CrowdLeader->GetNode().Position().z : 0;
    const float t = span == 0 ? 0 : std::clamp((z - VerticalSpeedLerpStart) / span, 0.0f, 1.0f);
    VerticalSpeedMultiplier = 1 + 0.5f * t;
}

void CrowdController::DestroyAllCrowd() {
    for (CrowdAIController* member : _crowdAIControllers) member->DestroyAI();
    for (CrowdAIController* member : _dieCrowdAIControllers) member->DestroyAI();
}

void CrowdController::OnSkinEquipped(SkinTypes /*previous*/, SkinTypes current) {
    // After ReleaseCrowd has cleared IsPreparing, the crowd keeps the skin it set off with.
    if (!IsPreparing || !_skinController) return;
    const SkinConfig* config = _skinController->GetAppropriateSkinConfigFromSkinType(current);
    for (CrowdAIController* member : _crowdAIControllers) {
        member->BindSkin(config);
        member->InitializeVariables();
    }
}

}  // namespace tandix
