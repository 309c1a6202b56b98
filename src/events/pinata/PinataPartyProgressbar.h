#pragma once

#include <vector>

#include "events/pinata/PinataPartyConfigs.h"
#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;
class ParticlesWidget;
class PinataPartyProgressButtonView;
class PinataPartySystem;
class ProgressBarWidget;

/// The candy track: one stretch per pinata, filled with the candies inside it, and the pinata's marker at its end.
class PinataPartyProgressbar : public Widget {
public:
    static constexpr float Width = 840;

    /// Once per track: a stretch and a marker for each pinata the layout holds.
    void Initialize(PinataPartySystem& party);
    /// Stretch after stretch, 0.1 s apart, with an animation; or all at once.
    void UpdateProgress(const PinataPartyProgressData& data, const std::vector<PinataPartyProgressBarData>& stretches,
                        bool playAnim);
    /// Everything empty and plain.
    void Reset();
    void HideAllRewardViews();

    int MarkerCount() const { return static_cast<int>(_pinataButtonViews.size()); }
    PinataPartyProgressButtonView& Marker(int index) { return *_pinataButtonViews.at(index); }
    float Fill(int index) const;
    /// Whether the stretch's emitter has sparks in the air.
    bool IsSparking(int index) const;
    std::string StretchText(int index) const;

private:
    void BuildLayout() override;
    Task Animate(PinataPartyProgressData data, std::vector<PinataPartyProgressBarData> stretches);
    Task AnimateStretch(PinataPartyProgressBarData stretch);
    void Snap(const PinataPartyProgressBarData& stretch);
    void MarkerTest(int index, const PinataPartyProgressData& data, bool playAnim);
    void Finished(const PinataPartyProgressBarData& stretch);

    PinataPartySystem* _party = nullptr;
    Handle<Widget> _empty;
    Handle<Widget> _candyIcon;
    std::vector<Handle<ProgressBarWidget>> _progressImages;
    std::vector<Handle<LabelWidget>> _progressTexts;
    std::vector<Handle<ParticlesWidget>> _fillBarParticle;  // one emitter per stretch, at its fill's edge
    std::vector<Handle<PinataPartyProgressButtonView>> _pinataButtonViews;
    TaskHandle _track;
    bool _isInitialized = false;
    float _animationDuration = 1;
    float _scaleAmount = 1.1f;
    float _scaleDuration = 0.2f;
};

}  // namespace tandix
