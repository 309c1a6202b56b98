#pragma once

#include <optional>
#include <string_view>

#include "platform/ui/Image.h"
#include "platform/ui/widgets/PanelWidget.h"

namespace tandix {

class LabelWidget;
class PictureWidget;

/// A row of children that squashes under the finger. It turns grey while it is not interactable.
class ButtonWidget : public PanelWidget {
public:
    /// Without a swatch it has no plate.
    explicit ButtonWidget(std::optional<Swatch> swatch = {});

    /// Both make their child on first use; the icon stands before the caption.
    void SetText(std::string_view caption);
    void SetIcon(Image icon);
    LabelWidget& CaptionLabel();
    PictureWidget& IconPicture();
    void SetSwatch(const Swatch& swatch);
    /// The font size of the caption and the side of the icon.
    void SetPartSizes(float captionSize, float iconSize);
    /// While loading it shows a spinner in place of its children, and ignores taps.
    void SetLoading(bool loading);
    bool IsLoading() const { return _loading; }
    /// A button that is not interactable turns grey unless told to keep its colours.
    void SetGreysWhenNotInteractable(bool greys) { _greysWhenNotInteractable = greys; }

protected:
    Affine Pose() const override;
    bool LooksGrey() const override { return Widget::LooksGrey() || (_greysWhenNotInteractable && !IsInteractable()); }
    bool ShowsChildren() const override { return !_loading; }
    void Draw(Painter& painter) override;
    void HandlePress(bool down) override;
    void HandleTap(Vec2 local) override;

private:
    void LimitCaption();

    std::optional<Swatch> _swatch;
    Handle<LabelWidget> _caption;
    Handle<PictureWidget> _icon;
    float _captionSize = 60;
    float _iconSize = 84;
    double _pressChangedAt = -10;
    bool _pressed = false;
    bool _loading = false;
    bool _greysWhenNotInteractable = true;
};

}  // namespace tandix
