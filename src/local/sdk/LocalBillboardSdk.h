#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/sdk/BillboardSdk.h"

namespace tandix {

class Texture;
struct HouseAd;

/// Fills the placements with posters of the house ads, unless the device is offline.
class LocalBillboardSdk : public BillboardSdk, public Object {
public:
    // House ads are silent, and know nothing of the player.
    void SetGdprApplies(bool) override {}
    void SetAudioAdsEnabled(bool) override {}

    void Initialize() override;
    void SetMainCamera(Camera& camera) override;
    BillboardPlacement& AddPlacement(Node& node, Vec2 size) override;
    void RefreshStaticAds() override;

private:
    class Placement;

    void ScheduleFill();
    void Fill();

    bool _isInitialized = false;
    Handle<Camera> _camera;
    std::vector<Handle<Placement>> _placements;
    unsigned _placementsMade = 0;
    unsigned _houseAd = 0;  // all placements show the same one, so that a pair looks like a pair
    std::map<const HouseAd*, std::shared_ptr<Texture>> _posters;
    TaskHandle _fill;
};

}  // namespace tandix
