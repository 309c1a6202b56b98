/*
 * Builds small widget trees on the test canvas and checks them by their measured boxes, by what
 * the inspector reports, by the painter's batches or by pixels of a screenshot. Layout answers
 * come from the widgets themselves, while drawing tests either paint the UI into a Painter of
 * their own or take screenshots through the renderer. Several of those drop a screenshot first,
 * because the glyph atlas may rearrange itself between frames. The last tests use Atlas and Fonts
 * directly, without the widget fixture.
 */
#include <functional>

#include <gmock/gmock.h>

#include "WidgetTest.h"
#include "platform/render/Camera.h"
#include "platform/render/Fonts.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/draw/Painter.h"
#include "platform/ui/widgets/ModelWidget.h"

namespace tandix {
namespace {

using LayoutTest = WidgetTest;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* LongText = "A sentence that is a good deal too long for a single line of any dialog in the game";

// Glyphs may sit elsewhere in the atlas once it has settled, which moves a few edge pixels by a shade.
int DifferingPixels(const Bitmap& one, const Bitmap& other) {
    // A pixel differs when its red, green or blue is more than 8 steps apart; alpha is not
    // compared.
    const auto differs = [](Color32 a, Color32 b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 8;
    };
    int differing = 0;
    // The second bitmap is indexed by the size of the first, so callers assert equal sizes before
    // they call.
    for (size_t i = 0; i < one.Pixels().size(); ++i) differing += differs(one.Pixels()[i], other.Pixels()[i]);
    return differing;
}

// The slack of a tenth of a unit absorbs rounding from scaled and rotated parents. A failure is
// reported at these lines, not at the caller's.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.1f);
    EXPECT_NEAR(actual.y, expected.y, 0.1f);
}

TEST_F(LayoutTest, RowsShareTheirWidthAndFollowChanges) {
    Handle<Widget> fixed, grower;
    Show(Row({Spacer(100).Bind(fixed), Spacer().Bind(grower), Spacer().Grow(3)}).Gap(10).Padding(20).Width(960));
    // The row's left edge is at -480; 20 of padding and half of the 100-wide spacer put its middle
    // at -410. Of the 960, padding takes 40, gaps 20 and the fixed spacer 100, leaving 800 to
    // share 1 to 3: 200 and 600.
    ExpectNear(fixed->CanvasPosition(), {-410, 0});
    EXPECT_FLOAT_EQ(grower->GetSize().x, 200);

    // A hidden child gives up its gap as well: 920 - 10 = 910, and a quarter of that is 227.5.
    fixed->SetVisible(false);
    EXPECT_FLOAT_EQ(grower->GetSize().x, 227.5f);
    // Shown again first, or the spacer would already be out of the row and its destruction would
    // change nothing.
    fixed->SetVisible(true);
    fixed->DestroyNode();
    StepFrames();
    EXPECT_FLOAT_EQ(grower->GetSize().x, 227.5f);
}

TEST_F(LayoutTest, AnchorsKeepToTheSafeAreaOfAnyScreen) {
    Widget* corner = Show(Spacer(100).At(Anchor::TopRight, -10, -10));
    // The canvas is 1080 by 1920 here, so its top right corner is {540, 960}.
    ExpectNear(corner->CanvasBox().max, {530, 950});
    // The safe area ends at 40 + 2200 = 2240, which is 1070 above the screen's middle at 1170; the
    // offset of 10 leaves 1060.
    Screen::Resize(1080, 2340, {0, 40, 1080, 2200});
    ExpectNear(corner->CanvasBox().max, {530, 1060});
    // A wider shape keeps the height of 1920 units and gains width: 768 / 1024 * 1920 = 1440, so
    // the right edge is at 720.
    Screen::Resize(768, 1024);
    ExpectNear(corner->CanvasBox().max, {710, 950});
}

TEST_F(LayoutTest, AnOffsetReachesItsTargetThroughScaledParents) {
    Handle<Widget> flyer;
    Show(Column({Spacer(300), Spacer(50).Pivot(Anchor::Bottom).Scale(2).Bind(flyer)}).Scale(0.5f).Rotation(30));
    // OffsetTo turns a canvas point into the offset the flyer needs within its parent, which is
    // halved and rotated by 30 degrees. The step below outlasts the 0.2 second tween, so the flyer
    // has arrived when it is measured.
    flyer->TweenLocalMove(flyer->OffsetTo(Vec2(200, -400)), 0.2f);
    StepSeconds(0.3f);
    ExpectNear(flyer->CanvasPosition(), {200, -400});
}

TEST_F(LayoutTest, AnOverfullDialogScrollsOrShrinksButIsNeverClipped) {
    for (bool scrolls : {false, true}) {
        UiList lines;
        for (int i = 0; i < 20; ++i) lines.push_back(Label(LongText));
        const Ui body = scrolls ? Ui(Scroll(lines)) : Column(lines);
        const Ui buttons = Row({Button("Yes, please"), Button("No"), Button("Ask me later")});
        Widget* dialog = Show(Dialog("A Title Much Too Long for Its Ribbon", {body, buttons}).OnClose(CountTaps()));
        EXPECT_THAT(Inspector().Clipped(), IsEmpty());
        EXPECT_LT(dialog->CanvasBox().Size().y, 1920);
        // The box on the canvas includes scale and GetSize does not. They match when the scrolling
        // body absorbs the excess, and differ when a plain column forces the whole dialog to
        // shrink.
        EXPECT_EQ(dialog->CanvasBox().Size().x == dialog->GetSize().x, scrolls);
        dialog->Remove();
    }
}

TEST_F(LayoutTest, AViewKeepsWhatItBuildsInOrder) {
    struct Sample : Widget {
        // A bare Label, an explicit Add and a container must each land once, in the order written.
        // The empty Ui() adds nothing, and the hidden label is not among the reported texts.
        void BuildLayout() override {
            Label("first");
            Add(Label("second"));
            Column({Label("third"), Ui(), Label("hidden").Hidden()});
        }
    };
    Show(Column({Label("before"), View<Sample>()}));
    EXPECT_THAT(Inspector().Texts(), ElementsAre("before", "first", "second", "third"));
}

TEST_F(LayoutTest, TagsAreStrippedUnlessTheTextIsPlain) {
    // Known tags vanish even when unclosed or closed twice, and <br> becomes a line break. Unknown
    // tags and ones with an unusable value, such as size=nan or color=#12, stay as written, and so
    // do stray brackets, broken UTF-8 and joined emoji.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=red>a</color><size=50%>b</size><b>c</b>", "abc"},
        {"<color=#11223344>a<br>b</color></color>", "a\nb"},
        {"1 < 2 <b>and <what> 3 >", "1 < 2 and <what> 3 >"},
        {"<size=nan>a<color=#12>b<", "<size=nan>a<color=#12>b<"},
        {"\xFF\xC3 👨‍👩‍👧", "\xFF\xC3 👨‍👩‍👧"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Show(Label(text))->ShownText(), shown);
        EXPECT_EQ(Show(Label(text).Plain())->ShownText(), text);
    }
}

