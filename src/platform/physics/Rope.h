#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace tandix {

class Rigidbody;

/// A hanging rope of short rigid links, each held to the next by a joint. Its top is held where its node is, so
/// moving the node carries the whole rope; a body tied to its end swings on it. The links hang under the node,
/// pass through everything, and move only in the node's xy plane when `planar` is set.
class Rope : public Component {
public:
    struct Settings {
        int links = 6;
        float length = 2.4f;  // units, top to end
        float thickness = 0.07f;
        float linkMass = 0.3f;
        bool planar = true;
        Color color = Color::Hex(0xE2B46A);
        Color stripe = Color::Hex(0xB47A3C);
    };

    explicit Rope(Settings settings);

    /// Ties a point of the body, in its own frame, to the rope's end.
    void Tie(Rigidbody& body, Vec3 anchor);
    /// Straight down from the top, still; the tied body hangs still below the end, unturned.
    void ResetToRestShape();
    /// While off, the links leave the solver and the rope keeps its shape; the tied body falls free.
    void SetSimulated(bool simulated);
    bool IsSimulated() const { return _isSimulated; }
    /// Where the end is now, in world space.
    Vec3 EndPoint() const;
    const Settings& GetSettings() const { return _settings; }

private:
    void OnCreate() override;
    float LinkLength() const { return _settings.length / static_cast<float>(_settings.links); }

    Settings _settings;
    Handle<Rigidbody> _top;
    std::vector<Handle<Rigidbody>> _links;
    Handle<Rigidbody> _tied;
    Vec3 _tiedAnchor{0};
    bool _isSimulated = true;
};

}  // namespace tandix
