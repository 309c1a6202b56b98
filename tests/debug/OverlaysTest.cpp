/*
 * Checks the debug overlays: frame rate, window dragging, and the resource viewer's texts, rows
 * and layout. Most of it is arithmetic in static functions, tested with fixed numbers and no
 * running engine. What needs nodes, a screen size or frames runs under CanvasTest, where overlays
 * are spawned into the scene root as the game would do it.
 */
#include <gmock/gmock.h>

#include "debug/overlays/DebugUISimpleContainer.h"
#include "debug/overlays/FPSDisplay.h"
#include "debug/overlays/ResourceViewerController.h"
#include "debug/overlays/ToolLoader.h"
#include "platform/immediate/ImmediateGui.h"
#include "platform/render/ResourceLedger.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Screen.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

using testing::ElementsAre;
using testing::Field;

TEST(OverlaysTest, TheFrameRateRoundsHalvesToEvenAndKeepsBelowTheTarget) {
    struct Case {
        float frames, seconds;
        int target, shown;
    };
    for (const Case& c : {Case{60.5f, 1, 0, 60}, Case{61.5f, 1, 0, 60}, Case{62.5f, 1, 0, 62}, Case{121, 2, 30, 30},
                          Case{0.5f, 1, 60, 0}, Case{31, 1, 60, 30}}) {
        EXPECT_EQ(FPSDisplay::Average(c.frames, c.seconds, c.target), c.shown) << c.frames << " in " << c.seconds;
    }
}

TEST(OverlaysTest, ADraggedWindowKeepsAPartOnScreen) {
    const Rect fps{0, 580, 117, 30};  // on the 450 x 800 canvas of a 1080 x 1920 screen
    // The right edge may not go left of 120, so a window 117 wide stops at x = 3. On the far sides
    // the corner stays 50 units inside: y stops at 800 - 50 = 750 and x at 450 - 50 = 400. The top
    // stops at 0.
    EXPECT_EQ(DebugUISimpleContainer::Clamp({-500, 580, 117, 30}, 450, 800).x, 3);  // right edge at 120
    EXPECT_EQ(DebugUISimpleContainer::Clamp({0, 900, 117, 30}, 450, 800).y, 750);
    EXPECT_EQ(DebugUISimpleContainer::Clamp({900, -20, 117, 30}, 450, 800), (Rect{400, 0, 117, 30}));
    EXPECT_EQ(DebugUISimpleContainer::Clamp(fps, 450, 800), (Rect{3, 580, 117, 30}));  // the left margin holds too
}

TEST(OverlaysTest, TheResourceViewerCannotBeDraggedOffTheScreen) {
    const Vec2 canvas{450, 800};
    // Takes the old place, the wanted place and the canvas. A move that does not fit is refused as
    // a whole and the old place returned, not moved to the nearest edge as Clamp does. Touching
    // counts as not fitting: x = 19 ends at 449 and is accepted, x = 20 ends at 450 and is
    // refused; likewise y = 399 and 400.
    const Rect at{10, 75, 430, 400};
    EXPECT_EQ(ResourceViewerController::KeepOnScreen(at, {15, 300, 430, 400}, canvas), (Rect{15, 300, 430, 400}));
    EXPECT_EQ(ResourceViewerController::KeepOnScreen(at, {-5, 75, 430, 400}, canvas), at);
    EXPECT_EQ(ResourceViewerController::KeepOnScreen(at, {10, 401, 430, 400}, canvas), at);
    EXPECT_EQ(ResourceViewerController::KeepOnScreen(at, {19, 399, 430, 400}, canvas), (Rect{19, 399, 430, 400}));
    EXPECT_EQ(ResourceViewerController::KeepOnScreen(at, {20, 300, 430, 400}, canvas), at);  // flush on the right
    EXPECT_EQ(ResourceViewerController::KeepOnScreen(at, {10, 400, 430, 400}, canvas), at);  // flush at the bottom
}

// Gives the engine tests a suite name of their own, because GoogleTest does not let TEST and
// TEST_F share one.
class CanvasTest : public EngineTest {};

TEST_F(CanvasTest, TheVirtualCanvasIs450UnitsWide) {
    // The width sets the scale: 1080 / 450 is 2.4 pixels a unit, so 1920 pixels are 800 units
    // high.
    Screen::Resize(1080, 1920);
    EXPECT_EQ(ImmediateGui::CanvasSize(), Vec2(450, 800));

    // Switched off and on again, a dragged window goes back to its own place.
    FPSDisplay& fps = Scenes::Root().Spawn<FPSDisplay>("FPSDisplay");
    EXPECT_EQ(fps.WindowRect(), (Rect{0, 580, 117, 30}));
    fps.SetWindowRect({200, 100, 117, 30});
    fps.GetNode().SetActive(false);
    fps.GetNode().SetActive(true);
    EXPECT_EQ(fps.WindowRect(), (Rect{0, 580, 117, 30}));
}

