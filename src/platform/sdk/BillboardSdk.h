#pragma once

#include <string>

#include "platform/runtime/Component.h"

namespace tandix {

class Camera;

/// A rectangle in the 3D scene that the SDK fills with an ad. It faces its node's -z.
class BillboardPlacement : public Component {
public:
    Event<> OnContentLoaded;
    Event<> OnContentFailed;
};

struct BillboardImpression {
    std::string placementId;
    std::string currency;
    double revenue = 0;
};

/// Puts ads on objects of the game and counts who sees them. Nothing is raised inside a call.
class BillboardSdk {
public:
    virtual ~BillboardSdk() = default;

    // Each names the placement.
    Event<const std::string&> OnPlacementLoaded;
    Event<const std::string&> OnPlacementVisible;
    Event<const std::string&> OnPlacementViewable;  // it has been visible long enough to count
    Event<const BillboardImpression&> OnImpression;

    // Before `Initialize`.
    virtual void SetGdprApplies(bool applies) = 0;
    virtual void SetAudioAdsEnabled(bool enabled) = 0;

    /// Harmless when repeated.
    virtual void Initialize() = 0;
    /// The camera through which placements count as seen.
    virtual void SetMainCamera(Camera& camera) = 0;
    virtual BillboardPlacement& AddPlacement(Node& node, Vec2 size) = 0;
    /// Gives every placement a new ad.
    virtual void RefreshStaticAds() = 0;
};

}  // namespace tandix
