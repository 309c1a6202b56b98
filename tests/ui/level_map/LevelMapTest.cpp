/*
 * Checks a scrolling level map that shows millions of levels with a small set of cells. Each test
 * opens the map at a chosen player level through `Open`, may scroll it with driver touches, and
 * then judges the cells found in the scene. `CheckCells` holds the rules for a list at rest and
 * returns the range of levels built, from which the scrolling tests tell how far the list has
 * moved. It needs the list to have settled, hence the waits before it.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/core.h>

#include "core/session/SessionDataController.h"
#include "ui/level_map/LevelMapItem.h"
#include "ui/level_map/LevelMapUI.h"
#include "ui/menu/MenuTest.h"

namespace tandix {
namespace {

class LevelMap : public MenuTest {
protected:
    // The level is given before the map is shown, because the opening row follows from it.
    void Open(int level) {
        GoHome();
        Do("give level " + std::to_string(level));
        Show(View<LevelMapUI>());
        Do("wait 0.2");
    }

    /// The cells snake through whole, evenly spaced rows, which cover the view. Answers the first and last level.
    static std::pair<int, int> CheckCells() {
        auto cells = Scenes::Root().FindAllInChildren<LevelMapItem>();
        std::ranges::sort(cells, {}, &LevelMapItem::Level);
        // Seventy cells are fourteen rows of five: however many levels there are, cells must be
        // reused rather than added.
        EXPECT_LE(cells.size(), 70u);
        for (size_t i = 1; i < cells.size(); ++i) {
            const int before = cells[i - 1]->Level();
            // Levels 1 to 5 run to the right in steps of 192, 6 lies 200 below 5, 7 to 10 run back
            // to the left, and 11 lies below 10.
            const Vec2 step = before % 5 == 0 ? Vec2(0, -200) : Vec2(before % 10 < 5 ? 192 : -192, 0);
            EXPECT_EQ(cells[i]->Level(), before + 1);
            EXPECT_LT(glm::distance(cells[i]->CanvasPosition() - cells[i - 1]->CanvasPosition(), step), 0.01f)
                << before;
        }
        // Canvas y grows upwards and the lowest level is at the top, so the first cell has to
        // reach the view's upper edge and the last its lower one, give or take 50.
        const Box view = Find<ZundVerticalScrollRectPoolController>().CanvasBox();
        EXPECT_GT(cells.front()->CanvasBox().max.y, view.max.y - 50);
        EXPECT_LT(cells.back()->CanvasBox().min.y, view.min.y + 50);
        return {cells.front()->Level(), cells.back()->Level()};
    }
};

TEST_F(LevelMap, OpensAtTheRowOfTheLevelWithSpareRowsAroundIt) {
    struct Case {
        int level;
        int topRow;      // built, counted in rows of five; from the end when negative
        int spareAbove;  // rows built above the first in sight
        bool atTheEnd;
    };
    // Two rows are shown above the level's, and two spare rows kept on each side; a start near the first row keeps
    // them all below, one near the last opens at the very end with three above.
    const Case cases[] = {{1, 0, 0, false},
                          {12, 0, 0, false},
                          {5'000'001, 999'996, 2, false},
                          {9'999'990, -3, 3, true},
                          {LevelMapUI::LevelCount, -3, 3, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);
        Open(test.level);
        auto& list = Find<ZundVerticalScrollRectPoolController>();
        const int rows = LevelMapUI::LevelCount / 5;
        const int visible = static_cast<int>(std::ceil(list.GetSize().y / list.GetTotalItemHeight()));
        const int firstInSight = static_cast<int>(list.ScrollPosition() / list.GetTotalItemHeight());
        // Level 5'000'001 is in row 1'000'000, counted from 0. Two rows above it make 999'998 the
        // first in sight, and two spare ones make 999'996 the first built.
        EXPECT_EQ(list.TopGroupIndex(), test.topRow >= 0 ? test.topRow : rows - visible + test.topRow);
        EXPECT_EQ(firstInSight - list.TopGroupIndex(), test.spareAbove);
        // Away from the end, `visible` + 4 rows are built. At the very top all four spare ones lie
        // below, which gives the same last row, `visible` + 3.
        EXPECT_EQ(list.BottomGroupIndex(), test.atTheEnd ? rows - 1 : test.topRow + visible + 3);
        EXPECT_EQ(list.ScrollPosition() == list.MaxScrollPosition(), test.atTheEnd);
        const auto [first, last] = CheckCells();
        EXPECT_TRUE(first <= test.level && test.level <= last);
        // The searches cover the whole scene, so cells of a map left over from this case would mix
        // with those of the next.
        Scenes::Root().FindInChildren<LevelMapUI>()->GetNode().Destroy();
        Do("wait 0.1");
    }
}

TEST_F(LevelMap, MovesOneRowAScrollStepAndCatchesUpWithAFling) {
    Open(5'000'001);
    auto& list = Find<ZundVerticalScrollRectPoolController>();
    std::map<const LevelMapItem*, int> shown;
    for (const LevelMapItem* cell : Scenes::Root().FindAllInChildren<LevelMapItem>()) shown[cell] = cell->Level();
    int mostChanged = 0;
    list.Scrolled.Add(&list, [&] {
        int changed = 0;
        // The exchange stores the cell's new level as it compares, so each scroll step is measured
        // against the one before it, not against the start.
        for (const LevelMapItem* cell : Scenes::Root().FindAllInChildren<LevelMapItem>())
            changed += std::exchange(shown[cell], cell->Level()) != cell->Level();
        mostChanged = std::max(mostChanged, changed);
    });
    // 400 pixels in a frame is four rows: faster than the rows can follow.
    const auto [first, last] = CheckCells();
    Do("touch down 270 850\ntouch move 270 450\ntouch move 270 100\ntouch up\nwait 4");
    const auto [firstAfter, lastAfter] = CheckCells();
    EXPECT_GT(firstAfter, first + 20);
    Do("touch down 270 100\ntouch move 270 500\ntouch move 270 850\ntouch up\nwait 4");
    EXPECT_LT(CheckCells().second, lastAfter - 20);
    // Exactly one row of five: fewer would mean that no row was ever moved, more that a fast drag
    // rebuilt several rows in one step.
    EXPECT_EQ(mostChanged, 5) << "cells given another level in one step";
}

TEST_F(LevelMap, NeverBuildsARowBeforeTheFirstOrPastTheLast) {
    for (const int level : {1, LevelMapUI::LevelCount}) {
        SCOPED_TRACE(level);
        Open(level);
        // The finger drags towards the end that is already reached: down at level 1, up at the
        // last level. Four flings in a row push against it repeatedly.
        const char* fling = level == 1 ? "swipe 270 300 270 850" : "swipe 270 850 270 300";
        for (int i = 0; i < 4; ++i) Do(fmt::format("{}\nwait 0.5", fling));
        Do("wait 2");
        const auto [first, last] = CheckCells();
        EXPECT_EQ(level == 1 ? first : last, level);
        Scenes::Root().FindInChildren<LevelMapUI>()->GetNode().Destroy();
        Do("wait 0.1");
    }
}

TEST_F(LevelMap, OnlyAnUnlockedLevelCanBeChosenAndOnlyWithALife) {
    Open(8);
    // Level 7 is unlocked and gets chosen, and 9 is still locked. Level 8 is unlocked, but without
    // a life it brings up the life popup, so the choice must still be 7.
    Do("tap 7\ntap 9\ngive lives 0\ntap 8\nuntil popup LifePopup");
    EXPECT_EQ(Controllers().SessionDataController->MapSelectedLevel, 7);
}

}  // namespace
}  // namespace tandix
