/*
 * Builds the receptacle's model, trigger and anchor points when attached, then plays the steps of
 * a match as short sequences towards those anchors. Each animation starts in Begin, which files
 * its sequence under a Motion kind so that Stop can end that kind alone. Lid sequences only move
 * the plates; the late update derives covers and rings from wherever the plates then stand.
 * Callers follow progress through the trigger's two events and the onComplete actions.
 */
#include "gameplay/match/MatchPoint.h"

#include "core/ControllerManager.h"
#include "economy/catalogue/PairMatchItemConfig.h"
#include "gameplay/camera/CameraFollowController.h"
#include "gameplay/catalogue/recipes/RecipeUI.h"
#include "gameplay/effects/Particles.h"
#include "gameplay/item/PairMatchItem.h"
#include "gameplay/stage/StageModels.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "platform/physics/Trigger.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

constexpr float PreviewSeconds = 0.3f;
constexpr float MergeSeconds = 0.2f;
constexpr float LidSeconds = 0.2f;
constexpr float DropSeconds = 0.3f;
constexpr float HintSeconds = 0.4f;
constexpr float HintHeight = 3;
constexpr float MergeScale = 1.4f;
constexpr float VanishedScale = 0.01f;

// Whatever hovers over the lids lies a little nearer, so that the slanted view shows it centred on them.
constexpr Vec3 SlotPosition{1.03f, 0.9f, -0.35f};
constexpr Vec3 MergePosition{0, 1.5f, -0.55f};
constexpr Vec3 DropPosition{0, -0.1f, 0.1f};
constexpr Vec3 TriggerPosition{0, 1.6f, -0.35f};

constexpr Color RingColor = Color::Hex(0x8FF3FF);
constexpr Color InvitingColor = Color::Hex(0xB6FF5C);

constexpr Vec2 FloaterTravel{0, 420};  // canvas units
constexpr float RingSinkingSlide = 0.8f;

// The lids' places are measured in their parent, which the model draws at this scale; each lid undoes it for its own
// meshes.
constexpr float LidsScale = StageModels::LidClosedX / 0.53f;

// The left lid first.
float LidSide(size_t lid) {
    return lid == 0 ? -1.0f : 1.0f;
}

// Looks upwards from the body for its item. An item whose mesh node doesn't carry the item tag
// counts as none, so the trigger raises no event for it.
PairMatchItem* ItemOf(const Rigidbody& body) {
    PairMatchItem* item = body.GetNode().FindInParents<PairMatchItem>();
    return item && item->MeshNode().tag == PairMatchItem::Tag ? item : nullptr;
}

}  // namespace

void MatchPoint::OnAttached() {
    BuildModel();
    BuildTrigger();

    // The points carry the camera's initial tilt because an item takes over the rotation of its
    // seat when it flies there.
    const auto addPoint = [this](const char* name, Vec3 position) {
        Node& point = GetNode().AddChild(name);
        point.SetLocalPosition(position);
        point.SetLocalEuler(CameraFollowController::InitialCameraAngles);
        return &point;
    };
    // Mirroring x puts slot 0 at -1.03 and slot 1 at 1.03, with the same height and depth.
    _previewTransforms = {addPoint("Slot0", SlotPosition * Vec3(-1, 1, 1)), addPoint("Slot1", SlotPosition)};
    _mergeTransform = addPoint("MergePoint", MergePosition);
    _dropTransform = addPoint("DropPoint", DropPosition);

    _mergeParticleSystem = &_mergeTransform->Spawn<ParticleSystem>("Merge", Effects::MergeDrops());
    for (const ParticleConfig& layer : {Effects::MergeFlash(), Effects::MergeRing(), Effects::MergeStars()})
        _mergeParticleSystem->GetNode().Spawn<ParticleSystem>("Layer", layer);
    _mergeGadsmeParticleSystem = &_mergeTransform->Spawn<ParticleSystem>("BillboardMerge", Effects::Confetti());
    _mergeGadsmeParticleSystem->GetNode().SetRotation(Euler({-45, 0, 0}));
}

