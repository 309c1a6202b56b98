#pragma once

#include <vector>

#include "platform/ui/Widget.h"

namespace tandix {

class ScrollWidget;

/// One milestone on the road's overview: a plain disc, lit with a gift once reached, covered by a check once claimed.
class RoadSliderNodeController : public Widget {
public:
    static constexpr float Size = 60;

    RoadSliderNodeController(int number, bool finalNode) : _number(number), _finalNode(finalNode) {}

    void ArrangeUI(bool completed, bool claimed, bool final);
    void ResetUI();
    bool IsFinal() const { return _finalNode; }

    Vec3 finalNodeScale{1.3f, 1.3f, 1};

private:
    void BuildLayout() override;

    int _number;
    bool _finalNode;
    Handle<Widget> _background, _completedMark, _claimedMark;
};

/// The overview under the road: a node per milestone along a track, a handle that stands for the stretch of road on
/// the screen, and the car's marker. Dragging the handle drives the road; while the car is on its way the marker
/// rides with the handle and the handle cannot be moved.
class RoadSliderController : public Widget {
public:
    static constexpr float Height = 150;

    /// `width` with no nodes; each setup adds a node's share.
    explicit RoadSliderController(float width) : _baseWidth(width), _width(width) {}

    /// `completion`: the index of the last milestone reached, or -1; `claimList[k]`: milestone k has been claimed.
    void InitSlider(int number, int completion, const std::vector<bool>& claimList);
    void SetupSlider(int roadNodeNum);
    /// The scroll views that the handle drives.
    void SetDriven(std::vector<Handle<ScrollWidget>> scrollViews) { _driven = std::move(scrollViews); }
    /// Moves the driven views to the handle.
    void SyncSliderPosition();
    /// With `flag` the marker follows the handle and the handle does not take touches.
    void SyncingNimbopos(bool flag);
    void RewardClaimed(int index);
    /// Where the handle stands, from one node's share (1 / the number of nodes) to 1 at the road's end. Setting it
    /// moves nothing else.
    void SetValue(float value);
    float Value() const { return _value; }
    /// The handle's value that brings node `index` to the middle of the strip.
    float NodeValue(int index) const;

private:
    void BuildLayout() override;
    void Draw(Painter& painter) override;
    void DrawOver(Painter& painter) override;
    void OnUpdate() override;
    void HandleTap(Vec2 local) override;
    bool WantsDrag(Axis axis) const override { return axis == Axis::Horizontal && !_following; }
    void HandleDrag(const Drag& drag) override;
    void SlideTo(float localX);
    float TrackHalfWidth() const { return _width / 2 - 60; }
    float HandleX() const;

    float _baseWidth, _width;
    float _value = 0, _minValue = 0;
    bool _following = false;
    std::vector<Handle<RoadSliderNodeController>> _nodes;
    std::vector<Handle<ScrollWidget>> _driven;
    Handle<Widget> _frame, _nodeStrip, _marker;
};

}  // namespace tandix
