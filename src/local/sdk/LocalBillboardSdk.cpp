/*
 * Paints house ads as posters and shows the current one on every living placement. Adding a
 * placement, refreshing or initialising schedules a fill for the next frame, and nothing is filled
 * before Initialize. Each Show puts the poster on the placement's quad, raises the loaded events
 * and starts a task that reports visibility, then viewability and revenue. Placements belong to
 * their nodes, so the SDK and the tasks hold them by handle and check that they still exist.
 */
#include "local/sdk/LocalBillboardSdk.h"

#include "local/sdk/HouseAds.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/Fonts.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Screen.h"

namespace tandix {
namespace {

constexpr float ViewableAfterSeconds = 1;
constexpr double RevenuePerImpression = 0.0005;

TexturePtr PaintPoster(const HouseAd& ad) {
    constexpr int Width = 288;
    constexpr int Height = 192;
    constexpr int HeroSize = 170;
    constexpr int LetterSize = 72;

    Bitmap poster(Width, Height);
    for (int y = 0; y < Height; ++y) {
        // Runs from the light hue at the top, where the fraction is 0, almost to the dark one: the
        // last row, 191 of 192, has a fraction of about 0.995.
        const Color row = Lerp(ad.hue.light, ad.hue.dark, static_cast<float>(y) / Height);
        poster.Blit(Bitmap(Width, 1, ToColor32(row)), 0, y);
    }
    const auto hero = Bitmap::LoadSvg((Application::AssetFolder() / ad.hero).string(), HeroSize, HeroSize);
    // A hero that fails to load is left out, and the poster still gets its gradient and letters. A
    // hero 170 high is centred at (192 - 170) / 2 = 11.
    if (hero) poster.Blend(*hero, 6, (Height - hero->Height()) / 2);
    int x = HeroSize + 6;
    for (const char* character : {"A", "D"}) {
        const Bitmap letter = Global<Fonts>().Glyph(character, LetterSize);
        poster.Blend(letter, x, (Height - letter.Height()) / 2);
        x += letter.Width();
    }
    auto texture = std::make_shared<Texture>(std::move(poster), TextureOptions{.mipmaps = true});
    texture->SetName("Billboard poster");
    return texture;
}

}  // namespace

class LocalBillboardSdk::Placement : public BillboardPlacement {
public:
    Placement(LocalBillboardSdk& sdk, std::string id, Vec2 size) : _sdk(sdk), _id(std::move(id)), _size(size) {}

    void Show(const TexturePtr& poster) {
        // The quad is made on the first Show and reused; later calls only swap its texture.
        if (!_screen) {
            const Material paper{.lit = false, .outline = 0, .castsShadow = false};
            _screen = GetNode().Add<MeshRenderer>(MeshBuilder().Quad(_size).Build(), paper);
        }
        _screen->material.texture = poster;
        // Each poster is counted afresh. Without the stop, the task of the previous poster would
        // go on and report an impression of its own.
        _impression.Stop();
        _impression = _sdk.Run(CountImpression(this));
        OnContentLoaded.Raise();
        _sdk.OnPlacementLoaded.Raise(_id);
    }

private:
    // The SDK runs it, since the placement's node may be inactive for a long while.
    static Task CountImpression(Handle<Placement> placement) {
        // The wait also ends when the placement is gone, or the task would wait for it forever.
        // The handle must be checked again after every suspension, since the node can be destroyed
        // in between.
        co_await Until([placement] { return !placement || placement->IsOnScreen(); });
        if (!placement) co_return;
        placement->_sdk.OnPlacementVisible.Raise(placement->_id);
        co_await Seconds(ViewableAfterSeconds);
        if (!placement) co_return;
        placement->_sdk.OnPlacementViewable.Raise(placement->_id);
        placement->_sdk.OnImpression.Raise({placement->_id, "USD", RevenuePerImpression});
    }

    bool IsOnScreen() const {
        if (!_sdk._camera || !GetNode().IsActiveInHierarchy()) return false;
        const Vec2 pixel = _sdk._camera->WorldToScreen(GetNode().Position());
        // Only the placement's centre is tested. The upper bounds are exclusive: on a screen 1080
        // wide, x may be 0 up to just below 1080.
        return pixel.x >= 0 && pixel.y >= 0 && pixel.x < Screen::Width() && pixel.y < Screen::Height();
    }

    LocalBillboardSdk& _sdk;
    std::string _id;
    Vec2 _size;
    Handle<MeshRenderer> _screen;
    TaskHandle _impression;
};

void LocalBillboardSdk::Initialize() {
    if (!std::exchange(_isInitialized, true)) ScheduleFill();
}

void LocalBillboardSdk::SetMainCamera(Camera& camera) {
    _camera = camera;
}

BillboardPlacement& LocalBillboardSdk::AddPlacement(Node& node, Vec2 size) {
    // Numbers start at 1 and are never reused, so ids stay distinct even after placements have
    // gone.
    auto& placement = node.Add<Placement>(*this, "billboard-" + std::to_string(++_placementsMade), size);
    _placements.emplace_back(placement);
    ScheduleFill();
    return placement;
}

void LocalBillboardSdk::RefreshStaticAds() {
    ++_houseAd;
    ScheduleFill();
}

void LocalBillboardSdk::ScheduleFill() {
    // Calls made while a fill is pending share it: two placements added in one frame cause a
    // single fill. Those made before Initialize need no memory of their own, as Initialize
    // schedules a fill for all placements.
    if (_isInitialized && !_fill.IsRunning()) _fill = AfterFrames(1, [this] { Fill(); });
}

void LocalBillboardSdk::Fill() {
    const HouseAd& ad = HouseAdNumber(_houseAd);
    // Posters are cached by the ad's address, so each is painted once, when first needed. The map
    // keeps this reference valid even if other posters are added.
    TexturePtr& poster = _posters[&ad];
    if (!poster) poster = PaintPoster(ad);

    std::erase_if(_placements, [](const Handle<Placement>& placement) { return !placement; });
    // The loop runs over a copy, because the events raised here may lead a listener to call
    // AddPlacement, which can reallocate the member vector.
    for (Placement* placement : std::vector(_placements)) {
        if (Device::IsOnline()) {
            placement->Show(poster);
        } else {
            placement->OnContentFailed.Raise();
        }
    }
}

}  // namespace tandix