void MatchPoint::BuildModel() {
    _model = &GetNode().AddChild("Model");
    StageModels::AddDropShadow(*_model, Extents * 2.0f);
    _borderTransform =
        &_model->Spawn<MeshRenderer>("Rim", StageModels::MatchPointRim(), StageModels::RimMaterial()).GetNode();
    _holeTransform =
        &_model
             ->Spawn<MeshRenderer>("Hole", StageModels::MatchPointHole(), Material{.lit = false, .castsShadow = false})
             .GetNode();

    _lidsParentTransform = &_model->AddChild("Lids");
    _lidsParentTransform->SetLocalScale(LidsScale);
    for (size_t i = 0; i < _lids.size(); ++i) {
        const float side = LidSide(i);
        Node& plate = _lidsParentTransform->AddChild("Lid");
        plate.SetLocalScale(1 / LidsScale);
        plate.SetLocalPosition(LidClosedPosition(i));
        auto& cover =
            plate.Add<MeshRenderer>(StageModels::MatchPointLid(side), Material{.gloss = 0.2f, .castsShadow = false});
        auto& ring =
            plate.Spawn<MeshRenderer>("Ring", StageModels::SlotRing(), Material{.lit = false, .castsShadow = false});
        // Centres the ring on its slot while the lid is closed: the plate then stands at 0.53 *
        // LidsScale = LidClosedX from the middle, and this offset adds the rest up to 1.03.
        ring.GetNode().SetLocalPosition({side * (SlotPosition.x - StageModels::LidClosedX), 0, 0});
        _lids[i] = {&plate, &cover, &ring};
    }
}

void MatchPoint::BuildTrigger() {
    auto& trigger = GetNode().Spawn<Trigger>("Trigger", Shape::Capsule(1, 4.4f));
    trigger.GetNode().SetLocalPosition(TriggerPosition);
    trigger.GetNode().SetLocalEuler({0, 0, 90});
    trigger.OnEnter.Add(this, [this](Rigidbody& body) {
        if (PairMatchItem* item = ItemOf(body)) OnItemEntered.Raise(*item);
    });
    trigger.OnExit.Add(this, [this](Rigidbody& body) {
        if (PairMatchItem* item = ItemOf(body)) OnItemLeft.Raise(*item);
    });
}

// Works from the plates' actual positions, not from the sequences, so the covers stay right
// whether a plate was tweened, stopped halfway or put back at once.
void MatchPoint::OnLateUpdate() {
    // Fades in within 0.1 s and out within 0.2 s. Real time keeps the fade independent of the game
    // clock.
    _invitation = Clamp01(_invitation + (_isInviting ? 10.0f : -5.0f) * Time::RealDelta());
    const Color color = Lerp(RingColor, InvitingColor, _invitation);
    for (size_t i = 0; i < _lids.size(); ++i) {
        Lid& lid = _lids[i];
        // The absolute values make opening positive for both sides. The result is in model units:
        // a fully open lid gives (1.66 - 0.53) * LidsScale.
        const float slid = (std::abs(lid.plate->LocalPosition().x) - std::abs(LidClosedPosition(i).x)) * LidsScale;
        // Builds a new cover mesh only after a noticeable move, so resting lids cost nothing here.
        if (std::abs(slid - lid.builtSlide) > 0.001f) {
            lid.builtSlide = slid;
            lid.cover->mesh = StageModels::MatchPointLid(LidSide(i), slid);
        }
        // The slot's ring sinks away before it would reach the rim.
        const float sinking = Clamp01(1 - slid / RingSinkingSlide);
        lid.ring->material.tint = color;
        // At a slide of 0.4 the ring has half its size, and from 0.8 on it is gone. A full
        // invitation enlarges it by a tenth.
        lid.ring->GetNode().SetLocalScale((1 + 0.1f * _invitation) * sinking);
        lid.ring->GetNode().SetActive(sinking > 0);
    }
}

// The sequences have to stop first, or a lid still sliding would move its plate away again after
// the reset.
void MatchPoint::PrepareMatchPoint() {
    StopAllSequences();
    for (size_t i = 0; i < _lids.size(); ++i) _lids[i].plate->SetLocalPosition(LidClosedPosition(i));
    for (Node* part : {_holeTransform, _borderTransform, _lidsParentTransform, _mergeTransform}) part->SetActive(true);
}

Vec3 MatchPoint::LidClosedPosition(size_t lid) const {
    return lid == 0 ? _leftLidCloseStatePos : _rightLidCloseStatePos;
}

Vec3 MatchPoint::LidOpenPosition(size_t lid) const {
    return lid == 0 ? _leftLidOpenStatePos : _rightLidOpenStatePos;
}

// Stop ends the emission and Clear takes away the particles already in the air, so none of them
// linger.
void MatchPoint::DestroyMatchPoint() {
    StopAllSequences();
    for (ParticleSystem* particles : {_mergeParticleSystem, _mergeGadsmeParticleSystem}) {
        particles->Stop();
        particles->Clear();
    }
}