TEST_F(LayoutTest, TheInspectorReportsWhatDoesNotFit) {
    Show(Label(LongText).Size(100, 30));
    Show(Label(LongText).Plain().Size(200, 50));
    Show(Label(std::string(300, 'W')).Width(400));
    Show(Button("Edge").Named("edge").Pin(Anchor::Right));
    // Of the four widgets, one LongText label and the button are reported. The 300 letters have a
    // fixed width but no fixed height, and do not count as clipped. The button appears under its
    // name, marked with #, rather than its caption.
    EXPECT_THAT(Inspector().Clipped(), ElementsAre(LongText, "#edge"));
}

// A text does not show only where opaque pictures or plates drawn after it hide the whole of it.
TEST_F(LayoutTest, TheInspectorTellsWhatHidesAText) {
    const PanelStyle card{.fill = Color::White(), .radius = 30};
    struct Case {
        const char* what;
        // A function, so that each cover is built only when its own case runs.
        std::function<Ui()> over;
        bool hides;
    };
    const Case cases[] = {
        {"an opaque card", [&] { return Panel(card).Size(700, 200); }, true},
        {"a translucent card", [&] { return Panel(card.Colored(Color::Hex(0xFFFFFF, 0.6f))).Size(700, 200); }, false},
        {"a faded card", [&] { return Panel(card).Size(700, 200).Alpha(0.5f); }, false},
        {"a card over its middle only", [&] { return Panel(card).Size(250, 200); }, false},
        {"a picture cropped to cover",
         [] { return Picture("pictures/loading_backdrop.svg").Fit(PictureFit::Cover).Size(700, 200); }, true},
        {"a round picture, whose corners let it through", [] { return Picture("pictures/coin.svg").Size(700, 200); },
         false},
    };
    for (const Case& test : cases) {
        Widget* shown = Show(Stack({Label("A line under it all"), test.over()}));
        // Asserted because the next line reads element 0.
        ASSERT_EQ(Inspector().TextLooks().size(), 1u);
        EXPECT_EQ(Inspector().TextLooks()[0].drawnOver, test.hides) << test.what;
        // The widget must be gone before the next case, which expects exactly one text.
        shown->Remove();
        StepFrames();
    }
    Show(Stack({Panel(card).Size(700, 200), Label("A line on its card")}));
    EXPECT_FALSE(Inspector().TextLooks().at(0).drawnOver) << "a card drawn before is its ground";
}

