#pragma once

// The whole widget kit; docs/widgets.md shows how it is used.

#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Theme.h"
#include "platform/ui/widgets/BadgeWidget.h"
#include "platform/ui/widgets/ButtonWidget.h"
#include "platform/ui/widgets/Decorations.h"
#include "platform/ui/widgets/DialogWidget.h"
#include "platform/ui/widgets/FlipbookWidget.h"
#include "platform/ui/widgets/HoleWidget.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/ModelWidget.h"
#include "platform/ui/widgets/PagerWidget.h"
#include "platform/ui/widgets/PanelWidget.h"
#include "platform/ui/widgets/ParticlesWidget.h"
#include "platform/ui/widgets/PictureWidget.h"
#include "platform/ui/widgets/ProgressBarWidget.h"
#include "platform/ui/widgets/ScrollWidget.h"
#include "platform/ui/widgets/SliderWidget.h"
#include "platform/ui/widgets/TextFieldWidget.h"
#include "platform/ui/widgets/ToggleWidget.h"

namespace tandix {

class LabelUi : public Builder<LabelUi, LabelWidget> {
public:
    using Builder::Builder;

    LabelUi FontSize(float units) const;
    LabelUi Colored(Gradient color) const;
    LabelUi AlignLeft() const;
    LabelUi AlignRight() const;
    /// Shrinks rather than take more lines.
    LabelUi Lines(int most) const;
    LabelUi SingleLine() const { return Lines(1); }
    /// For text that a player or a server wrote.
    LabelUi Plain() const;
};

class PictureUi : public Builder<PictureUi, PictureWidget> {
public:
    using Builder::Builder;

    PictureUi Tint(Color tint) const;
    PictureUi Fit(PictureFit fit) const;
    PictureUi Sliced(float corner) const;
    PictureUi Filled(FillMode mode, float amount = 1) const;
};

class PanelUi : public Builder<PanelUi, PanelWidget> {
public:
    using Builder::Builder;

    PanelUi Radius(float units) const;
    PanelUi Shine() const;
};

class ButtonUi : public Builder<ButtonUi, ButtonWidget> {
public:
    using Builder::Builder;

    ButtonUi WithIcon(Image icon) const;
    ButtonUi FontSize(float units) const;
    /// The lower, narrower button of list rows and cards.
    ButtonUi Compact() const;
    ButtonUi Round() const;
    ButtonUi Shine() const;
};

class DialogUi : public Builder<DialogUi, DialogWidget> {
public:
    using Builder::Builder;

    /// Shows the close button.
    template <class Owner, class Handler>
    DialogUi OnClose(Owner* owner, Handler handler) const {
        return OnClose(Action{owner, std::move(handler)});
    }
    DialogUi OnClose(Action handler) const;
    DialogUi BindTitle(Handle<LabelWidget>& title) const;
    DialogUi Ribbon(const Swatch& swatch) const;
    DialogUi Frame(const Swatch& swatch) const;
};

/// A control whose handler gets its new value.
template <class W>
class ControlUi : public Builder<ControlUi<W>, W> {
public:
    using Builder<ControlUi<W>, W>::Builder;

    template <class Owner, class Handler>
    ControlUi OnChanged(Owner* owner, Handler handler) const {
        this->Get()->SetOnChanged({owner, std::move(handler)});
        return *this;
    }
};

class TextFieldUi : public Builder<TextFieldUi, TextFieldWidget> {
public:
    using Builder::Builder;

    TextFieldUi MaxLength(int characters) const;
    TextFieldUi Multiline() const;
    template <class Owner, class Handler>
    TextFieldUi OnChanged(Owner* owner, Handler handler) const {
        Get()->SetOnChanged({owner, std::move(handler)});
        return *this;
    }
    template <class Owner, class Handler>
    TextFieldUi OnSubmit(Owner* owner, Handler handler) const {
        Get()->SetOnSubmit({owner, std::move(handler)});
        return *this;
    }
};

// Layout

Ui Column(const UiList& children = {});
Ui Row(const UiList& children = {});
Ui Stack(const UiList& children = {});
Ui Grid(int columns, const UiList& children = {});
/// Takes the room that is left in a row or column.
Ui Spacer();
Ui Spacer(float length);
/// A column that scrolls, as wide as its parent allows.
ViewUi<ScrollWidget> Scroll(const UiList& children = {});
ViewUi<ScrollWidget> ScrollRow(const UiList& children = {});
ControlUi<PagerWidget> Pager(const UiList& pages = {});

// Surfaces; their children form a column

DialogUi Dialog(std::string_view title, const UiList& children = {});
PanelUi Panel(const PanelStyle& style, const UiList& children = {});
/// A raised card: cream, or in a hue.
PanelUi Card(const UiList& children = {});
PanelUi Card(const Swatch& swatch, const UiList& children = {});
/// A sunken area of a dialog, as wide as the dialog allows.
PanelUi Well(const UiList& children = {});
/// A dark capsule with a row inside, for counters and timers.
PanelUi Pill(const UiList& children = {});
/// A title on a glossy band.
PanelUi Banner(std::string_view title, const Swatch& swatch = Theme::Purple);
PanelUi Divider();
/// Both cover their parent and stop touches.
PanelUi Dimmer(Color color = Theme::Dim);
ViewUi<GroundWidget> Ground(Gradient colors = Theme::GroundColors);

// Content

LabelUi Label(std::string_view text, const TextStyle& style = Theme::Body);
LabelUi Label(const TextStyle& style = Theme::Body);
PictureUi Picture(Image image = {});
ViewUi<FlipbookWidget> Flipbook(const std::vector<Image>& frames = {}, float secondsEach = 0.1f);
ViewUi<ModelWidget> Model3D();
/// Pinned to its parent's top right corner.
ViewUi<BadgeWidget> Badge(std::string_view text = "!", const Swatch& swatch = Theme::Red);
/// 640 x 60 unless it is sized.
ViewUi<ProgressBarWidget> ProgressBar(float value = 0, const Swatch& swatch = Theme::Green);
ViewUi<SpinnerWidget> Spinner(Color color = Theme::Blue.base);

// Controls

ButtonUi Button(std::string_view caption, const Swatch& swatch = Theme::Primary);
/// A plate with a row of any children.
ButtonUi Button(const Swatch& swatch, const UiList& children);
ButtonUi IconButton(Image icon, const Swatch& swatch = Theme::Secondary);
/// The round red cross, named "close".
ButtonUi CloseButton();
/// Makes anything a button, without a plate.
ButtonUi Tappable(const Ui& child);
ControlUi<ToggleWidget> Toggle(bool on = false);
ControlUi<ToggleWidget> Checkbox(bool on = false);
ControlUi<SliderWidget> Slider(float value = 0);
TextFieldUi TextField(std::string placeholder = {});

// Effects; none takes room

/// Centred in its parent; list it before the prize.
ViewUi<RaysWidget> Rays(float diameter = 700, Color color = Color::Hex(0xFFC93C));
ViewUi<SparklesWidget> Sparkles();
ViewUi<ParticlesWidget> Particles();
/// Particles that shoot confetti as soon as they show.
ViewUi<ParticlesWidget> Confetti();
ViewUi<HoleWidget> Hole();

/// A picture on turning rays, with sparkles: the hero of a reward popup.
Ui Prize(Image image, float size = 320);

}  // namespace tandix
