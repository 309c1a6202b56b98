/*
 * Renders skins on a real engine and saves a cut-out preview and a single-colour silhouette of
 * each. One binder and one camera serve all skins: a skin is bound, the engine steps, and the
 * camera is shot on a black and on a white ground to recover transparency. The engine is created
 * first, since the scenes and the renderer are used through it.
 */
#include "art/SkinPictures.h"

#include <algorithm>

#include "economy/skins/SkinBinder.h"
#include "economy/skins/SkinConfig.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Scenes.h"

namespace tandix {
namespace {

constexpr int RenderSize = 768;
constexpr int PictureSize = 256;
constexpr Color32 SilhouetteColor{0x17, 0x0A, 0x4A};

Bitmap Shoot(Camera& camera, Color ground) {
    camera.backdrop = Backdrop{.top = ground, .bottom = ground, .pattern = 0};
    return Global<Renderer>().Screenshot();
}

// A screenshot has no alpha: it follows from how much of a white ground shows through.
Bitmap CutOut(Camera& camera) {
    Bitmap picture = Shoot(camera, Color::Black());
    const Bitmap onWhite = Shoot(camera, Color::White());
    for (std::size_t i = 0; i < picture.Pixels().size(); ++i) {
        Color32& pixel = picture.Pixels()[i];
        // A covered pixel looks the same on both grounds, giving 255; bare ground differs by 255,
        // giving 0. Green of 50 on black and 178 on white gives 127. The max keeps a slightly
        // darker white shot from wrapping round in the cast.
        pixel.a = static_cast<std::uint8_t>(255 - std::max(onWhite.Pixels()[i].g - pixel.g, 0));
    }
    // Colours shot on black are already darkened by their alpha, which has to be divided out
    // before saving.
    picture.Unpremultiply();
    return picture.Resized(PictureSize, PictureSize);
}

Bitmap Silhouette(Bitmap picture) {
    for (Color32& pixel : picture.Pixels()) pixel = {SilhouetteColor.r, SilhouetteColor.g, SilhouetteColor.b, pixel.a};
    return picture;
}

}  // namespace

bool WriteSkinPictures(const std::filesystem::path& assets) {
    Engine engine({.dataFolder = std::filesystem::temp_directory_path() / "tandix-art",
                   .width = RenderSize,
                   .height = RenderSize});
    auto& binder = Scenes::PersistentRoot().Spawn<SkinBinder>(
        "Skin", SkinBinder::Placement{.position = {-0.08f, -0.02f, 0}, .rotation = {-10, 20, -30}});
    auto& camera = Scenes::PersistentRoot().Spawn<Camera>("Camera");
    camera.ShowOnly(&binder.GetNode());
    camera.fieldOfView = 17;
    camera.GetNode().SetLocalPosition({0, 0, -4});

    const std::vector<SkinConfig> skins = AuthoredSkins();
    // Stops at the first picture that cannot be saved, leaving the later skins unwritten.
    return std::ranges::all_of(skins, [&](const SkinConfig& skin) {
        binder.BindSkin(skin);
        engine.Step(0);
        const Bitmap preview = CutOut(camera);
        return preview.SavePng(assets / skin.SkinPreviewSprite.name) &&
               Silhouette(preview).SavePng(assets / skin.SkinSilhouetteSprite.name);
    });
}

}  // namespace tandix
