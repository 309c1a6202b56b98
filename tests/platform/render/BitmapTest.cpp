/*
 * Checks that bitmaps survive a PNG round trip, that unreadable input yields an empty result, and
 * that SVG drawing and resizing keep shape and colour.
 */
#include "platform/render/Bitmap.h"

#include "support/EngineTest.h"

namespace tandix {
namespace {

constexpr Color32 Red{255, 0, 0, 255};

TEST(BitmapTest, SurvivesSavingAndLoading) {
    const TemporaryFolder folder;
    Bitmap bitmap(3, 2, {10, 20, 30, 40});
    bitmap.At(2, 0) = Red;
    ASSERT_TRUE(bitmap.SavePng(folder.Path() / "a.png"));

    const auto loaded = Bitmap::Load(folder.Path() / "a.png");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width(), 3);
    EXPECT_TRUE(std::ranges::equal(loaded->Pixels(), bitmap.Pixels()));
    // Saving does not create the missing folder but reports failure.
    EXPECT_FALSE(bitmap.SavePng(folder.Path() / "missing/a.png"));
}

TEST(BitmapTest, DamagedInputGivesNothing) {
    EXPECT_FALSE(Bitmap::Load("no such file.png"));
    EXPECT_FALSE(Bitmap::LoadSvg("no such file.svg", 8, 8));
    // The second input is a PNG signature with nothing after it.
    for (const std::string_view bytes : {"", "\x89PNG\r\n\x1a\n", "text"}) {
        EXPECT_FALSE(Bitmap::Decode(bytes));
        EXPECT_FALSE(Bitmap::FromSvg(bytes, 8, 8));
    }
}

TEST(BitmapTest, SvgKeepsItsShapeAtAnySize) {
    // The 4 by 2 picture fits the 40 by 40 limit at ten times its size, 40 by 20, so the red half
    // ends at x = 20.
    const auto bitmap =
        Bitmap::FromSvg(R"(<svg width="4" height="2"><rect width="2" height="2" fill="red"/></svg>)", 40, 40);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->Width(), 40);
    EXPECT_EQ(bitmap->Height(), 20);
    EXPECT_EQ(bitmap->At(18, 10), Red);
    EXPECT_EQ(bitmap->At(22, 10).a, 0);
}

TEST(BitmapTest, ResizingTakesNoColourFromClearPixels) {
    Bitmap bitmap(8, 4, {0, 255, 0, 0});
    // Covers columns 0 to 3 of 8. Averaged to one pixel, alpha is 255 / 2, rounded to 128, and the
    // clear green must not tint the red.
    bitmap.Blit(Bitmap(9, 9, Red), -5, -2);
    EXPECT_EQ(bitmap.Resized(1, 1).At(0, 0), (Color32{255, 0, 0, 128}));
    const Bitmap larger = bitmap.Resized(21, 9);
    for (const Color32 pixel : larger.Pixels()) EXPECT_EQ(pixel.g, 0);
}

}  // namespace
}  // namespace tandix
