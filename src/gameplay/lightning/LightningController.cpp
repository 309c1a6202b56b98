/*
 * Rewards a combo by striking random items with lightning. UseComboLightning looks up the size of
 * the strike, Strike fetches the items and splits them into groups, and the PlayStrike task joins
 * each group with bolts and sends its items flying, each ending in a collected star. Live bolts
 * and struck items are also listed in members, so that StopStrikes can clear away what an
 * interrupted task leaves behind, and OnUpdate animates the listed bolts.
 */
#include "gameplay/lightning/LightningController.h"

#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"
#include "core/config/ConfigController.h"
#include "gameplay/item/PairMatchItem.h"
#include "gameplay/lightning/LightningVFX.h"
#include "gameplay/match/ComboSystemDTO.h"
#include "gameplay/match/PairMatchController.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "level_ui/hud/GameplayStarBarUI.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NodePool.h"

namespace tandix {
namespace {

constexpr float LIGHTNING_ANIMATION_TIME = 0.75f;  // the bolts stay, and the struck items fly off, this long
constexpr float LIGHTNING_ADDITIVE_Y_VALUE = 2;    // bolts run this far above the items
constexpr float FPS_VALUE = 20;                    // bolt texture frames per second
constexpr int BoltFrames = 7;
constexpr float StarDelayStep = 0.025f;
constexpr size_t GroupSize = 3;

Node& MakeBolt(Node& parent) {
    auto& bolt = parent.Spawn<LineRenderer>("Bolt");
    bolt.width = 2.4f;
    bolt.color = Color::Hex(0xB8F0FF);
    return bolt.GetNode();
}

}  // namespace

void LightningController::OnCreate() {
    _boltPool = &GetNode().Add<NodePool>(MakeBolt);
}

int LightningController::GetPairCountDependingUponConfigs(int comboAmount) {
    const ComboSystemDTO& config = *Controllers().ConfigController->ComboSystemConfig;
    // Tested from the highest tier down, so the start values must ascend. With starts of 3, 6 and
    // 9, a combo of 7 gets the second count.
    if (comboAmount >= config.thirdComboLightningStartValue) return config.thirdComboLightningTriggerCount;
    if (comboAmount >= config.secondComboLightningStartValue) return config.secondComboLightningTriggerCount;
    return comboAmount >= config.firstComboLightningStartValue ? config.firstComboLightningTriggerCount : 0;
}

void LightningController::UseComboLightning(int comboAmount) {
    if (comboAmount < Controllers().ConfigController->ComboSystemConfig->firstComboLightningStartValue) return;
    const int pairCount = GetPairCountDependingUponConfigs(comboAmount);
    // Listeners hear of the strike only if there were items to hit.
    if (pairCount > 0 && Strike(pairCount)) OnLightningPerformed.Raise(comboAmount);
}

std::vector<PairMatchItemList> LightningController::MoveItemsToGroups(const PairMatchItemList& items) {
    std::vector<PairMatchItemList> groups;
    for (size_t i = 0; i < items.size(); ++i) {
        // Seven items make groups of 3, 3 and 1; the last group may be short.
        if (i % GroupSize == 0) groups.emplace_back();
        groups.back().push_back(items[i]);
    }
    return groups;
}

bool LightningController::Strike(int pairCount) {
    const auto items = _scene->PairMatchController->GetRandomPairMatchItemsWithTripletsAndRemoveFromList(pairCount);
    if (items.empty()) {
        Log::Info("No item to electrify");
        return false;
    }
    Run(PlayStrike(MoveItemsToGroups(items)));
    return true;
}

void LightningController::StopStrikes() {
    // The tasks stop first, or a waiting PlayStrike would wake up and release its bolts to the
    // pool a second time.
    StopAllTasks();
    for (LineRenderer* bolt : std::exchange(_spawnedLightningLineRenderers, {})) _boltPool->Release(bolt->GetNode());
    for (PairMatchItem* item : std::exchange(_struckItems, {})) {
        if (item) item->DestroyNode();
    }
}

// The groups are taken by value because the task lives on after Strike has returned.
Task LightningController::PlayStrike(std::vector<PairMatchItemList> groups) {
    std::vector<LineRenderer*> bolts;
    float delay = 0;
    for (const PairMatchItemList& group : groups) {
        for (size_t i = 0; i < group.size(); ++i) {
            // Each item is joined to the one before it in its group, so three items get two bolts
            // and a single one gets none. The delay runs on across groups: the fourth item starts
            // at 0.075 s.
            if (i > 0) bolts.push_back(DrawBolt(*group[i - 1], *group[i]));
            Electrify(*group[i], delay);
            delay += StarDelayStep;
        }
    }
    co_await Seconds(LIGHTNING_ANIMATION_TIME);
    // Strikes can overlap, so each task releases just its own bolts and takes them off the shared
    // list.
    for (LineRenderer* bolt : bolts) {
        std::erase(_spawnedLightningLineRenderers, bolt);
        _boltPool->Release(bolt->GetNode());
    }
}

LineRenderer* LightningController::DrawBolt(const PairMatchItem& from, const PairMatchItem& to) {
    // The textures are made with the first bolt and kept; later calls find the list full.
    for (auto frame = static_cast<int>(allLightningTextures.size()); frame < BoltFrames; ++frame)
        allLightningTextures.push_back(Sprites::MakeBolt(frame));

    LineRenderer* bolt = _boltPool->Take().Find<LineRenderer>();
    bolt->points = {from.Position() + Vec3(0, LIGHTNING_ADDITIVE_Y_VALUE, 0),
                    to.Position() + Vec3(0, LIGHTNING_ADDITIVE_Y_VALUE, 0)};
    bolt->texture = allLightningTextures.front();
    _spawnedLightningLineRenderers.push_back(bolt);
    return bolt;
}

void LightningController::Electrify(PairMatchItem& item, float delay) {
    // Handles of items destroyed since the last strike are dropped, which keeps the list from
    // growing.
    Remove(_struckItems, nullptr);
    _struckItems.emplace_back(item);

    auto& glow = item.GetNode().Spawn<LightningVFX>("Glow");
    // Cancels the item's scale, so glows look equally large on all items: 0.5 gives 2. This takes
    // the scale to be uniform and not zero.
    glow.GetNode().SetLocalScale(1 / item.GetNode().LocalScale().x);
    glow.Play(LIGHTNING_ANIMATION_TIME, {});

    const auto vanish = [this, &item](float starDelay) {
        item.DestroyItem(0.1f);
        const Action chime = [] { Controllers().AudioController->PlayStarCollectSound(); };
        _scene->GameplayStarBarUI->CollectStarFromGivenPosition(item.Position(), chime, starDelay);
    };
    item.MoveByComboLightning(LIGHTNING_ANIMATION_TIME, delay, {this, vanish});
}

void LightningController::OnUpdate() {
    const std::vector<LineRenderer*>& bolts = _spawnedLightningLineRenderers;
    if (bolts.empty()) return;
    _fpsCounter += Time::Delta();
    // With updates of 0.02 s the texture changes on the third, at 0.06 s. DrawBolt fills the
    // texture list before it lists a bolt, so the frame index finds an entry.
    if (_fpsCounter >= 1 / FPS_VALUE) {
        for (LineRenderer* bolt : bolts)
            bolt->texture = allLightningTextures[(_textureIndex + bolts.size()) % BoltFrames];
        _fpsCounter = 0;
        _textureIndex %= BoltFrames;
    }
    ++_textureIndex;
}

}  // namespace tandix
