// The brick kit's goal rows, which no flow of the game reaches.

#include "drive/Screens.h"
#include "legacy/bricks/CollectBrickItem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

void ShowGoalRows(Driver&) {
    Widget& card = *CanvasOnGround(CanvasLayer::Hud + 50).SafeArea().Add(Card().Width(640).Gap(12).Padding(32));
    for (const char* amount : {"x12", "x5", "x1"}) card.Add(View<CollectBrickItem>())->Initialize(amount);
}

const Screens KitScreens{
    {"CollectBrickItem", Stage::Menu, ShowGoalRows},
};

}  // namespace
}  // namespace tandix
