/*
 * Builds the node trees of the brick kit in code and hands them out as templates for the pool to
 * spawn. Block maps a block type to one of three builders: laser blocks, the randomizer, or a
 * brick for the rest. Bricks and laser blocks hold pointers to the effect templates, which is how
 * a block in play knows what to spawn. Each template is made on first use and lives until the
 * program ends, so these pointers stay valid.
 */
#include "legacy/bricks/BrickTemplates.h"

#include <map>

#include "legacy/bricks/BallController.h"
#include "legacy/bricks/BrickController.h"
#include "legacy/bricks/BrickEffects.h"
#include "legacy/bricks/SpecialBlocks.h"
#include "legacy/common/KitLooks.h"
#include "legacy/common/KitPool.h"
#include "legacy/common/KitText.h"
#include "platform/physics2d/Body2D.h"
#include "platform/render/MeshRenderer.h"

namespace tandix {
namespace {

constexpr float BeamReach = 12;  // beyond any board

// Chooses MakeLaserBlock over MakeBrick in Block. A new laser type missing here would be built as
// an ordinary brick.
bool IsLaserKind(BlockType type) {
    switch (type) {
        case BlockType::HorizontalLaser:
        case BlockType::VerticalLaser:
        case BlockType::FullLaser:
        case BlockType::HorizontalLaserLeftRotate:
        case BlockType::HorizontalLaserRightRotate:
        case BlockType::FullLaserLeftRotate:
        case BlockType::FullLaserRightRotate: return true;
        default: return false;
    }
}

// The sign gives the turning sense, -1 for the left kinds and 1 for the right ones, and 0 means
// that the block stands still. LaserBlockController::OnFixedStep reads the sign alone.
int RotationOf(BlockType type) {
    switch (type) {
        case BlockType::TriangleLeftRotate:
        case BlockType::SquareLeftRotate:
        case BlockType::HexagonLeftRotate:
        case BlockType::HorizontalLaserLeftRotate:
        case BlockType::FullLaserLeftRotate: return -1;
        case BlockType::TriangleRightRotate:
        case BlockType::SquareRightRotate:
        case BlockType::HexagonRightRotate:
        case BlockType::HorizontalLaserRightRotate:
        case BlockType::FullLaserRightRotate: return 1;
        default: return 0;
    }
}

// Builds the body, shape and look first, then the controller with its links to them. For a sliding
// type the returned node stays in its cell and a child carries the body; for the others both are
// the same node.
Node& MakeBrick(Node& parent, BlockType type) {
    Node& node = parent.AddChild("Brick");
    node.SetLayer(BrickLayer);
    const bool isBig = type == BlockType::SquareBrick2By2 || type == BlockType::FullCircleBrick2By2 ||
                       type == BlockType::UltimateBomb2By2;
    const bool slides =
        type == BlockType::SquareBrickHorizontalMove || type == BlockType::FullCircleBrickHorizontalMove;
    // A two-by-two brick is 1.8 wide and the rest 0.9; the shape, the look, the doors and the text
    // are all derived from this one size.
    const float size = isBig ? 2 * BrickTemplates::BrickSize : BrickTemplates::BrickSize;
    // A sliding brick moves its block along a track that stays in its cell; the others are their block.
    Node& block = slides ? node.AddChild("Block") : node;
    // The child that carries the body is put on the brick layer too, since effects look for bricks
    // by layer.
    if (slides) block.SetLayer(BrickLayer);
    Body2D& body = block.Add<Body2D>(BodyKind2D::Kinematic);
    // The range test relies on the round types standing next to each other in BlockType, from
    // CircleBrick1 to FullCircleBrick. A square type inserted between them would get a circle
    // shape.
    const bool isRound = (type >= BlockType::CircleBrick1 && type <= BlockType::FullCircleBrick) ||
                         type == BlockType::FullCircleBrickHorizontalMove;
    body.AddShape({.kind = isRound ? Shape2D::Kind::Circle : Shape2D::Kind::Box, .size = Vec2(size)});
    MeshRenderer& look = KitLooks::Block(block, {size, size, 0.4f}, BrickController::GreenColor);
    // A fixed block leaves here without a BrickController. Effects search for that component above
    // each body they meet, so they pass over this block, and it needs no text or effect templates.
    if (type == BlockType::SquareBlockFixed) {
        look.material.tint = Color::Hex(0x5A6B8C);
        node.Add<FixedBlockController>();
        return node;
    }
    auto& brick = node.Add<BrickController>(type);
    // The controller moves and draws through these links, which point at the block child when the
    // brick slides.
    brick.BlockTransform = &block;
    brick.SpriteRenderer = &look;
    brick.RotateDirection = RotationOf(type);
    if (slides) {
        brick.Axis = MoveAxis::Horizontal;
        Node& from = node.AddChild("MoveFrom");
        // The end points are children of the node that stays put, not of the moving block;
        // otherwise they would travel along with it.
        from.SetLocalPosition({-BrickTemplates::BrickSize, 0, 0});
        Node& to = node.AddChild("MoveTo");
        to.SetLocalPosition({BrickTemplates::BrickSize, 0, 0});
        brick.MoveFromTransform = &from;
        brick.MoveToTransform = &to;
        Node& track = node.AddChild("Track");
        track.SetLocalPosition({0, 0, 0.25f});
        // The track covers the travel plus one brick width: 2 * 0.9 + 0.9 = 2.7, so its ends meet
        // the brick's outer edges at both stops.
        brick.MoveLineSprites = {
            &KitLooks::Panel(track, {2 * BrickTemplates::BrickSize + size, 0.16f}, Color::Hex(0xFFFFFF, 0.45f))};
    }
    if (type == BlockType::LockableOpen || type == BlockType::LockableClose) {
        // Two closed doors (0.85 wide each) span the brick.
        Node& doors = block.AddChild("LockDoors");
        doors.SetLocalPosition({0, 0, -0.24f});
        // With this scale, 2 * HideLockX units inside the doors node measure exactly one brick,
        // whatever the brick's size.
        doors.SetLocalScale(size / (2 * BrickController::HideLockX));
        brick.LeftLockSprite = &KitLooks::Block(doors.AddChild("LeftLock"), {1, 1, 0.1f}, Color::Hex(0x56647F));
        brick.RightLockSprite = &KitLooks::Block(doors.AddChild("RightLock"), {1, 1, 0.1f}, Color::Hex(0x56647F));
    }
    // The text hangs on the block, so it moves with a sliding brick, and its size follows the
    // brick: 0.414 for a normal one and 0.828 for a big one.
    brick.HeathText = &KitText::Add(block, {0, 0, -0.32f}, size * 0.46f);
    brick.LineDestroyerPrefab = &BrickTemplates::LineDestroyer();
    brick.AdjacentDestroyer = &BrickTemplates::AdjacentDestroyer();
    brick.LevelDestroyer = &BrickTemplates::LevelDestroyer();
    return node;
}

// Expects a type that IsLaserKind accepts, as it does not check. The shape is a trigger, so the
// ball passes through and sets off LaserBlockController::OnTrigger instead of bouncing.
Node& MakeLaserBlock(Node& parent, BlockType type) {
    Node& node = parent.AddChild("LaserBlock");
    node.SetLayer(BrickTemplates::BlockLayer);
    node.Add<Body2D>(BodyKind2D::Kinematic)
        .AddShape({.size = Vec2(BrickTemplates::BrickSize * 0.8f), .isTrigger = true});
    MeshRenderer& look = KitLooks::Block(node, {0.7f, 0.7f, 0.3f}, Color::Hex(0xFF4FD8));
    Node& vertical = node.AddChild("VerticalEffectSpawn");
    // A laser lies along its own x axis, so the vertical spawn node is turned by 90 degrees. Both
    // spawn nodes are children of the block, so a turning block fires at the angle it has reached.
    vertical.SetLocalEuler({0, 0, 90});
    Node& horizontal = node.AddChild("HorizontalEffectSpawn");
    auto& block = node.Add<LaserBlockController>(type);
    block.SpriteRenderer = &look;
    block.RotateDirection = RotationOf(type);
    // VerticalLaser gives vertical alone, the three full kinds give both, and the remaining laser
    // kinds give horizontal alone.
    block.Vertical = type == BlockType::VerticalLaser || type == BlockType::FullLaser ||
                     type == BlockType::FullLaserLeftRotate || type == BlockType::FullLaserRightRotate;
    // Any type other than VerticalLaser counts as horizontal, which holds just for the laser
    // kinds.
    block.Horizontal = type != BlockType::VerticalLaser;
    block.VerticalEffectSpawnTransform = &vertical;
    block.HorizontalEffectSpawnTransform = &horizontal;
    block.LaserPrefab = &BrickTemplates::Laser();
    return node;
}

// The shape is a trigger, so the ball is not stopped by it; the controller added here reacts to
// the fail area and leaves the ball alone.
Node& MakeRandomizer(Node& parent) {
    Node& node = parent.AddChild("Randomizer");
    node.SetLayer(BrickTemplates::BlockLayer);
    node.tag = "RandomBooster";
    node.Add<Body2D>(BodyKind2D::Kinematic)
        .AddShape({.kind = Shape2D::Kind::Circle, .size = Vec2(0.7f), .isTrigger = true});
    node.Add<RandomBlockController>().SpriteRenderer = &KitLooks::Ball(node, 0.6f, Color::Hex(0x39D0FF));
    return node;
}

// A laser's beam lies along its x axis, a line destroyer's along its y axis (a column, until it is turned).
template <class Beam>
Node& MakeBeam(Node& parent, const char* name, Color color, Vec2 along) {
    Node& node = parent.AddChild(name);
    Node& start = node.AddChild("RaycastStart");
    // With along {1, 0} the ends lie at (-12, 0) and (12, 0); with {0, 1} they lie at (0, -12) and
    // (0, 12). As children they turn with the beam, so the hit query follows the way it is drawn.
    start.SetLocalPosition({-BeamReach * along, 0});
    Node& end = node.AddChild("RaycastEnd");
    end.SetLocalPosition({BeamReach * along, 0});
    // The max gives the beam its thickness: {24, 0} becomes 24 by 0.25. It needs an axis without
    // negative parts, since a negative length would also be raised to 0.25.
    KitLooks::Panel(node, glm::max(2 * BeamReach * along, Vec2(0.25f)), color);
    auto& beam = node.Add<Beam>();
    beam.RaycastStartPos = &start;
    beam.RaycastEndPos = &end;
    return node;
}

}  // namespace

const KitTemplate* BrickTemplates::Block(BlockType type) {
    if (type == BlockType::Empty) return nullptr;
    // Built whole on the first call and deliberately left on the heap, so returned pointers hold
    // even while other statics are being destroyed. The map does not change afterwards, so its
    // entries stay in place.
    static const auto* all = [] {
        auto* made = new std::map<BlockType, KitTemplate>;
        // Counts through the enum by number, so UltimateBomb2By2 has to stay its last value. A
        // type after it would have no entry, and the lookup below would throw.
        for (int i = 0; i <= static_cast<int>(BlockType::UltimateBomb2By2); ++i) {
            const auto type = static_cast<BlockType>(i);
            // The brick builder is the default, and the two tests after it replace it for lasers
            // and the randomizer.
            std::function<Node&(Node&)> make = [type](Node& parent) -> Node& { return MakeBrick(parent, type); };
            if (IsLaserKind(type)) make = [type](Node& parent) -> Node& { return MakeLaserBlock(parent, type); };
            if (type == BlockType::Randomizer) make = [](Node& parent) -> Node& { return MakeRandomizer(parent); };
            made->emplace(type, KitTemplate{"Block" + std::to_string(i), make});
        }
        return made;
    }();
    return &all->at(type);
}

const KitTemplate& BrickTemplates::Ball() {
    static const KitTemplate ball{
        "Ball", [](Node& parent) -> Node& {
            Node& node = parent.AddChild("Ball");
            // LaserBlockController::OnTrigger compares this tag to decide whether to fire.
            node.tag = "Ball";
            node.SetLayer(BallLayer);
            Body2D& body = node.Add<Body2D>(BodyKind2D::Dynamic);
            // No friction and full restitution let the ball leave a wall as fast as it came, and
            // with no gravity it flies straight between bounces.
            body.AddShape({.kind = Shape2D::Kind::Circle, .size = Vec2(0.3f), .friction = 0, .restitution = 1});
            body.SetGravityScale(0);
            // Continuous collision keeps a small, fast ball from passing through a thin shape
            // within one step.
            body.SetBullet(true);
            body.SetFixedRotation(true);
            node.Add<BallController>().SpriteRenderer = &KitLooks::Ball(node, 0.3f, Color::White());
            return node;
        }};
    return ball;
}

const KitTemplate& BrickTemplates::Laser() {
    static const KitTemplate laser{"Laser", [](Node& parent) -> Node& {
                                       // The class needs its namespace here, because the plain
                                       // name would find the template function of the same name.
                                       return MakeBeam<tandix::Laser>(parent, "Laser", Color::Hex(0xFF4FD8, 0.8f),
                                                                      {1, 0});
                                   }};
    return laser;
}

const KitTemplate& BrickTemplates::LineDestroyer() {
    static const KitTemplate line{"LineDestroyer", [](Node& parent) -> Node& {
                                      return MakeBeam<tandix::LineDestroyer>(parent, "LineDestroyer",
                                                                             Color::Hex(0xFFD54A, 0.8f), {0, 1});
                                  }};
    return line;
}

const KitTemplate& BrickTemplates::AdjacentDestroyer() {
    static const KitTemplate bomb{"AdjacentDestroyer", [](Node& parent) -> Node& {
                                      Node& node = parent.AddChild("AdjacentDestroyer");
                                      // The panel has the same 1.6 by 1.6 size as the default
                                      // RaycastSize, so what is drawn matches what is cleared.
                                      // RaycastStartPos stays unset, which centres the box on this
                                      // node.
                                      KitLooks::Panel(node, {1.6f, 1.6f}, Color::Hex(0xFF8A3D, 0.6f));
                                      node.Add<tandix::AdjacentDestroyer>();
                                      return node;
                                  }};
    return bomb;
}

const KitTemplate& BrickTemplates::LevelDestroyer() {
    static const KitTemplate wave{"LevelDestroyer", [](Node& parent) -> Node& {
                                      Node& node = parent.AddChild("LevelDestroyer");
                                      // The sprite gets a node of its own because the wave scales
                                      // it over time; the effect's node keeps its scale and serves
                                      // as the centre of the hit box.
                                      Node& sprite = node.AddChild("Sprite");
                                      KitLooks::Panel(sprite, {1, 1}, Color::Hex(0xFFFFFF, 0.5f));
                                      node.Add<tandix::LevelDestroyer>().SpriteRenderer = &sprite;
                                      return node;
                                  }};
    return wave;
}

}  // namespace tandix
