/*
 * Builds the runner kit's objects in code. Each function keeps one static template, a name with a
 * builder, made on the first call and returned by reference from then on. A builder adds a child
 * to the parent it is given, fits it out and returns it. The pickups, the finish line and the
 * vagabond group get their trigger shape, tag and layer from Sensor, while the member and the car
 * set up their bodies themselves.
 */
#include "legacy/crowd/CrowdTemplates.h"

#include "gameplay/effects/Particles.h"
#include "legacy/common/KitLooks.h"
#include "legacy/common/KitPool.h"
#include "legacy/common/KitText.h"
#include "legacy/crowd/CrowdAIController.h"
#include "legacy/crowd/CrowdController.h"
#include "legacy/crowd/NavAgent.h"
#include "legacy/crowd/VagabondGroup.h"
#include "legacy/runner/Pickups.h"
#include "legacy/runner/TrafficController.h"
#include "platform/physics2d/Body2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace tandix {
namespace {

Material Look(uint32_t rgb) {
    return {.tint = Color::Hex(rgb), .gloss = 0.7f};
}

// The shape comes by value, so forcing isTrigger changes only this copy and holds whatever the
// caller passed in.
Node& Sensor(Node& parent, const char* name, const char* tag, Shape2D shape, BodyKind2D kind = BodyKind2D::Static) {
    Node& node = parent.AddChild(name);
    node.tag = tag;
    node.SetLayer(CrowdTemplates::PickupLayer);
    shape.isTrigger = true;
    node.Add<Body2D>(kind, Plane2D::Ground).AddShape(shape);
    return node;
}

}  // namespace

const KitTemplate& CrowdTemplates::Member() {
    static const KitTemplate member{
        "CrowdMember", [](Node& parent) -> Node& {
            Node& node = parent.AddChild("CrowdMember");
            // Dynamic, so that NavAgent drives the body's velocity instead of setting the node's
            // position.
            Body2D& body = node.Add<Body2D>(BodyKind2D::Dynamic, Plane2D::Ground);
            body.AddShape({.kind = Shape2D::Kind::Circle, .size = Vec2(0.7f), .friction = 0});
            // Contacts must not spin the member, since NavAgent turns the node itself.
            body.SetFixedRotation(true);
            node.Add<NavAgent>();
            Node& look = node.AddChild("Body");
            // 0.6 is half of the vertical scale of 1.2 given to the ball below.
            look.SetLocalPosition({0, 0.6f, 0});
            KitLooks::Ball(look, 1, Color::White()).GetNode().SetLocalScale({0.6f, 1.2f, 0.6f});
            auto& member = node.Add<CrowdAIController>();
            member.LeaderMaterial = Look(0xFFB020);
            member.LeaderDieMaterial = Look(0x6B6F80);
            member.FollowerMaterial = Look(0x3F8CFF);
            member.VagabondMaterial = Look(0xD9DCE6);
            return node;
        }};
    return member;
}

const KitTemplate& CrowdTemplates::VagabondGroup() {
    static const KitTemplate group{"VagabondGroup", [](Node& parent) -> Node& {
                                       Node& node = Sensor(parent, "VagabondGroup", "VagabondGroup",
                                                           {.kind = Shape2D::Kind::Circle, .size = Vec2(4)});
                                       // The qualified name is needed: inside this function the
                                       // plain one means CrowdTemplates::VagabondGroup, the
                                       // function itself. The same holds for Diamond and Bonus
                                       // below.
                                       node.Add<tandix::VagabondGroup>().VagabondPrefab = &Member();
                                       return node;
                                   }};
    return group;
}

const KitTemplate& CrowdTemplates::Car() {
    static const KitTemplate car{
        "Car", [](Node& parent) -> Node& {
            Node& node = parent.AddChild("Car");
            node.tag = "Car";
            node.SetLayer(CarLayer);
            // Kinematic, so contacts don't push the car. The shape's 1.8 by 3.6 repeats the x and
            // z of the block drawn below; change both together.
            node.Add<Body2D>(BodyKind2D::Kinematic, Plane2D::Ground).AddShape({.size = {1.8f, 3.6f}});
            KitLooks::Block(node, {1.8f, 1.2f, 3.6f}, Color::Hex(0xFF4D5E)).GetNode().SetLocalPosition({0, 0.6f, 0});
            node.Add<CarController>();
            return node;
        }};
    return car;
}

const KitTemplate& CrowdTemplates::Diamond() {
    static const KitTemplate diamond{
        "Diamond", [](Node& parent) -> Node& {
            Node& node = Sensor(parent, "Diamond", "Diamond", {.kind = Shape2D::Kind::Circle, .size = Vec2(1.2f)});
            auto& gem = node.Add<tandix::Diamond>();
            gem.MeshRender = &KitLooks::Ball(node, 0.6f, Color::Hex(0x3FE0FF));
            gem.MeshRender->GetNode().SetLocalPosition({0, 0.8f, 0});
            gem.DiamondAmountText = &KitText::Add(node, {0, 1.4f, 0}, 0.6f);
            // Starts hidden, so a fresh gem shows no amount.
            gem.DiamondAmountText->GetNode().SetActive(false);
            // Shot upwards, out of the gem.
            Node& confetti = node.AddChild("Confetti");
            confetti.SetLocalPosition({0, 0.8f, 0});
            confetti.SetLocalEuler({-90, 0, 0});
            gem.ConfettiParticle = &confetti.Add<ParticleSystem>(Effects::DiamondConfetti());
            return node;
        }};
    return diamond;
}

const KitTemplate& CrowdTemplates::Bonus() {
    static const KitTemplate bonus{
        "Bonus", [](Node& parent) -> Node& {
            Node& node = Sensor(parent, "Bonus", "Bonus", {.size = Vec2(1.2f)});
            KitLooks::Block(node, Vec3(0.7f), Color::Hex(0xFFD54A)).GetNode().SetLocalPosition({0, 0.8f, 0});
            node.Add<tandix::Bonus>();
            return node;
        }};
    return bonus;
}

const KitTemplate& CrowdTemplates::FinishLine() {
    static const KitTemplate line{
        "FinishLine", [](Node& parent) -> Node& {
            // No component is added, so the tag and layer are what tells a contact with the finish
            // from others.
            Node& node = Sensor(parent, "FinishLine", "FinishLine", {.size = {16, 1}});
            // Turned by 90 degrees about x to lie flat on the ground. Its 16 by 1 matches the
            // trigger, so the line drawn is the line that reacts.
            KitLooks::Panel(node, {16, 1}, Color::Hex(0xFFFFFF, 0.9f)).GetNode().SetLocalEuler({90, 0, 0});
            return node;
        }};
    return line;
}

}  // namespace tandix
