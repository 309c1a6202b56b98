/*
 * Implements the functions that make widgets and the modifiers that adjust them. A factory creates
 * a widget through View or Make, sets the kit's defaults, adds the children with Filled and
 * returns a builder, on which the caller chains further modifiers. Larger pieces are put together
 * from smaller ones, as Banner is from Panel and Label, so a changed default travels upwards.
 * Modifiers act on the widget at once and in the order written, so a caller's later value replaces
 * the default set here.
 */
#include "platform/ui/Ui.h"

#include "platform/ui/draw/Painter.h"

namespace tandix {
namespace {

// The starting gap of containers, scroll views and panels. A later Gap call replaces it, as Pill
// does with 12.
constexpr float DefaultGap = 20;
constexpr float CloseButtonSize = 124;

// Adds the children in the order of the list and gives back the same builder type it was given, so
// modifiers particular to that type can still follow.
template <class B>
B Filled(B parent, const UiList& children) {
    for (const Ui& child : children) parent->Add(child);
    return parent;
}

// View yields a general builder; this wraps the same widget in the kit's own type B, which is what
// makes calls such as WithIcon or Ribbon available on the result.
template <class B, class W, class... Args>
B Make(Args&&... args) {
    return B(View<W>(std::forward<Args>(args)...).Get());
}

Ui Container(Flow flow, const UiList& children) {
    // The const holds for the builder only. The widget it refers to can still be changed, as the
    // next statement does; the same goes for the other const builders below.
    const Ui container = View<Widget>().Gap(DefaultGap);
    container->EditRules().flow = flow;
    return Filled(container, children);
}

/// Drawn rather than loaded, so that the kit needs no picture of the game's.
class CrossWidget : public Widget {
    void Draw(Painter& painter) override {
        // The dark cross has to be drawn first, or it would hide the white one. Being 26 wide
        // against 16, it shows as a rim of about 5 units, shifted by the offset of 3.
        DrawCross(painter, {0, -3}, 26, Theme::Red.ink);
        DrawCross(painter, {0, 0}, 16, Color::White());
    }

