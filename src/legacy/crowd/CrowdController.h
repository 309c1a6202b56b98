/*
 * Holds the state one crowd's methods share: public flags and counts, formation values read at
 * spawn, and private lists of members, pickups and checkpoints. A run goes through
 * InitializeCrowd, ReleaseCrowd and then ReachCheckpoint as members arrive, and listeners follow
 * it through the events.
 */
#pragma once

#include <vector>

#include "legacy/crowd/CrowdTypes.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"

namespace tandix {

class CrowdAIController;
class SkinController;
class UserController;
struct KitTemplate;
struct SkinConfig;
enum class SkinTypes : std::uint8_t;

/// One crowd of the runner kit: its members and leader, the checkpoints it runs to, its booster mode and its events.
class CrowdController : public Component {
public:
    Event<> OnCrowdJoin, OnCrowdDie, OnAllCrowdDie, OnCrowdLeaderChange, OnCrowdFinishLevel;
    Event<SupportTypes, Node&> OnCrowdHitSupport;

    // IsPreparing lasts until ReleaseCrowd; IsInCheckpoint stays set once the last checkpoint is
    // reached.
    bool IsInBoosterMode = false, ShouldCrowdMove = false, IsMoving = false, IsPreparing = true, IsInCheckpoint = false;
    int CurrentCrowdAmount = 0, TotalBoosterModeCount = 0;
    float VerticalSpeedMultiplier = 1;
    CrowdAIController* CrowdLeader = nullptr;
    Node* CurrentCheckPoint = nullptr;

    // Formation and speed; editor values.
    const KitTemplate* CrowdAIPrefab = nullptr;
    int PerRowCrowdAmount = 7;
    // Spacing in x between neighbours and in z between rows. Row 1 has its own depth; row 3 lies 3
    // * 2 = 6 behind the start.
    float InitializeFollowersOffsetX = 2, InitializeFollowersOffsetZ = 3, InitializeFollowersFirstRowOffsetZ = 0.6f;
    // The smallest z a follower's row may take, before spread and offset are added.
    float InitializeFollowersMaxOffsetZ = -69.6f;
    float VerticalSpeedLerpStart = 0, VerticalSpeedLerpFinish = 1000, EvaluateBoosterColorSpeed = 0.5f;
    Vec3 InitializeOffset{0, -0.8f, 0};
    std::vector<Color> BoosterGradient{Color::Hex(0xFF5A5A), Color::Hex(0xFFD54A), Color::Hex(0x5AD1FF)};

    void InitializeCrowd(int initialCrowdAmount, const SkinConfig* skinConfig, std::vector<Node*> checkpointTransforms);
    void InitializeVariables(int initialCrowdAmount);
    void ReleaseCrowd();
    void MoveAI();
    void StopAI();
    // Clears this flag alone; halting the members is left to StopAI.
    void StopCrowd() { ShouldCrowdMove = false; }
    void AddAIToCrowd(CrowdAIController& member);
    void RemoveAIFromCrowd(CrowdAIController& member);
    void ChangeCrowdLeader();
    CrowdAIController* GetFrontMostCrowdAI() const;
    CrowdAIController* GetClosestCrowdAI() const;
    void CollectDiamond(Node& diamond);
    void CollectBonus(Node& bonus);
    void ReachCheckpoint(CrowdAIController& member);
    void FinishLevel();
    void StartBoosterMode();
    void StopBoosterMode();
    void CalculateVerticalSpeedMultiplier();
    void DestroyAllCrowd();

    const std::vector<CrowdAIController*>& Members() const { return _crowdAIControllers; }
    const std::vector<CrowdAIController*>& DeadMembers() const { return _dieCrowdAIControllers; }
    int CurrentCheckpointIndex() const { return _currentCheckpointIndex; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void InitializeLeader(const SkinConfig* skinConfig);
    void InitializeFollowers(const SkinConfig* skinConfig);
    CrowdAIController& SpawnMember(Vec3 position, CrowdTypes type, const SkinConfig* skinConfig);
    void OnSkinEquipped(SkinTypes previous, SkinTypes current);
    Task BoosterMode();
    Color EvaluateGradient(float t) const;

    UserController* _userController = nullptr;
    SkinController* _skinController = nullptr;
    // Not owned: the members live on nodes from the pool. A member that dies moves from the first
    // list to the second.
    std::vector<CrowdAIController*> _crowdAIControllers, _dieCrowdAIControllers;
    // Pickups already taken in this run, so that a second touch raises no event.
    std::vector<Node*> _collectedDiamonds, _collectedBonuses;
    std::vector<Node*> _checkpointTransforms;
    // Index of the current target; one past the last entry once the final checkpoint is reached.
    int _currentCheckpointIndex = 1;
    int _initialCrowdAmount = 0;
    TaskHandle _boosterCoroutine;
};

}  // namespace tandix
