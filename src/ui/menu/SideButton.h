#pragma once

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Theme.h"
#include "platform/ui/widgets/ButtonWidget.h"

namespace tandix {

/// The shape of the buttons down the sides of the main page: a picture on a medallion, over a caption or countdown.
class SideButton : public ButtonWidget {
public:
    SideButton(Image picture, std::string caption, const Swatch& swatch = Theme::Purple);

    /// The medallion's size in units; it sits at the button's top, and the caption overlaps its foot.
    static constexpr Vec2 MedallionSize{168, 176};

    void SetPicture(Image picture);
    void SetCaption(std::string_view caption);
    /// A streak of light crosses the medallion every few seconds, to draw the eye to what waits there.
    void SetShining(bool shining);
    bool IsShining() const { return _isShining; }
    /// The capsule under the medallion that holds the caption.
    Widget& CaptionPill() const { return *_pill; }
    /// The medallion's colour.
    void SetHue(const Swatch& swatch);
    const Swatch& Hue() const { return _hue; }

protected:
    /// Overriders call it first.
    void BuildLayout() override;

    /// From a claim's or a purchase's start, the menu's gold and life counters hold still until
    /// `CollectIntoCounters` or `ReleaseCounters`.
    void FreezeCounters();
    bool AreCountersFrozen() const { return _areCountersFrozen; }
    /// For goods already granted: coins and infinite-life time fly in, and both counters run again. An amount of 0
    /// only releases its counter.
    void CollectIntoCounters(int gold, int infiniteLifeMinutes);
    /// A claim or purchase that failed: the counters show the balance as it stands.
    void ReleaseCounters();

private:
    Image _initialPicture;
    std::string _initialCaption;
    Swatch _hue;
    Handle<PanelWidget> _medallion;
    Handle<PictureWidget> _picture;
    Handle<LabelWidget> _label;
    Handle<Widget> _pill;
    Handle<Widget> _shimmer;
    bool _isShining = false;
    bool _areCountersFrozen = false;
};

}  // namespace tandix