TEST_F(LayoutTest, AScreenOfWidgetsIsOneBatch) {
    canvas->Add(Ground());
    Show(Dialog("Title", {Prize("🎁"), Label(LongText), ProgressBar(0.5f), Toggle(), Button("Go").With(Badge())}));
    Painter painter;
    // The batches are read after the second frame, by when the first has already asked for every
    // glyph and picture.
    for (int frame = 0; frame < 2; ++frame) {
        painter.Begin(Screen::Size(), Canvas::PixelsPerUnit());
        Global<UiSystem>().Paint(painter);
    }
    EXPECT_EQ(painter.Batches().size(), 1u);
}

// The pictures a new screen brings are drawn together, on every core, before its first frame is painted: that frame
// already shows them all, as every later one does.
TEST_F(LayoutTest, ANewScreensFirstFrameShowsEveryPanelAndPicture) {
    canvas->Add(Ground());
    Show(Dialog("Title", {Prize("🎁"), Label(LongText), ProgressBar(0.5f), Toggle(), Button("Go").With(Badge())}));
    StepFrames();
    const Bitmap first = Global<Renderer>().Screenshot();
    // The result is dropped on purpose: the comparison needs a frame drawn after the atlas has
    // settled.
    Global<Renderer>().Screenshot();  // the atlas may start afresh once it knows what one screen takes
    const Bitmap again = Global<Renderer>().Screenshot();
    ASSERT_EQ(first.Pixels().size(), again.Pixels().size());
    // Up to a thousandth of the pixels may differ, which would be 2073 on a screen of 1080 by
    // 1920. A missing panel or picture would exceed that.
    EXPECT_LT(DifferingPixels(first, again), std::ssize(first.Pixels()) / 1000);
}

// A screen that comes in from nothing leaves its new pictures to the workers while it is too faint to be seen: the
// frame after shows every one of them where it belongs.
TEST_F(LayoutTest, AScreenThatFadesInShowsEveryPictureFromItsSecondFrame) {
    canvas->Add(Ground());
    Widget* dialog =
        Show(Dialog("Title", {Prize("🎁"), Label(LongText), ProgressBar(0.5f), Toggle(), Button("Go").With(Badge())}));
    dialog->SetAlpha(0.1f);
    StepFrames();
    // This is the faint first frame. It is drawn only to get the pictures started, so its pixels
    // are not looked at.
    Global<Renderer>().Screenshot();
    dialog->SetAlpha(1);
    const Bitmap second = Global<Renderer>().Screenshot();
    // Dropped like the one in the test above, so that the second frame is compared with a settled
    // one.
    Global<Renderer>().Screenshot();
    const Bitmap settled = Global<Renderer>().Screenshot();
    ASSERT_EQ(second.Pixels().size(), settled.Pixels().size());
    EXPECT_LT(DifferingPixels(second, settled), std::ssize(second.Pixels()) / 1000);
}

TEST_F(LayoutTest, OnlyASolidGroundOverTheWholeScreenHidesWhatIsBelow) {
    // Each call paints into a new Painter, so no answer carries over from an earlier state.
    const auto hidesScene = [] {
        Painter painter;
        painter.Begin(Screen::Size(), Canvas::PixelsPerUnit());
        Global<UiSystem>().Paint(painter);
        return painter.HidesScene();
    };
    GroundWidget* ground = Show(Ground());
    EXPECT_TRUE(hidesScene());
    ground->SetAlpha(0.9f);
    EXPECT_FALSE(hidesScene());
    // Opaque again, so the next answer depends on the scale alone: at 99 percent a thin rim of the
    // screen is left uncovered.
    ground->SetAlpha(1);
    ground->GetNode().SetLocalScale(Vec3(0.99f));
    EXPECT_FALSE(hidesScene());
}

