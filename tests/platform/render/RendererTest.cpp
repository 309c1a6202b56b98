/*
 * Draws small scenes and judges them by the colours of single pixels, the number of draw calls and
 * the state of uploads. The fixture opens a screen of 200 by 300 with a camera looking down at the
 * origin; tests add meshes with Show and read the result with PixelAt. Most scenes need no
 * stepping, since a screenshot draws the scene as it stands. Expected pixels are given as points
 * in the world, so they depend on the camera set up here.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SceneView.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"
#include "support/EngineTest.h"

namespace tandix {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color32 Black{0, 0, 0, 255};

class RendererTest : public EngineTest {
protected:
    RendererTest() { OpenScene(); }

    // Kept apart from the constructor because a test that restarts the engine has to build the
    // screen, the log handler and the camera anew.
    void OpenScene() {
        // Any line logged while a test runs makes it fail.
        Log::OnLine().Add({Owner(), [](LogType, const std::string& line) { ADD_FAILURE() << line; }});
        Screen::Resize(200, 300);
        camera = &Scenes::Root().Spawn<Camera>("Camera");
        camera->GetNode().SetPosition({0, 10, -5});
        camera->GetNode().SetLocalEuler({62, 0, 0});
    }

    MeshRenderer& Show(MeshPtr mesh, Vec3 position, Material material = {}) {
        auto& renderer = Scenes::Root().Spawn<MeshRenderer>("Mesh", std::move(mesh), std::move(material));
        renderer.GetNode().SetPosition(position);
        return renderer;
    }

    Color32 PixelAt(Vec3 point) {
        // Screen points count y from the bottom and bitmap rows from the top, hence the flip.
        const Vec2 onScreen = camera->WorldToScreen(point);
        return Global<Renderer>().Screenshot().At(TruncateToInt(onScreen.x),
                                                  TruncateToInt(Screen::Height() - onScreen.y));
    }

    Camera* camera = nullptr;
    // Belongs to the fixture and not to the scene, so the same mesh is used again after an engine
    // restart.
    const MeshPtr ball = MeshBuilder().Sphere(0.5f).Build();
};

TEST_F(RendererTest, FramedPointsFillTheirAreaAndRaysLeadBackToThem) {
    const std::vector<Vec3> corners = {{-4, 0, -1}, {4, 0, -1}, {-4, 0, 5}, {4, 0, 5}};
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        // The area is given in fractions of the screen. Its left edge is at 0.1 * 200 = 20 and its
        // middle at (0.1 + 0.25) * 300 = 105 from the bottom, so the near and the far corner add
        // up to 210.
        camera->Frame(corners, {0.1f, 0.1f, 0.8f, 0.5f});
        EXPECT_NEAR(camera->WorldToScreen(corners[0]).x, 20, 0.01);
        EXPECT_NEAR(camera->WorldToScreen(corners[0]).y + camera->WorldToScreen(corners[2]).y, 2 * 105, 0.01);
        for (const Vec3& corner : corners) {
            // The corners lie at height 0, so a ray sent back through their screen points has to
            // meet that height in the same place.
            EXPECT_LT(glm::distance(camera->ScreenPointAtHeight(camera->WorldToScreen(corner), 0), corner), 0.001);
        }
    }
}

TEST_F(RendererTest, EveryQualityDrawsMeshesAndShadowsThatFollowThem) {
    Scenes::Root().Spawn<DirectionalLight>("Light");
    // Without gloss and outline, neither a highlight nor a dark line can fall on the compared
    // floor points.
    Show(MeshBuilder().Floor(MeshBuilder::Ellipse({9, 9})).Build(), Vec3(0), {.gloss = 0, .outline = 0});
    Node& caster = Show(ball, Vec3(0), {.tint = Red}).GetNode();
    const Vec3 left(-2, 0, 1);
    const Vec3 right(1, 0, -2);
    for (const RenderQuality quality : {RenderQuality::Low, RenderQuality::Medium, RenderQuality::High}) {
        Global<Renderer>().SetQuality(quality);
        // Medium also draws at three quarters of the size, so the reduced picture must still line
        // up with the screen points.
        Screen::SetRenderScale(quality == RenderQuality::Medium ? 0.75f : 1);
        for (const auto [shaded, sunny] : {std::pair(left, right), std::pair(right, left)}) {
            // Lifting the ball from a floor point towards the light drops its shadow on that very
            // point. Swapping the two points shows that the shadow follows.
            caster.SetPosition(shaded + DirectionalLight::UsualSource * 2.5f);
            EXPECT_LT(PixelAt(shaded).g, PixelAt(sunny).g - 50);
            const Color32 onCaster = PixelAt(caster.Position());
            EXPECT_GT(onCaster.r, onCaster.g + 100);
        }
    }
}

TEST_F(RendererTest, CopiesShareADrawCallAndMaskedLayersAreLeftOut) {
    // Two tints alternate over five balls of one mesh, and a differing tint must not split the
    // call.
    for (int i = 0; i < 5; ++i) Show(ball, {i - 2, 0, 0}, {.tint = i % 2 ? Red : Green});
    Show(MeshBuilder().Sphere(1).Build(), {0, 0, 3}).GetNode().SetLayer(7);
    // Clears the bit of layer 7, the layer of the large ball.
    camera->cullingMask = ~(1u << 7);
    // Comes before the count, because taking the picture draws the frame whose calls are read
    // next.
    EXPECT_EQ(PixelAt({0, 0, 3}), Black);
    EXPECT_EQ(Global<Renderer>().DrawCalls(), 1);
}

// Under a screen that covers everything the scene is not drawn, but a new camera's first frame is: what it sees reaches
// the GL while the cover hides it, not in the frame it first shows.
TEST_F(RendererTest, ACoveredSceneIsDrawnOnlyInItsCamerasFirstFrame) {
    Show(ball, {0, 0, 0});
    Canvas::Create(Scenes::Root(), CanvasLayer::Hud)->Add(Ground());
    const auto sceneCalls = [] {
        Global<Renderer>().DrawFrame();
        return Global<Renderer>().DrawCalls();
    };
    const int first = sceneCalls();
    const int covered = sceneCalls();  // the ground alone
    EXPECT_GT(first, covered);
    auto& later = Scenes::Root().Spawn<Camera>("Later");
    later.GetNode().SetPosition({0, 10, -5});
    EXPECT_GT(sceneCalls(), first);
    // The extra work is spent once for a new camera; the next frame is back to the ground alone.
    EXPECT_EQ(sceneCalls(), covered);
}

TEST_F(RendererTest, LitMeshesGlowEvenWhenTheyShareACallWithOnesThatDoNot) {
    const Color glow{0.5f, 0, 0, 1};
    const Vec3 plain(-1.5f, 0, -1);  // the nearest, so that it leads the shared call
    const Vec3 glowing(0, 0, 0);
    const Vec3 fading(1.5f, 0, 1);
    Show(ball, plain, {.tint = Green});
    Show(ball, glowing, {.tint = Green, .emission = glow});
    // Partly faded as well, to show that the glow does not depend on a solid tint.
    Show(ball, fading, {.tint = {0, 1, 0, 0.9f}, .emission = glow});
    EXPECT_LT(PixelAt(plain).r, 40);
    // Compared with the plain ball, so that light reaching all three does not count as glow.
    for (const Vec3& point : {glowing, fading}) EXPECT_GT(PixelAt(point).r, PixelAt(plain).r + 80) << point.x;
}

// The camera looks along (0, -0.89, 0.45) at the origin: a slab turned by 63.4 degrees about x shows it its -z face.
TEST_F(RendererTest, ACopyThatTurnsItsTailAwayIsDrawnWithoutItAndLooksWhole) {
    const MeshPtr slab = MeshBuilder().RoundedBox({2, 2, 0.4f}, 0.1f).Build();
    // Makes sure the builder found a tail to leave out; without one the cases below would prove
    // nothing.
    ASSERT_LT(slab->FrontIndexCount(), slab->Data().indices.size());
    MeshRenderer& shown = Show(slab, Vec3(0), {.tint = Red});
    const struct {
        Vec3 euler;
        Vec3 scale;
        bool doubleSided;
        bool onlyFront;
    } cases[] = {
        {{63.4f, 0, 0}, Vec3(1), false, true},      // the tail faces straight away
        {{63.4f, 20, 0}, Vec3(1), false, true},     // turned a little
        {{63.4f, 0, 0}, Vec3(1.5f), false, true},   // evenly scaled
        {{113.4f, 0, 0}, Vec3(1), false, false},    // turned too far
        {{243.4f, 0, 0}, Vec3(1), false, false},    // the tail faces the eye
        {{63.4f, 0, 0}, {1, 2, 1}, false, false},   // an uneven scale turns faces unevenly
        {{63.4f, 0, 0}, {1, 1, -1}, false, false},  // mirrored
        {{63.4f, 0, 0}, Vec3(1), true, false},      // nothing is culled
    };
    for (const auto& [euler, scale, doubleSided, onlyFront] : cases) {
        shown.GetNode().SetLocalEuler(euler);
        shown.GetNode().SetLocalScale(scale);
        shown.material.doubleSided = doubleSided;
        // Built after the changes to the node and the material, so that the view gathers the mesh
        // as this case has it.
        const SceneView view(*camera, RenderQuality::Low);
        ASSERT_EQ(view.meshes.size(), 1u);
        // The second argument is an outline width. At 0.02 the decision rests on turn, scale and
        // sidedness; the last check below shows a width that is too much.
        EXPECT_EQ(view.ShowsOnlyFront(view.meshes[0], 0.02f), onlyFront) << euler.y << " " << scale.z;
        if (scale.z < 0) continue;  // inside out, a mirrored mesh shows its far side
        const Color32 centre = PixelAt(Vec3(0));
        // Whether or not the tail was left out, the slab's middle must come out red, with no hole.
        EXPECT_GT(centre.r, centre.g + 80) << euler.x << " " << euler.y;
    }
    // Back to the first case, which does leave the tail out, so that the outline's width is the
    // sole difference.
    shown.GetNode().SetLocalScale(1);
    shown.GetNode().SetLocalEuler({63.4f, 0, 0});
    shown.material.doubleSided = false;
    const SceneView view(*camera, RenderQuality::Low);
    EXPECT_FALSE(view.ShowsOnlyFront(view.meshes[0], 0.04f));  // too wide an outline
}

TEST_F(RendererTest, AHighlightSurroundsItsMeshEvenBehindAnother) {
    Show(ball, Vec3(0)).GetNode().Add<MeshOutline>().width = 30;
    // Two fifths of the way from the origin to the camera, so it stands right in front of the
    // ball. Unlit, it shows its exact tint.
    Show(MeshBuilder().Sphere(2).Build(), {0, 4, -2}, {.tint = Red, .lit = false});
    // Just outside the ball's radius of 0.5, where the ring shows through the red sphere; at the
    // centre the sphere still hides the ball.
    EXPECT_EQ(PixelAt({0.65f, 0, 0}), ToColor32(Green));
    EXPECT_EQ(PixelAt({0, 0, 0}), ToColor32(Red));
}

TEST_F(RendererTest, ASubtreeAppearsUprightInItsCamerasTextureAndNowhereElse) {
    Node& stage = Show(ball, {2, 1, 0}, {.tint = Green, .lit = false}).GetNode();
    auto& stageCamera = Scenes::Root().Spawn<Camera>("Stage camera");
    // Looks level along z, one unit below the ball, so the ball belongs in the upper half of the
    // picture.
    stageCamera.GetNode().SetPosition({2, 0, -4});
    stageCamera.ShowOnly(&stage);
    const Material picture{
        .texture = stageCamera.DrawToTexture(64, 64), .blend = Material::Blend::Transparent, .lit = false};
    Show(MeshBuilder().Floor(MeshBuilder::RoundedRectangle({4, 4}, 0.1f)).Build(), {-1, 0, 0}, picture);

    // The picture lies on the floor with its top towards +z. Green there and black at the near end
    // show that it is upright and clear where nothing was drawn.
    EXPECT_EQ(PixelAt({-1, 0, 0.9f}), ToColor32(Green));
    EXPECT_EQ(PixelAt({-1, 0, -0.9f}), Black);
    // The main camera must leave out the subtree shown in the texture, though it stands in full
    // view.
    EXPECT_EQ(PixelAt(stage.Position()), Black);
}

TEST_F(RendererTest, MeshesAndTexturesOutliveTheEngine) {
    // Created outside the scene, so it lives through both runs, and the second engine has to
    // upload it again.
    const auto texture = std::make_shared<Texture>(Bitmap(4, 4, ToColor32(Red)));
    for (int run = 0; run < 2; ++run) {
        Show(ball, Vec3(0), {.texture = texture, .lit = false});
        // The second run starts green: the update of the first run changed the texture itself and
        // not just the copy on the GPU.
        EXPECT_EQ(PixelAt(Vec3(0)), ToColor32(run == 0 ? Red : Green));
        texture->Update(Bitmap(4, 4, ToColor32(Green)), 0, 0);
        EXPECT_EQ(PixelAt(Vec3(0)), ToColor32(Green));
        RestartEngine();
        OpenScene();
    }
}

// New pictures reach the GPU ahead of their first use, as many as the frame's upload budget has time for.
TEST_F(RendererTest, NewPicturesReachTheGpuWithinTheFramesUploadBudget) {
    Global<Renderer>().DrawFrame();
    std::vector<std::shared_ptr<Texture>> pictures;
    for (int i = 0; i < 3; ++i) pictures.push_back(std::make_shared<Texture>(Bitmap(64, 64, ToColor32(Red))));
    const size_t waiting = Texture::WaitingCount();
    // Other pictures may be waiting too, so the count has a lower bound here and is compared with
    // itself below.
    ASSERT_GE(waiting, pictures.size());

    // With no time to spend, the frame must leave the whole queue as it is.
    Assets::SetUploadBudgetMilliseconds(0);
    Global<Renderer>().DrawFrame();
    EXPECT_EQ(Texture::WaitingCount(), waiting);

    Assets::SetUploadBudgetMilliseconds(1000);
    Global<Renderer>().DrawFrame();
    EXPECT_EQ(Texture::WaitingCount(), 0u);
    pictures.push_back(std::make_shared<Texture>(Bitmap(64, 64, ToColor32(Red))));
    // The vector holds the last references, so clearing it destroys the picture that has not been
    // uploaded.
    pictures.clear();
    EXPECT_EQ(Texture::WaitingCount(), 0u) << "a picture that goes stops waiting";
}

TEST_F(RendererTest, EffectsShowAndAOneShotCleansUpAfterItself) {
    auto& line = Scenes::Root().Spawn<LineRenderer>("Line");
    line.points = {{-2, 0, 2}, {0, 0, 2}, {2, 0, 3}};
    line.color = Red;
    const Handle<ParticleSystem> puff = ParticleSystem::PlayOnce(
        Scenes::Root(), {.burst = 5, .speed = {0, 0}, .colors = {Green}, .shape = SpriteShape::Dot}, {1, 0, 0});
    StepFrames(3);
    // The middle of the line's first segment.
    EXPECT_EQ(PixelAt({-1, 0, 2}), ToColor32(Red));
    EXPECT_EQ(PixelAt({1, 0, 0}), ToColor32(Green));
    StepSeconds(1.1f);
    // The handle turns empty once the effect has removed itself.
    EXPECT_FALSE(puff);
}

// Along the row through the red ball's centre, from the centre outwards: how many pixels of a dark line lie between
// the ball and what is behind it. A smoothed picture draws the line from marks, a multisampled one from swollen copies.
TEST_F(RendererTest, EveryQualityOutlinesALitMeshAlikeOverTheBackdropAndOverAnotherMesh) {
    // Twice the usual size, so that the line is several pixels wide and can be counted.
    Screen::Resize(400, 600);
    camera->backdrop = Backdrop{.top = Color::White(), .bottom = Color::White(), .pattern = 0};
    Show(ball, Vec3(0), {.tint = Red}).GetNode().SetLocalScale(3);
    const Vec3 away = camera->GetNode().Forward() * 4.0f;  // further along the same row of the screen
    Show(ball, Vec3(2.4f, 0, 0) + away, {.tint = Green}).GetNode().SetLocalScale(3);
    const auto lineWidth = [&](const Bitmap& shot, int direction) {
        const Vec2 centre = camera->WorldToScreen(Vec3(0));
        const int y = TruncateToInt(Screen::Height() - centre.y);
        // Starts inside the red ball and walks outwards past the red pixels before it counts.
        int x = TruncateToInt(centre.x);
        while (shot.At(x, y).r >= 110 && shot.At(x, y).g < 110) x += direction;
        int dark = 0;
        // A pixel belongs to the line while its brightest channel is below 110; red, green and
        // white each have a channel above that.
        for (; std::max({shot.At(x, y).r, shot.At(x, y).g, shot.At(x, y).b}) < 110; x += direction) ++dark;
        const Color32 beyond = shot.At(x + 2 * direction, y);  // past a pixel that the line's edge may blend
        // To the left lies the white backdrop, told by its blue, and to the right the green ball.
        EXPECT_GT(direction < 0 ? beyond.b : beyond.g, 200) << "the line is followed by what lies behind";
        return dark;
    };
    for (const RenderQuality quality : {RenderQuality::Low, RenderQuality::Medium, RenderQuality::High}) {
        Global<Renderer>().SetQuality(quality);
        // One picture serves both directions, so the two widths come from the same frame.
        const Bitmap shot = Global<Renderer>().Screenshot();
        for (const int direction : {-1, 1}) {  // over the backdrop, and over the green ball
            const int width = lineWidth(shot, direction);
            EXPECT_GE(width, 3) << static_cast<int>(quality) << " " << direction;
            EXPECT_LE(width, 7) << static_cast<int>(quality) << " " << direction;
        }
    }
}

}  // namespace
}  // namespace tandix