// A texture that still holds its pixels shows a small copy in its row; the copies are not listed themselves.
TEST_F(CanvasTest, ATextureRowShowsItsPictureAsAnIcon) {
    Texture poster(Bitmap(300, 200, {255, 0, 0, 255}));
    poster.SetName("Poster");
    auto& viewer = Scenes::Root().Spawn<ResourceViewerController>("ResourceViewer");
    // The pointer is used after the loop, so it relies on Rows() handing out a list that lives on
    // in the viewer.
    const ResourceViewerController::Row* row = nullptr;
    for (const auto& shown : viewer.Rows()) {
        // Only the beginning is compared, since the size and format follow the name in the
        // description.
        if (shown.description.starts_with("Poster")) row = &shown;
    }
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->icon, nullptr);
    // 300 x 200 scaled to a width of 18 gives a height of 18 * 200 / 300 = 12.
    EXPECT_EQ(row->icon->Width(), 18);
    EXPECT_EQ(row->icon->Height(), 12);  // the picture's shape
    // The icon is itself a texture. If it were in the ledger, the viewer would list its own icons
    // as resources.
    for (const ResourceEntry& entry : ResourceLedger::All(ResourceKind::Texture))
        EXPECT_NE(entry.object, row->icon.get());
}

// Sizes are shown unrounded; a long one must not run into its description.
TEST(OverlaysTest, TheDescriptionsStartClearOfTheWidestSize) {
    // Replaces the real font with 8 units a letter. The long size has 12 letters and takes 96, so
    // with 18 for the icon and 16 more the descriptions must start beyond 130. The short one would
    // need only 66, and the column stays at its least value of 115.
    const auto width = [](std::string_view text) { return 8.0f * text.size(); };
    const std::vector<ResourceViewerController::Row> rows = {{.description = "a", .size = "16 mb"},
                                                             {.description = "b", .size = "1.9775391 mb"}};
    EXPECT_GT(ResourceViewerController::DescriptionColumn(rows, width), 18 + 16 + width("1.9775391 mb"));
    EXPECT_EQ(ResourceViewerController::DescriptionColumn({{.description = "a", .size = "1 kb"}}, width), 115);
}

TEST_F(CanvasTest, TheToolLoadersButtonOpensAndClosesItsOwnResourceViewer) {
    ToolLoader& loader = Scenes::Root().Spawn<ToolLoader>("Tools");
    // The call is a toggle: the first opens a viewer, the second closes it and the third opens a
    // new one. After closing, one frame is run before the viewer is expected to be gone.
    loader.InitResourceViewer();
    ASSERT_NE(loader.ResourceViewer(), nullptr);
    EXPECT_EQ(loader.ResourceViewer()->name, "ResourceViewer");
    EXPECT_NE(ResourceViewerController::Inst(), nullptr);
    loader.InitResourceViewer();
    StepFrames(1);
    EXPECT_EQ(ResourceViewerController::Inst(), nullptr);
    loader.InitResourceViewer();  // and again
    EXPECT_NE(loader.ResourceViewer(), nullptr);
}

TEST(OverlaysTest, TheResourceListIsLargestFirstAndHidesOnlyTheSmallest) {
    std::vector<ResourceViewerController::ObjectInfo> list = {{.description = "a", .sizeEstimate = 3},
                                                              {.description = "b", .sizeEstimate = 1000},
                                                              {.description = "c", .sizeEstimate = 500},
                                                              {.description = "d", .sizeEstimate = 3}};
    float total = 0;
    // Both entries of size 3 share the smallest size and both are left out, but the total still
    // counts them: 3 + 1000 + 500 + 3 = 1506.
    const auto rows = ResourceViewerController::ListRows(list, total);
    EXPECT_EQ(total, 1506);
    EXPECT_THAT(rows, ElementsAre(Field(&ResourceViewerController::Row::description, "b"),
                                  Field(&ResourceViewerController::Row::description, "c")));
    // A row changes to mb by dividing by 1024, so 1000 stays in kb and 2048 becomes 2. The total
    // is rounded: 1536 is 1.5 mb and shows as 2, while 1500, about 1.46 mb, stays in kb.
    EXPECT_EQ(rows[0].size, "1000 kb");
    EXPECT_EQ(ResourceViewerController::SizeText(2048), "2 mb");
    EXPECT_EQ(ResourceViewerController::TotalText(1536), "Total: 2 mb");
    EXPECT_EQ(ResourceViewerController::TotalText(1500), "Total: 1500 kb");
}

TEST(OverlaysTest, ATextureIsDescribedBySizeAndShape) {
    // Neither 1000 nor 600 is a power of two, hence "npot", and a single mip level is not
    // mentioned. The 256 x 256 texture has no such mark but names its nine levels.
    ResourceEntry odd{.kind = ResourceKind::Texture, .width = 1000, .height = 600, .mipLevels = 1, .name = "Texture2D"};
    EXPECT_EQ(ResourceViewerController::Describe(odd), "Texture2D, 1000x600 RGBA32 npot");
    ResourceEntry square{.kind = ResourceKind::Texture, .width = 256, .height = 256, .mipLevels = 9, .name = "T"};
    EXPECT_EQ(ResourceViewerController::Describe(square), "T, 256x256 RGBA32 mip9");
    EXPECT_EQ(ResourceViewerController::EstimateObjectSize(nullptr), 0);
}

// The viewer's rows say which picture each is.
TEST(OverlaysTest, ALoadedTextureIsListedUnderItsOwnName) {
    Texture cloth(Bitmap(300, 200));
    cloth.SetName("Table cloth");
    std::string described;
    for (const ResourceEntry& entry : ResourceLedger::All(ResourceKind::Texture)) {
        // The ledger may hold other textures, so this one is found by its address and not by the
        // name under test.
        if (entry.object == &cloth) described = ResourceViewerController::Describe(entry);
    }
    EXPECT_EQ(described, "Table cloth, 300x200 RGBA32 npot");
}

}  // namespace
}  // namespace tandix
