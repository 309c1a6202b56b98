/*
 * Builds a chain of capsule bodies below a kinematic top body, joins them end to end, and hangs a
 * tied body from the last one. OnCreate must run before Tie or EndPoint, since both read the last
 * link. ResetToRestShape then lays everything out from the same link length that the joint anchors
 * use, so the joints start unstretched.
 */
#include "platform/physics/Rope.h"

#include <cmath>

#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace tandix {
namespace {

/// A length of twisted rope along y, a little longer than its link so that neighbours overlap where they bend.
MeshPtr LinkMesh(const Rope::Settings& settings, float length) {
    const float radius = settings.thickness / 2;
    return MeshBuilder(10)
        .Capsule(radius, length + settings.thickness)
        .Paint([&](const Vec3& p) {
            // Two strands wound around the rope, two turns a link.
            const float turn = std::atan2(p.z, p.x) + p.y / length * 4 * 3.14159265f;
            // Doubling the angle gives two stripes around the rope and hides the full-turn jump of
            // atan2.
            return std::sin(turn * 2) > 0.2f ? settings.stripe : settings.color;
        })
        .Build();
}

}  // namespace

Rope::Rope(Settings settings) : _settings(settings) {
    // At least one link, so that LinkLength never divides by zero and OnCreate leaves a last link
    // to tie to.
    _settings.links = std::max(_settings.links, 1);
}

void Rope::OnCreate() {
    const float length = LinkLength();
    const MeshPtr mesh = LinkMesh(_settings, length);
    const RigidbodyConstraints planar{.position = {false, false, true}, .rotation = {true, true, false}};

    _top = &GetNode().Spawn<Rigidbody>("Top", Shape::Sphere(_settings.thickness), 1.0f);
    _top->SetKinematic(true);
    _top->SetColliderEnabled(false);
    Rigidbody* above = _top;
    for (int i = 0; i < _settings.links; ++i) {
        Node& node = GetNode().AddChild("Link");
        auto& link = node.Add<Rigidbody>(Shape::Capsule(_settings.thickness / 2, length), _settings.linkMass);
        link.SetColliderEnabled(false);
        link.SetDamping(0.05f, 0.4f);
        link.SetSleepThresholds(0.02f, 0.02f);
        if (_settings.planar) link.SetConstraints(planar);
        node.Add<MeshRenderer>(mesh, Material{.gloss = 0.15f, .outline = 0.006f, .castsShadow = false});
        // The link's upper end meets the lower end of the one above; the first link meets the top
        // body's centre.
        node.Add<Joint>(above, Vec3(0, length / 2, 0), Vec3(0, i == 0 ? 0 : -length / 2, 0));
        _links.emplace_back(&link);
        above = &link;
    }
    ResetToRestShape();
}

void Rope::Tie(Rigidbody& body, Vec3 anchor) {
    _tied = &body;
    // A body that fell asleep while it still leaned would hang crooked.
    body.SetSleepThresholds(0.02f, 0.02f);
    _tiedAnchor = anchor;
    if (Rigidbody* end = _links.back()) body.GetNode().Add<Joint>(end, anchor, Vec3(0, -LinkLength() / 2, 0));
    ResetToRestShape();
}

void Rope::ResetToRestShape() {
    const float length = LinkLength();
    const Quat upright = GetNode().Rotation();
    const auto place = [&](Rigidbody& body, Vec3 local) {
        body.GetNode().SetPosition(GetNode().ToWorld(local));
        body.GetNode().SetRotation(upright);
        body.SetVelocity(Vec3(0));
        body.SetAngularVelocity(Vec3(0));
    };
    if (_top) place(*_top, Vec3(0));
    for (size_t i = 0; i < _links.size(); ++i) {
        // With the default settings a link is 2.4 / 6 = 0.4 long, so the centres lie at -0.2, -0.6
        // and so on to -2.2.
        if (_links[i]) place(*_links[i], {0, -(static_cast<float>(i) + 0.5f) * length, 0});
    }
    // Subtracting the anchor puts that point at the rope's end: with length 2.4 and anchor (0,
    // 0.5, 0) the body's origin goes to y -2.9.
    if (_tied) place(*_tied, Vec3(0, -_settings.length, 0) - _tiedAnchor);
}

void Rope::SetSimulated(bool simulated) {
    _isSimulated = simulated;
    for (const Handle<Rigidbody>& link : _links) {
        if (link) link->SetEnabled(simulated);
    }
}

Vec3 Rope::EndPoint() const {
    const Rigidbody* end = _links.back();
    return end ? end->GetNode().ToWorld(Vec3(0, -LinkLength() / 2, 0)) : GetNode().Position();
}

}  // namespace tandix