// A screen-wide 3D view draws a picture of many megabytes; once hidden it must not keep it for the rest of the run.
TEST_F(LayoutTest, AHidden3DViewLetsGoOfItsPictureAndDrawsItAgainWhenShown) {
    ModelWidget* view = Show(Model3D().Cover());
    // Unlit, so the ball's green reaches the screen whatever light the stage has.
    view->Stage().Spawn<MeshRenderer>("Ball", MeshBuilder().Sphere(0.5f).Build(),
                                      Material{.tint = Color{0, 1, 0, 1}, .lit = false});
    // The reference is held while the view is hidden and shown: the target shrinks to a single
    // pixel but stays the same object.
    const RenderTarget& picture = *view->GetCamera().Target();
    // The second pass proves that the ball is drawn again after the picture was given up.
    for (int shown = 0; shown < 2; ++shown) {
        StepFrames();
        const Color32 middle = Global<Renderer>().Screenshot().At(Screen::Width() / 2, Screen::Height() / 2);
        EXPECT_GT(middle.g, 200);
        EXPECT_LT(middle.r, 50);
        EXPECT_GT(picture.Width(), Screen::Width());
        view->SetVisible(false);
        StepFrames();
        EXPECT_EQ(picture.Width() * picture.Height(), 1);
        view->SetVisible(true);
    }
}

// A 3D view whose camera paints a backdrop covers what lies below it, widgets and scene alike; without a backdrop,
// or with a part of the screen left out, what is below shows through.
TEST_F(LayoutTest, AModelViewWithABackdropOverTheWholeScreenHidesWhatIsBelow) {
    Show(Dialog("Below", {Label(LongText)}));
    // Added to the canvas itself rather than through Show, so that the view spans the screen and
    // not just the safe area.
    auto* view = static_cast<ModelWidget*>(canvas->Add(Model3D().Cover()));
    StepFrames();
    const auto painted = [] {
        Painter painter;
        painter.Begin(Screen::Size(), Canvas::PixelsPerUnit());
        Global<UiSystem>().Paint(painter);
        return std::pair(painter.HidesScene(), painter.Batches().size());
    };
    EXPECT_FALSE(painted().first);
    view->GetCamera().backdrop = Backdrop{};
    // One batch means that the dialog below is not even painted.
    EXPECT_EQ(painted(), std::pair(true, size_t{1})) << "the view's own picture alone";
    // Half the height is left out, so what lies below is needed again.
    view->GetCamera().viewport = {0, 0, 1, 0.5f};
    EXPECT_FALSE(painted().first);
}

TEST_F(LayoutTest, ParticlesFlyOnRealTimeAndEnd) {
    ParticlesWidget* particles = Show(Particles().Cover());
    // Game time stands still from here on, so whatever ends the particles must run on real time.
    // They still fly after 2 seconds and are over after 4.
    Time::SetScale(0);
    particles->Confetti();
    particles->Burst();
    particles->Fountain("🎁");
    StepSeconds(2);
    EXPECT_TRUE(particles->IsPlaying());
    StepSeconds(2);
    EXPECT_FALSE(particles->IsPlaying());
}

TEST_F(LayoutTest, AFlipbookPlaysAGif) {
    constexpr char RedThenBlue[] =
        "\x47\x49\x46\x38\x39\x61\x01\x00\x01\x00\xF0\x00\x00\xFF\x00\x00\x00\x00\x00\x21\xF9\x04\x00\x0A"
        "\x00\x00\x00\x21\xFF\x0B\x4E\x45\x54\x53\x43\x41\x50\x45\x32\x2E\x30\x03\x01\x00\x00\x00\x2C\x00"
        "\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x21\xF9\x04\x00\x0A\x00\x00\x00\x2C\x00\x00"
        "\x00\x00\x01\x00\x01\x00\x80\x00\x00\xFF\x00\x00\x00\x02\x02\x44\x01\x00\x3B";
    FlipbookWidget* flipbook = Show(Flipbook());
    EXPECT_FALSE(flipbook->PlayGif("not a picture"));
    // The data holds zero bytes, so its length is passed explicitly, less the terminator the
    // compiler appends. With false as the second argument it plays once and rests on its last
    // frame, whose pixel is checked below.
    ASSERT_TRUE(flipbook->PlayGif({RedThenBlue, sizeof RedThenBlue - 1}, false));
    StepSeconds(1);
    EXPECT_FALSE(flipbook->IsPlaying());
    EXPECT_EQ(flipbook->GetImage().texture->GetBitmap().At(0, 0), (Color32{0, 0, 255, 255}));
}