// Finished sequences are dropped here, at the start of the next one, which keeps the list short
// without any bookkeeping on completion. The returned sequence and the stored one are the same
// run, so callers can go on adding tweens to it after it has been filed.
Sequence MatchPoint::Begin(Motion motion, Action onComplete) {
    std::erase_if(_sequences, [](const auto& entry) { return !entry.second.IsActive(); });
    const Sequence sequence = NewSequence();
    sequence.OnComplete(std::move(onComplete));
    _sequences.emplace_back(motion, sequence);
    return sequence;
}

// Ends every sequence of one kind, as several may overlap. With `complete` they are brought to
// their end, otherwise they stop where they are. The entries stay in the list until Begin prunes
// them.
void MatchPoint::Stop(Motion motion, bool complete) {
    // A copy, as completing a sequence may begin another.
    for (const auto& [kind, sequence] : std::vector(_sequences)) {
        if (kind == motion) sequence.Kill(complete);
    }
}

// The six item and lid motions are cut off where they stand. The score floater is completed
// instead, because its label is removed by the last callback of its own sequence and would
// otherwise stay on the overlay.
void MatchPoint::StopAllSequences() {
    using enum Motion;
    for (const Motion motion : {Preview, Merge, OpenLid, CloseLid, Drop, Hint}) Stop(motion, false);
    StopEventScoreSequence();
}

// The seat's position and rotation are read now, not when the delay is over. The item receives the
// flight as well, so it knows the sequence that is moving it.
Tween MatchPoint::StartPreviewSequence(PairMatchItem& item, int slot, float delay, Action onComplete) {
    const Node& seat = GetAppropriatePreviewTransform(slot);
    const Sequence flight = Begin(Motion::Preview, std::move(onComplete))
                                .Insert(delay, item.GetNode().TweenRotate(seat.Rotation(), PreviewSeconds))
                                .Insert(delay, item.GetNode().TweenMove(seat.Position(), PreviewSeconds));
    item.StartPreview(flight);
    return flight;
}

// Either item may be null and is then left out. The target scale is taken from the scale at the
// time of the call, so an item at 1 grows to 1.4 even if the delay is long.
Tween MatchPoint::StartMergeSequence(PairMatchItem* first, PairMatchItem* second, float delay, Action onComplete) {
    const Sequence merge = Begin(Motion::Merge, std::move(onComplete));
    for (PairMatchItem* item : {first, second}) {
        if (!item) continue;
        Node& node = item->GetNode();
        merge.Insert(delay, node.TweenMove(_mergeTransform->Position(), MergeSeconds).Ease(Ease::InQuad));
        merge.Insert(delay, item->ScaleTo(node.LocalScale() * MergeScale, MergeSeconds).Ease(Ease::InQuad));
    }
    // Appended after the tweens, so with a delay of 0.1 the celebration comes at 0.3 s. The handle
    // covers the case that the item is destroyed meanwhile: CelebrateMerge then gets null and does
    // nothing.
    return merge.AppendCallback([this, merged = Handle(first)] { CelebrateMerge(merged); });
}

void MatchPoint::CelebrateMerge(const PairMatchItem* item) {
    if (!item) return;
    // Set before Play so that the drops take the item's own colour and a tint halfway to white.
    _mergeParticleSystem->Config().colors = {item->MainColor(), Lerp(item->MainColor(), Color::White(), 0.5f)};
    _mergeParticleSystem->Play();
    const PairMatchItemConfig* config = item->PairMatchItemConfig;
    if (config && config->HasTag(PairMatchTags::Gadsme)) _mergeGadsmeParticleSystem->Play();
}

// Unlike the merge, this shrinks to a fixed scale, so items of different sizes vanish alike. Null
// items are skipped here too.
Tween MatchPoint::StartDropSequence(PairMatchItem* first, PairMatchItem* second, float delay, Action onComplete) {
    const Sequence drop = Begin(Motion::Drop, std::move(onComplete));
    for (PairMatchItem* item : {first, second}) {
        if (!item) continue;
        drop.Insert(delay, item->GetNode().TweenMove(_dropTransform->Position(), DropSeconds).Ease(Ease::InQuad));
        drop.Insert(delay, item->ScaleTo(Vec3(VanishedScale), DropSeconds).Ease(Ease::InQuad));
    }
    return drop;
}

