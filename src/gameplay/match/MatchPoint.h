#pragma once

#include <array>
#include <string>

#include "gameplay/item/ItemList.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/CatalogueEnums.h"

namespace tandix {

class Camera;
class MeshRenderer;
class ParticleSystem;
class Recipe;
class Widget;
struct Image;

/// The two-slot receptacle at the near edge of the tray, with a hole under two sliding lids. It reports the items
/// that enter and leave it and plays the animations of a match; PairMatchController decides what happens.
class MatchPoint : public Component {
public:
    /// Half its width and half its depth.
    static constexpr Vec2 Extents{2.5f, 1.55f};

    /// Floating scores are shown in `overlay`.
    MatchPoint(Camera& camera, Widget& overlay) : _camera(camera), _overlay(overlay) {}

    Event<PairMatchItem&> OnItemEntered;
    Event<PairMatchItem&> OnItemLeft;

    void PrepareMatchPoint();
    void DestroyMatchPoint();

    Node& GetAppropriatePreviewTransform(int slot) const { return *_previewTransforms[slot == 0 ? 0 : 1]; }
    Node& GetAppropriateMergeTransform() const { return *_mergeTransform; }
    Node& GetAppropriateDropTransform() const { return *_dropTransform; }

    Tween StartPreviewSequence(PairMatchItem& item, int slot, float delay, Action onComplete);
    Tween StartMergeSequence(PairMatchItem* first, PairMatchItem* second, float delay, Action onComplete);
    Tween StartOpenLidSequence(float delay, Action onComplete);
    Tween StartCloseLidSequence(float delay, Action onComplete);
    Tween StartDropSequence(PairMatchItem* first, PairMatchItem* second, float delay, Action onComplete);
    Tween StartHintSequence(PairMatchItem& item, float delay, Action onComplete);
    void StartEventScoreSequence(int score, Action onComplete);
    void StartTimerDecreaseSequence(int amount, Action onComplete);

    /// Leaves the timer-decrease floater running.
    void StopAllSequences();
    void StopPreviewSequence(bool complete) { Stop(Motion::Preview, complete); }
    void StopMergeSequence(bool complete) { Stop(Motion::Merge, complete); }
    void StopOpenLidSequence(bool complete) { Stop(Motion::OpenLid, complete); }
    void StopCloseLidSequence(bool complete) { Stop(Motion::CloseLid, complete); }
    void StopDropSequence(bool complete) { Stop(Motion::Drop, complete); }
    void StopHintSequence(bool complete) { Stop(Motion::Hint, complete); }
    void StopEventScoreSequence() { Stop(Motion::EventScore, true); }
    void StopTimerDecreaseSequence() { Stop(Motion::TimerDecrease, true); }

    /// Lights the rings up while an item is held over them.
    void SetInviting(bool isInviting) { _isInviting = isInviting; }

    // Recipes, which no level uses.

    void SetRecipe(std::shared_ptr<Recipe> recipe);
    const Recipe* GetRecipe() const { return _recipe.get(); }
    void ItemMerged(PairMatchItemTypes type);
    bool CanAddItem(PairMatchItemTypes type) const;
    void AddPairMatchItemToWaitingList(PairMatchItem& item);
    void RemovePairMatchItemFromWaitingList(PairMatchItem& item);

    PairMatchItemList waitingPairMatchItemList;
    Handle<PairMatchItem> waitingPairMatchItem;

private:
    enum class Motion { Preview, Merge, OpenLid, CloseLid, Drop, Hint, EventScore, TimerDecrease };

    struct Lid {
        Node* plate = nullptr;
        MeshRenderer* cover = nullptr;  // the part of the plate that is still over the hole
        MeshRenderer* ring = nullptr;
        float builtSlide = 0;  // how far it had slid open when its cover was built
    };

    void OnAttached() override;
    void OnLateUpdate() override;
    void BuildModel();
    void BuildTrigger();
    Vec3 LidClosedPosition(size_t lid) const;
    Vec3 LidOpenPosition(size_t lid) const;

    Sequence Begin(Motion motion, Action onComplete);
    void Stop(Motion motion, bool complete);
    Tween SlideLids(Motion motion, bool open, float delay, Action onComplete);
    void CelebrateMerge(const PairMatchItem* item);
    void Float(Motion motion, const std::string& text, const Image& icon, Action onComplete);

    Camera& _camera;
    Widget& _overlay;
    Node* _model = nullptr;
    Node* _holeTransform = nullptr;
    Node* _borderTransform = nullptr;
    Node* _lidsParentTransform = nullptr;
    std::array<Lid, 2> _lids;
    Vec3 _leftLidOpenStatePos{-1.66f, 0, 0};
    Vec3 _rightLidOpenStatePos{1.66f, 0, 0};
    Vec3 _leftLidCloseStatePos{-0.53f, 0, 0};
    Vec3 _rightLidCloseStatePos{0.53f, 0, 0};
    std::array<Node*, 2> _previewTransforms{};
    Node* _mergeTransform = nullptr;
    Node* _dropTransform = nullptr;
    ParticleSystem* _mergeParticleSystem = nullptr;
    ParticleSystem* _mergeGadsmeParticleSystem = nullptr;
    std::shared_ptr<Recipe> _recipe;
    Handle<class RecipeUI> _recipeUI;

    std::vector<std::pair<Motion, Sequence>> _sequences;  // several of one kind may overlap
    bool _isInviting = false;
    float _invitation = 0;  // 0 to 1
};

}  // namespace tandix
