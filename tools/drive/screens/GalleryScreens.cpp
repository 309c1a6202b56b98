// Every widget of the kit, in the theme.

#include "core/theme/Icon.h"
#include "drive/Screens.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/Task.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

// Common frame of the gallery's samples. The canvas lies one step below the popups' layer, so a
// real popup still covers it. The ground goes on the canvas itself and reaches the screen's edges,
// while the layers go into the safe area. They are added in list order, so a later layer is drawn
// over an earlier one.
void Show(const UiList& layers) {
    Canvas* canvas = Canvas::Create(Scenes::Root(), CanvasLayer::Popups - 1, "Gallery");
    canvas->Add(Ground());
    for (const Ui& layer : layers) canvas->SafeArea().Add(layer);
}

Ui Reward(const char* icon, std::string_view amount) {
    return Card({Picture(icon).Size(130), Label(amount, Theme::Heading)}).Gap(0).Width(210);
}

// The label grows into the free width, which pushes the control to the far end of the row.
Ui Setting(std::string_view name, const Ui& control) {
    return Row({Label(name, Theme::Strong).AlignLeft().Grow(), control});
}

// The picture is 104 high and the pill only 80, so the icon is meant to stand out over the pill's
// edge.
Ui Counter(const char* icon, std::string_view amount) {
    return Pill({Picture(icon).Size(104), Label(amount, Theme::Heading.Sized(48))}).Height(80).Padding({0, 0, 36, 0});
}

Ui RankRow(int rank) {
    // Names that are hard on a text renderer: an accent with an emoji, Japanese, Cyrillic, and a
    // markup tag in a text too long for the row. Plain below keeps the tag as typed, and
    // SingleLine keeps the long one from wrapping.
    constexpr const char* Names[] = {"Mira", "Björn 🦊", "さくら", "<b>Plain</b> text that is far too long to fit",
                                     "Даша"};
    // The remainder wraps ranks round the five names: rank 1 takes index 1, rank 5 takes index 0
    // and rank 6 index 1 again. The rank is also part of the button's name, as in visit7, so that
    // a command can tell the rows apart.
    return Card({
                    Label(std::to_string(rank), Theme::Strong).Width(70),
                    Picture(Icon::Avatar).Size(110),
                    Label(Names[rank % std::size(Names)], Theme::Strong).Plain().SingleLine().AlignLeft().Grow(),
                    Button("Visit", Theme::Secondary).Compact().Named("visit" + std::to_string(rank)),
                })
        .Horizontal()
        .FillWidth();
}

// Builds a real mesh and spawns its renderer on the widget's own stage, so that a 3D object can be
// laid out like any picture.
Ui Cone() {
    const auto model = Model3D().Size(200);
    const MeshPtr cone = MeshBuilder().Cone(0.5f, 0.05f, 0.9f).Paint(Theme::Orange.base).Build();
    model->Stage().Spawn<MeshRenderer>("Cone", cone);
    return model;
}

/// Plays again and again, so that a picture taken at any moment shows it.
Task KeepPlaying(ParticlesWidget* particles, void (*play)(ParticlesWidget&)) {
    // The loop has no exit of its own; it plays once at the start and then again every 0.7
    // seconds.
    for (;;) {
        play(*particles);
        co_await Seconds(0.7f);
    }
}

// Takes a plain function pointer, so a lambda passed here must not capture anything. The task runs
// on the same widget that it plays.
Ui Looping(void (*play)(ParticlesWidget&)) {
    const auto particles = Particles().Pin(Anchor::Center);
    particles->Run(KeepPlaying(particles.Get(), play));
    return particles;
}

// The label takes its style from the swatch, so that the text goes with the colour of its card.
Ui HueCard(const Swatch& hue, const char* icon, std::string_view name) {
    return Card(hue, {Picture(icon).Size(120), Label(name, hue.Text(40))}).Gap(0).Width(200);
}

// The dimmer comes first and the confetti last, so that the dialog lies between them.
// InlinePicture's result is joined into the label's string, which makes the coin part of the
// running text.
void ShowDialog(Driver&) {
    Show({Dimmer(),
          Dialog("A Gift!",
                 {
                     Prize(Icon::Chest),
                     Label("Come back <color=red>tomorrow</color> for another one, or open it now for " +
                           InlinePicture(Icon::Coin) + "<b>200</b>."),
                     Well({Row({Reward(Icon::Coin, "500"), Reward(Icon::Magnet, "x2"), Reward(Icon::Heart, "30m")})}),
                     Button("Claim").Shine(),
                     Row({Button("Double", Theme::Secondary).WithIcon(Icon::Video), Button("$1.99", Theme::Pay)}),
                 })
              .OnClose(nullptr),
          Confetti()});
}