    static void DrawCross(Painter& painter, Vec2 center, float width, Color color) {
        for (Vec2 arm : {Vec2(19, 19), Vec2(19, -19)}) painter.DrawLine(center - arm, center + arm, width, color);
    }
};

}  // namespace

// Modifiers

LabelUi LabelUi::FontSize(float units) const {
    // Resizes a copy of the label's present style, so its colour and weight stay, and an outline
    // given in ems grows or shrinks with the letters.
    return Do(&LabelWidget::SetStyle, Get()->Style().Sized(units));
}
LabelUi LabelUi::Colored(Gradient color) const {
    return Do(&LabelWidget::SetColor, color);
}
LabelUi LabelUi::AlignLeft() const {
    return Do(&LabelWidget::SetAlign, Align::Start);
}
LabelUi LabelUi::AlignRight() const {
    return Do(&LabelWidget::SetAlign, Align::End);
}
LabelUi LabelUi::Lines(int most) const {
    return Do(&LabelWidget::SetMaxLines, most);
}
LabelUi LabelUi::Plain() const {
    return Do(&LabelWidget::SetPlain, true);
}

PictureUi PictureUi::Tint(Color tint) const {
    return Do(&PictureWidget::SetTint, tint);
}
PictureUi PictureUi::Fit(PictureFit fit) const {
    return Do(&PictureWidget::SetFit, fit);
}
PictureUi PictureUi::Sliced(float corner) const {
    return Do(&PictureWidget::SetSliced, corner);
}
PictureUi PictureUi::Filled(FillMode mode, float amount) const {
    Get()->SetFillMode(mode);
    return Do(&PictureWidget::SetFill, amount);
}

PanelUi PanelUi::Radius(float units) const {
    return Do(&PanelWidget::SetStyle, Get()->Style().Rounded(units));
}
PanelUi PanelUi::Shine() const {
    return Do(&PanelWidget::SetShining, true);
}

ButtonUi ButtonUi::WithIcon(Image icon) const {
    return Do(&ButtonWidget::SetIcon, std::move(icon));
}
ButtonUi ButtonUi::FontSize(float units) const {
    // The second size follows the first at 1.4 times: a font size of 46 gives 64.4.
    return Do(&ButtonWidget::SetPartSizes, units, units * 1.4f);
}
ButtonUi ButtonUi::Compact() const {
    // Replaces the larger minimum of 460 x 152 that Button sets. A MinSize or Padding meant to
    // differ from these has to be called after Compact.
    return FontSize(46).MinSize(220, Theme::TouchSize).Padding({24, 12, 24, 20});
}
ButtonUi ButtonUi::Round() const {
    // PanelStyle caps the radius at half the shorter side, so 999 means fully round: 76 on a plate
    // 152 high, which makes a pill, and a disc on a square one.
    return Do(&PanelWidget::SetStyle, Get()->Style().Rounded(999));
}
ButtonUi ButtonUi::Shine() const {
    return Do(&PanelWidget::SetShining, true);
}

DialogUi DialogUi::OnClose(Action handler) const {
    // The overload that takes an owner and a handler packs them into an Action and ends up here
    // too.
    Get()->CloseButton().SetOnTap(std::move(handler));
    return *this;
}
DialogUi DialogUi::BindTitle(Handle<LabelWidget>& title) const {
    // Fills in the caller's handle, through which the title can be changed after the dialog is
    // built.
    title = Get()->TitleLabel();
    return *this;
}
DialogUi DialogUi::Ribbon(const Swatch& swatch) const {
    return Do(&DialogWidget::SetRibbon, swatch);
}
DialogUi DialogUi::Frame(const Swatch& swatch) const {
    return Do(&DialogWidget::SetFrame, swatch);
}

TextFieldUi TextFieldUi::MaxLength(int characters) const {
    return Do(&TextFieldWidget::SetMaxLength, characters);
}
TextFieldUi TextFieldUi::Multiline() const {
    return Do(&TextFieldWidget::SetMultiline, true);
}

// Layout

Ui Column(const UiList& children) {
    return Container(Flow::Column, children);
}
Ui Row(const UiList& children) {
    return Container(Flow::Row, children);
}
Ui Stack(const UiList& children) {
    return Container(Flow::Stack, children);
}

Ui Grid(int columns, const UiList& children) {
    const Ui grid = Container(Flow::Grid, children);
    // Keeps at least one column, so that a computed count of 0 or less still gives a valid grid.
    grid->EditRules().columns = std::max(columns, 1);
    return grid;
}

Ui Spacer() {
    return View<Widget>().Grow();
}
Ui Spacer(float length) {
    return View<Widget>().Size(length);
}

ViewUi<ScrollWidget> Scroll(const UiList& children) {
    return Filled(View<ScrollWidget>().FillWidth().Gap(DefaultGap).Padding({8, 16}), children);
}

ViewUi<ScrollWidget> ScrollRow(const UiList& children) {
    // Unlike Scroll, this does not ask for the full width; a caller that wants it adds FillWidth.
    return Filled(View<ScrollWidget>(Axis::Horizontal).Gap(DefaultGap).Padding(16), children);
}

ControlUi<PagerWidget> Pager(const UiList& pages) {
    return Filled(Make<ControlUi<PagerWidget>, PagerWidget>(), pages);
}

// Surfaces

DialogUi Dialog(std::string_view title, const UiList& children) {
    const auto dialog = Filled(Make<DialogUi, DialogWidget>(), children);
    dialog->SetTitle(title);
    return dialog;
}

PanelUi Panel(const PanelStyle& style, const UiList& children) {
    return Filled(Make<PanelUi, PanelWidget>(style).Gap(DefaultGap), children);
}

PanelUi Card(const UiList& children) {
    return Panel(Theme::CardPanel, children);
}
PanelUi Card(const Swatch& swatch, const UiList& children) {
    return Panel(swatch.Card(), children);
}
PanelUi Well(const UiList& children) {
    return Panel(Theme::WellPanel, children).FillWidth();
}
PanelUi Pill(const UiList& children) {
    // Panels stack their children downwards, so the direction is switched here, and the narrower
    // gap has to come after Panel to replace its default.
    return Panel(Theme::PillPanel, children).Horizontal().Gap(12);
}

PanelUi Banner(std::string_view title, const Swatch& swatch) {
    // The bottom padding of 20 is the top's 10 plus the plate's lip of 10, so the title sits in
    // the middle of the face.
    return Panel(swatch.Plate(32, 10), {Label(title, swatch.Text(54))}).MinSize(520, 108).Padding({44, 10, 44, 20});
}

PanelUi Divider() {
    // A radius of 3 is half the height of 6, which rounds the ends of the line completely.
    return Panel(PanelStyle::Flat(Color::Hex(0xC79A5E, 0.45f), 3)).Height(6).FillWidth();
}
PanelUi Dimmer(Color color) {
    return Panel(PanelStyle::Flat(color)).Cover().Solid();
}
ViewUi<GroundWidget> Ground(Gradient colors) {
    return View<GroundWidget>(colors).Cover().Solid();
}

// Content

LabelUi Label(std::string_view text, const TextStyle& style) {
    return Make<LabelUi, LabelWidget>(style, text);
}
LabelUi Label(const TextStyle& style) {
    return Label("", style);
}
PictureUi Picture(Image image) {
    return Make<PictureUi, PictureWidget>(std::move(image));
}

ViewUi<FlipbookWidget> Flipbook(const std::vector<Image>& frames, float secondsEach) {
    std::vector<FlipbookWidget::Frame> timed;
    // Gives each frame the same time, so 8 frames at 0.1 s take 0.8 s a round. For uneven timing,
    // call Play on the widget with frames of your own.
    for (const Image& frame : frames) timed.push_back({frame, secondsEach});
    const auto flipbook = View<FlipbookWidget>();
    flipbook->Play(std::move(timed));
    return flipbook;
}

ViewUi<ModelWidget> Model3D() {
    return View<ModelWidget>();
}

ViewUi<BadgeWidget> Badge(std::string_view text, const Swatch& swatch) {
    const auto badge = View<BadgeWidget>(swatch).Pin(Anchor::TopRight, -14, -14);
    badge->SetText(text);
    return badge;
}

ViewUi<ProgressBarWidget> ProgressBar(float value, const Swatch& swatch) {
    const auto bar = View<ProgressBarWidget>(swatch);
    bar->SetValue(value);
    return bar;
}

ViewUi<SpinnerWidget> Spinner(Color color) {
    return View<SpinnerWidget>(color).Size(140);
}

// Controls

ButtonUi Button(std::string_view caption, const Swatch& swatch) {
    // Goes through the overload below with no children, so both kinds of button share one minimum
    // size and padding.
    const ButtonUi button = Button(swatch, {});
    button->SetText(caption);
    return button;
}

ButtonUi Button(const Swatch& swatch, const UiList& children) {
    return Filled(Make<ButtonUi, ButtonWidget>(swatch).MinSize(460, 152).Padding({32, 14, 32, 22}), children);
}

ButtonUi IconButton(Image icon, const Swatch& swatch) {
    const auto button =
        Make<ButtonUi, ButtonWidget>(swatch).Size(132).Padding({21, 17, 21, 26}).WithIcon(std::move(icon));
    button->SetStyle(swatch.Plate(40, 11));
    button->IconPicture().FillParent();
    return button;
}

ButtonUi CloseButton() {
    // Tools and tests can look a widget up by its name, as Inspector::ShownBox does, so a new name
    // here would break searches for "close".
    const auto button = Make<ButtonUi, ButtonWidget>(Theme::Red).Named("close").Size(CloseButtonSize);
    button->SetStyle(Theme::Red.Plate(999, 9));
    return button.With(View<CrossWidget>().Pin(Anchor::Center, 0, 6));
}

ButtonUi Tappable(const Ui& child) {
    const auto button = Make<ButtonUi, ButtonWidget>().With(child);
    // A child that fills its parent's width would otherwise be held to whatever width the button
    // takes from its content. The rule is read once, so call FillWidth on the child before passing
    // it in. Filling the height is not passed on.
    if (child.Get() && child->Rules().fillWidth) button.FillWidth();
    return button;
}

ControlUi<ToggleWidget> Toggle(bool on) {
    // The first value goes in through the constructor, before OnChanged can attach a handler, so
    // the handler is not told of it.
    return Make<ControlUi<ToggleWidget>, ToggleWidget>(on);
}
ControlUi<ToggleWidget> Checkbox(bool on) {
    return Make<ControlUi<ToggleWidget>, ToggleWidget>(on, ToggleLook::Checkbox);
}
ControlUi<SliderWidget> Slider(float value) {
    return Make<ControlUi<SliderWidget>, SliderWidget>(value);
}
TextFieldUi TextField(std::string placeholder) {
    return Make<TextFieldUi, TextFieldWidget>(std::move(placeholder));
}

// Effects

ViewUi<RaysWidget> Rays(float diameter, Color color) {
    return View<RaysWidget>(color).Size(diameter).Pin(Anchor::Center);
}
ViewUi<SparklesWidget> Sparkles() {
    return View<SparklesWidget>().Cover();
}
ViewUi<ParticlesWidget> Particles() {
    return View<ParticlesWidget>().Cover();
}

ViewUi<ParticlesWidget> Confetti() {
    const auto particles = Particles();
    particles->Confetti();
    return particles;
}

ViewUi<HoleWidget> Hole() {
    return View<HoleWidget>();
}

Ui Prize(Image image, float size) {
    // Listed back to front: rays, picture, sparkles. The rays take no room, so they reach beyond
    // the stack: at a size of 320 they are 560 across, while picture and padding take 320 + 2 x
    // 25.6 = 371.2, which leaves about 94 units over on each side.
    return Stack({Rays(size * 1.75f), Picture(std::move(image)).Size(size).Bob(), Sparkles()}).Padding(size * 0.08f);
}

}  // namespace tandix