// What the atlas is done with stays in its pages when it starts afresh. A glyph is drawn a pixel beyond its ink, and
// the glyphs after the first of a line lie between pixels, where filtering reads further still: none of it may show
// what lay there before.
TEST_F(LayoutTest, AGlyphShowsNothingOfWhatTheAtlasHeldBeforeIt) {
    Screen::Resize(540, 960);
    // The first screenshot lets the atlas settle and the second is the one compared. Removing the
    // text leaves the canvas empty for the next use.
    const auto drawText = [this] {
        Widget* text = Show(Label("TTTT", TextStyle{.size = 160}).Pin(Anchor::Center));
        Global<Renderer>().Screenshot();
        const Bitmap shot = Global<Renderer>().Screenshot();
        text->Remove();
        return shot;
    };
    const Bitmap clean = drawText();

    RestartEngine();
    // The restart ended the engine that the fixture's canvas belonged to, so both the canvas and
    // the screen size are set up anew.
    canvas = Canvas::Create(Scenes::Root(), CanvasLayer::Hud);
    Screen::Resize(540, 960);
    std::vector<Widget*> blocks;
    // Solid blocks in 24 sizes, from 700 to 723, fill the atlas with opaque pixels. Any left
    // beside a later glyph would show at its edges.
    for (int i = 0; i < 24; ++i) blocks.push_back(Show(Label("\u2588", TextStyle{.size = 700.0f + float(i)})));
    Global<Renderer>().Screenshot();
    for (Widget* block : blocks) block->Remove();
    const Bitmap over = drawText();

    ASSERT_EQ(clean.Pixels().size(), over.Pixels().size());
    EXPECT_EQ(DifferingPixels(clean, over), 0);
}

TEST(AtlasTest, ForgetsOldSpritesWhenFullButKeepsAllThatOneScreenNeeds) {
    Atlas atlas;
    int made = 0;
    // Returns how many sprites had to be made for the frame; one still in the atlas does not call
    // its maker.
    const auto drawFrame = [&](int first, int count) {
        made = 0;
        atlas.BeginFrame({540, 960});
        for (int key = first; key < first + count; ++key) {
            atlas.Find(key, [&] {
                ++made;
                return GlyphImage{Bitmap(600, 600)};
            });
        }
        return made;
    };
    for (int frame = 0; frame < 30; ++frame) drawFrame(frame, 1);
    // After 30 frames with a new sprite each, the first has been dropped and is made again.
    EXPECT_EQ(drawFrame(0, 1), 1);
    // Thirty sprites of 600 by 600 hold 10.8 million pixels, some 20 times the 540 by 960 screen.
    // Within three frames the atlas must have room for all of them, so the next frame makes none.
    for (int frame = 0; frame < 3; ++frame) drawFrame(100, 30);
    EXPECT_EQ(drawFrame(100, 30), 0);
}

TEST(AtlasTest, ALongRunOfSmallScreensStaysOnOnePage) {
    Atlas atlas;
    // Key 999 lies outside the 0 to 399 used below, so this sprite only serves to learn which page
    // comes first.
    const Texture* page = atlas.Find(999, [] { return GlyphImage{Bitmap(600, 600)}; }).texture;
    // Together the sprites cover 16 million pixels, but each frame needs just one, so space must
    // be reused instead of a page added.
    for (uint64_t key = 0; key < 400; ++key) {
        atlas.BeginFrame({540, 960});
        ASSERT_EQ(atlas.Find(key, [] { return GlyphImage{Bitmap(200, 200)}; }).texture, page);
    }
}

TEST(FontsTest, GivesPicturesOfEmojiAndGlyphs) {
    Fonts fonts;
    EXPECT_EQ(fonts.Emoji("🎁").Width(), 136);
    // The family is five code points held together by joiners and the flag is two, yet each shapes
    // to a single glyph.
    EXPECT_EQ(fonts.Shape("👨‍👩‍👧🇹🇷", FontFace::Heavy).size(), 2u);
    EXPECT_TRUE(fonts.Emoji("A").IsEmpty());
    EXPECT_GT(fonts.Glyph("A", 100).Height(), 60);
    EXPECT_THROW(Fonts("/nowhere"), FatalError);
}

}  // namespace
}  // namespace tandix