void ShowControls(Driver&) {
    // Loading state, progress and entered text are set on the widgets themselves, so these three
    // are made ahead of the dialog and placed in it afterwards.
    const auto loading = Button("Wait", Theme::Pay).Compact();
    loading->SetLoading(true);
    const auto bar = ProgressBar().FillWidth();
    // 7 of 10, a bar 70% full.
    bar->SetProgress(7, 10);
    const auto field = TextField().Named("name");
    field->SetText("Player 4821");
    Show({Dimmer(),
          Dialog("Controls of Every Kind",
                 {
                     Well({Setting("Music", Toggle(true)), Divider(), Setting("Vibration", Toggle()), Divider(),
                           Setting("Agreed", Row({Checkbox(), Checkbox(true)}))})
                         .Gap(4),
                     Slider(0.4f).FillWidth(),
                     bar,
                     field,
                     TextField("Write a message").Multiline().Height(190).Named("message"),
                     Row({Button("Off").Compact().Disabled(), loading, Button("Quit", Theme::Danger).Compact()}),
                     Row({IconButton(Icon::Pencil).With(Badge("3")), IconButton(Icon::Trash, Theme::Danger),
                          IconButton(Icon::Person, Theme::Purple).Round(), Spinner()}),
                 })
              .Ribbon(Theme::Orange)
              .Gap(24)
              .OnClose(nullptr)});
}

// Shows the ways to fill a surface: plates, a flat panel, cards in each hue, a card that acts as
// one button, and particles stacked over a picture and over a button.
void ShowSurfaces(Driver&) {
    // Eight cards of 200 with seven gaps of 20 take 8 * 200 + 7 * 20 = 1740, so they sit in a row
    // that scrolls.
    const Ui hues =
        ScrollRow({HueCard(Theme::Primary, Icon::Heart, "Green"), HueCard(Theme::Secondary, Icon::Freeze, "Blue"),
                   HueCard(Theme::Pay, Icon::Coin, "Orange"), HueCard(Theme::Danger, Icon::Flame, "Red"),
                   HueCard(Theme::Purple, Icon::Crown, "Purple"), HueCard(Theme::Pink, Icon::Gift, "Pink"),
                   HueCard(Theme::Yellow, Icon::Star, "Yellow"), HueCard(Theme::Grey, Icon::Hammer, "Grey")})
            .Gap(20)
            .FillWidth();
    Show({Dimmer(),
          Dialog("Surfaces",
                 {
                     Row({Panel(Theme::Red.Plate(), {Label("Plate", Theme::Heading)}).Padding({36, 16}),
                          Stack({Panel(Theme::Purple.Plate(999, 10), {Picture(Icon::Trophy).Size(110)}).Padding(24),
                                 Looping([](ParticlesWidget& sparks) { sparks.Burst({0, 0}, 10, 200); })}),
                          Panel(PanelStyle::Flat(Theme::Ink, 24), {Label("Flat", Theme::Heading)}).Padding({36, 16})})
                         .Gap(36),
                     hues,
                     Tappable(Card({Picture(Icon::Gift).Size(110),
                                    Label("A whole card can be one button", Theme::Strong).AlignLeft().Grow()})
                                  .Horizontal()
                                  .FillWidth())
                         .Named("card")
                         .FillWidth(),
                     Row({Button("Grey", Theme::Grey),
                          Stack({Button(Theme::Secondary, {Picture(Icon::Coin).Size(80), Label("250", Theme::Heading)}),
                                 Looping([](ParticlesWidget& coins) { coins.Fountain(Icon::Coin, {0, 0}, 6, 70); })})}),
                 })
              .Ribbon(Theme::Blue)
              .Frame(Theme::Purple)
              .OnClose(nullptr)});
}

