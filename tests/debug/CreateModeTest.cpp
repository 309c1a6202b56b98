#include <gmock/gmock.h>

#include "debug/level_editor/CreateModePanelUI.h"
#include "debug/overlays/VertsDebug.h"
#include "legacy/bricks/BlockType.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

class CreateModeTest : public EngineTest {};

TEST_F(CreateModeTest, ASecondTapPutsTheKindDownAndAnotherMovesTheFrame) {
    Canvas* canvas = Canvas::Create(Scenes::Root(), 0);
    CreateModePanelUI* panel = canvas->Add(View<CreateModePanelUI>());
    CreateItem* bomb = panel->Add(View<CreateItem>(BlockType::Bomb));
    CreateItem* laser = panel->Add(View<CreateItem>(BlockType::FullLaser));
    StepFrames(2);
    EXPECT_EQ(panel->CurrentSelectedCreateItem(), nullptr);

    bomb->OnCreateItemSelect();
    EXPECT_EQ(panel->CurrentSelectedCreateItem(), bomb);
    EXPECT_TRUE(panel->SelectFrame()->IsVisible());
    EXPECT_EQ(panel->SelectFrame()->ParentWidget(), bomb);

    laser->OnCreateItemSelect();
    EXPECT_EQ(panel->CurrentSelectedCreateItem(), laser);
    EXPECT_EQ(panel->SelectFrame()->ParentWidget(), laser);

    laser->OnCreateItemSelect();
    EXPECT_EQ(panel->CurrentSelectedCreateItem(), nullptr);
    EXPECT_FALSE(panel->SelectFrame()->IsVisible());
    EXPECT_EQ(panel->SelectFrame()->ParentWidget(), panel);
}

TEST_F(CreateModeTest, TheVertexLoggerWritesTwoHundredVerticesEveryTenSeconds) {
    std::vector<std::string> lines;
    Object owner;
    Log::OnLine().Add(&owner, [&](LogType type, const std::string& line) {
        if (type == LogType::Warning) lines.push_back(line);
    });
    Node& node = Scenes::Root().AddChild("Model");
    auto& renderer = node.Add<MeshRenderer>(MeshBuilder(32).Sphere(1).Build());
    ASSERT_GT(renderer.mesh->Data().vertices.size(), 200u);
    node.Add<VertsDebug>().SkinnedMeshRenderer = &renderer;
    StepSeconds(11);
    ASSERT_EQ(lines.size(), 201u);
    EXPECT_THAT(lines.front(), testing::StartsWith("0-) X -> "));
    EXPECT_EQ(lines.back(), std::string(41, '-'));
    StepSeconds(5);
    EXPECT_EQ(lines.size(), 201u);
}

}  // namespace
}  // namespace tandix