// Moves both plates together from wherever they are, so a lid that was stopped halfway carries on
// from there without a jump. The motion kind only decides which Stop call will reach the slide.
Tween MatchPoint::SlideLids(Motion motion, bool open, float delay, Action onComplete) {
    const Sequence slide = Begin(motion, std::move(onComplete));
    for (size_t i = 0; i < _lids.size(); ++i) {
        const Vec3 place = open ? LidOpenPosition(i) : LidClosedPosition(i);
        slide.Insert(delay, _lids[i].plate->TweenLocalMove(place, LidSeconds));
    }
    return slide;
}

Tween MatchPoint::StartOpenLidSequence(float delay, Action onComplete) {
    return SlideLids(Motion::OpenLid, true, delay, std::move(onComplete));
}

Tween MatchPoint::StartCloseLidSequence(float delay, Action onComplete) {
    return SlideLids(Motion::CloseLid, false, delay, std::move(onComplete));
}

// Lifts the item straight up: x and z stay as they are at the time of the call, and only the
// height changes.
Tween MatchPoint::StartHintSequence(PairMatchItem& item, float delay, Action onComplete) {
    const Vec3 from = item.Position();
    return Begin(Motion::Hint, std::move(onComplete))
        .Insert(delay, item.GetNode().TweenMove({from.x, HintHeight, from.z}, HintSeconds).Ease(Ease::InQuad));
}

void MatchPoint::StartEventScoreSequence(int score, Action onComplete) {
    const Image icon = Controllers().SeasonalEventController->GetEventIcon();
    // Without an icon nothing floats, and onComplete runs before this method returns. Callers must
    // be ready for that.
    if (icon.IsEmpty()) return onComplete();
    Float(Motion::EventScore, fmt::format("+{}", score), icon, std::move(onComplete));
}

void MatchPoint::StartTimerDecreaseSequence(int amount, Action onComplete) {
    Float(Motion::TimerDecrease, fmt::format("-{}", amount), {}, std::move(onComplete));
}

// Shows a label that rises for 1.2 s from the merge point. It fades in over the first 0.25 s,
// starts to fade at 0.85 s and reaches 0.1 at 0.85 + 0.35 = 1.2 s, when the last callback removes
// it.
void MatchPoint::Float(Motion motion, const std::string& text, const Image& icon, Action onComplete) {
    const Ui picture = icon.IsEmpty() ? Ui() : Ui(Picture(icon).Size(90));
    Widget* floater = _overlay.Add(Row({picture, Label(text, Theme::Title)}).Alpha(0).Pin(Anchor::Center));
    // The merge point is a place in the world and the floater lives on the canvas, so the position
    // passes through screen pixels on its way.
    const Vec2 start = Canvas::FromScreen(_camera.WorldToScreen(_mergeTransform->Position()));
    floater->MoveTo(start);
    Begin(motion, std::move(onComplete))
        .Insert(0, floater->TweenLocalMove(floater->OffsetTo(start + FloaterTravel), 1.2f).Ease(Ease::InQuad))
        .Insert(0, floater->TweenAlpha(1, 0.25f))
        .Insert(0.85f, floater->TweenAlpha(0.1f, 0.35f))
        .AppendCallback([floater] { floater->Remove(); });
}

// The view is made on the first call and reused afterwards; later recipes only initialise it
// again. It is placed 3.1 units beyond the match point along z, twice Extents.y.
void MatchPoint::SetRecipe(std::shared_ptr<Recipe> recipe) {
    _recipe = std::move(recipe);
    if (!_recipeUI) _recipeUI = _overlay.Add(View<RecipeUI>().Pin(Anchor::Center));
    _recipeUI->Init(_recipe);
    _recipeUI->MoveTo(Canvas::FromScreen(_camera.WorldToScreen(GetNode().Position() + Vec3(0, 0, Extents.y * 2))));
}

void MatchPoint::ItemMerged(PairMatchItemTypes type) {
    // Also protects the view below, which SetRecipe creates together with the first recipe.
    if (!_recipe) return;
    _recipe->AddItem(type);
    _recipeUI->OnItemMerged();
}

// Without a recipe every kind is welcome.
bool MatchPoint::CanAddItem(PairMatchItemTypes type) const {
    return !_recipe || _recipe->CanAddItem(type);
}

void MatchPoint::AddPairMatchItemToWaitingList(PairMatchItem& item) {
    AddOnce(waitingPairMatchItemList, item);
}

// Clears the single waiting item as well when it is the one removed, so the two never disagree
// about it.
void MatchPoint::RemovePairMatchItemFromWaitingList(PairMatchItem& item) {
    Remove(waitingPairMatchItemList, &item);
    if (waitingPairMatchItem == &item) waitingPairMatchItem = nullptr;
}

}  // namespace tandix