void ShowPage(Driver&) {
    UiList rows;
    // Thirty rows are more than a screen holds, which gives the list something to scroll.
    for (int rank = 1; rank <= 30; ++rank) rows.push_back(RankRow(rank));
    // The words grow into the width that the picture leaves, and the margin keeps neighbouring
    // pages apart.
    const auto offer = [](const Swatch& hue, const char* icon, std::string_view name) {
        const Ui words = Column({Label(name, hue.Text(64)), Button("$4.99", Theme::Primary).Compact()});
        return Card(hue, {Picture(icon).Size(240), words.Grow()}).Horizontal().FillWidth().Margin(12);
    };
    // Kept in a variable because the dots are switched on through the widget; two offers make two
    // pages.
    const auto offers =
        Pager({offer(Theme::Orange, Icon::Gold4, "Starter Pack"), offer(Theme::Pink, Icon::Gift, "Gift")});
    offers->SetDots(true);
    const Ui bar = Panel(Theme::BarPanel, {Counter(Icon::Heart, "Full"), Counter(Icon::Coin, "12,450"), Spacer(),
                                           IconButton(Icon::Person).With(Badge())});
    // Fill gives the column the whole height, and only the list grows, so it takes whatever the
    // bar, the offers and the banner leave over.
    Show({Column({bar.Horizontal().FillWidth(), offers, Banner("Leaderboard"), Scroll(rows).Grow()})
              .Padding(20)
              .Fill()});
}

// Runs through the text styles, then the picture effects. The family emoji is three figures linked
// by zero-width joiners and should come out as a single glyph. The grid of four columns holds
// eight items in two rows, with fills stopped at 0.6 and 0.7 so that the cut shows. The last label
// is too long for its style on one line and has to shrink.
void ShowText(Driver&) {
    Show({Column(
              {
                  Label("Well Done!", Theme::Huge),
                  Label("Title", Theme::Title),
                  Row({Label("Heading", Theme::Heading), Label("1,250", Theme::Amount), Label("Small", Theme::Small)}),
                  Label("Light text runs over the ground, with <color=yellow>colour</color>, <size=140%>size</size> "
                        "and emoji 🎉👨‍👩‍👧 in it.",
                        Theme::Light),
                  Panel(Theme::BubblePanel,
                        {Label("Strong", Theme::Strong), Label("Body"), Label("Caption", Theme::Caption)})
                      .Horizontal(),
                  Panel(Theme::DarkPanel,
                        {Grid(4, {Picture(Icon::Star).Size(180), Picture(Icon::Star).Size(180).Grey(),
                                  Picture(Icon::Star).Size(180).Filled(FillMode::Horizontal, 0.6f),
                                  Picture(Icon::Clock).Size(180).Filled(FillMode::Radial, 0.7f),
                                  Picture("🎁").Size(160), Flipbook({Icon::Chest, Icon::ChestOpen}, 0.5f).Size(180),
                                  Cone(), Picture(Icon::Bell).Size(180).Wiggle()})})
                      .FillWidth(),
                  Grid(3,
                       {Button("Purple", Theme::Purple), Button("Pink", Theme::Pink), Button("Yellow", Theme::Yellow)}),
                  Label("A line that shrinks until it fits into its box", Theme::Title).SingleLine(),
              })
              .Gap(32)
              .Padding(40)});
}

void ShowHole(Driver&) {
    const auto play = Button("Play").Size(560, 190).FontSize(90);
    const auto hole = Hole();
    // The hole is tied to the button and not to fixed coordinates, so it stays in place when the
    // button's size or position changes.
    hole->Follow(*play.Get(), 30, 70);
    // Order matters here: the hole comes after the logo and the button to cover what lies around
    // the button, and the pointer and the bubble come after the hole so that they stay uncovered.
    Show({Picture(Icon::Logo).Width(800).At(Anchor::Top, 0, -200), play, hole,
          Picture(Icon::Pointer).Size(170).Bob().Pin(Anchor::Center, 0, 230),
          Panel(Theme::BubblePanel, {Label("Tap here to start!", Theme::Strong)}).Pin(Anchor::Center, 0, -270)});
}

// The samples start from the menu, but each goes through Show, whose ground hides it.
const Screens GalleryScreens{
    {"GalleryDialog", Stage::Menu, ShowDialog}, {"GalleryControls", Stage::Menu, ShowControls},
    {"GalleryPage", Stage::Menu, ShowPage},     {"GalleryText", Stage::Menu, ShowText},
    {"GalleryHole", Stage::Menu, ShowHole},     {"GallerySurfaces", Stage::Menu, ShowSurfaces},
};

}  // namespace
}  // namespace tandix
