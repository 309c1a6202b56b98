#include <algorithm>
#include <cmath>

#include "core/session/SessionDataController.h"
#include "ui/level_map/LevelMapItem.h"
#include "ui/level_map/LevelMapUI.h"
#include "ui/menu/MenuTest.h"

namespace tandix {
namespace {

class LevelMap : public MenuTest {
protected:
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
        EXPECT_LE(cells.size(), 70u);
        for (size_t i = 1; i < cells.size(); ++i) {
            const int before = cells[i - 1]->Level();
            const Vec2 step = before % 5 == 0 ? Vec2(0, -200) : Vec2(before % 10 < 5 ? 192 : -192, 0);
            EXPECT_EQ(cells[i]->Level(), before + 1);
            EXPECT_LT(glm::distance(cells[i]->CanvasPosition() - cells[i - 1]->CanvasPosition(), step), 0.01f)
                << before;
        }
        const Box view = Find<ZundVerticalScrollRectPoolController>().CanvasBox();
        EXPECT_GT(cells.front()->CanvasBox().max.y, view.max.y - 50);
        EXPECT_LT(cells.back()->CanvasBox().min.y, view.min.y + 50);
        return {cells.front()->Level(), cells.back()->Level()};
    }
};

TEST_F(LevelMap, StaysExactAndSmallFromEndToEnd) {
    Open(9'876'543);
    const auto [first, last] = CheckCells();
    EXPECT_TRUE(first < 9'876'543 && 9'876'543 < last);

    Do("swipe 270 800 270 200\nwait 2");
    EXPECT_GT(CheckCells().first, first);
    Find<ZundVerticalScrollRectPoolController>().ScrollToEnd();
    EXPECT_EQ(CheckCells().second, LevelMapUI::LevelCount);
    Find<ZundVerticalScrollRectPoolController>().ScrollTo(0.0);
    EXPECT_EQ(CheckCells().first, 1);
}

TEST_F(LevelMap, OnlyAnUnlockedLevelCanBeChosenAndOnlyWithALife) {
    Open(8);
    Do("tap 7\ntap 9\ngive lives 0\ntap 8\nuntil popup LifePopup");
    EXPECT_EQ(Controllers().SessionDataController->MapSelectedLevel, 7);
}

}  // namespace
}  // namespace tandix
