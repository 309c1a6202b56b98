/*
 * Turns a look into the meshes, texture, collider points and main colour that show it in 3D. A
 * known hand-made model brings its own vertex colours and gets a white texture of one pixel; any
 * other look is painted flat and its silhouette is inflated at two levels of detail. A model whose
 * name is unknown takes that second path too, and so becomes a solid question mark.
 */
#include "economy/catalogue/looks/ItemAsset.h"

#include "economy/catalogue/looks/Inflation.h"
#include "economy/catalogue/looks/ItemModels.h"
#include "economy/catalogue/looks/LookPainter.h"
#include "economy/catalogue/looks/Silhouette.h"

namespace tandix {
namespace {

constexpr int TextureSize = 160;  // emoji have only 128 pixels of detail
constexpr int SwatchSize = 16;

Color AverageColor(const Bitmap& picture) {
    const Color32 average = picture.Resized(1, 1).At(0, 0);
    return ToColor({average.r, average.g, average.b, 255});
}

ItemAsset Assemble(MeshData full, MeshData light, Bitmap texture, const Color& mainColor) {
    // Read off before the move below empties the full mesh.
    std::vector<Vec3> hull = full.ExtremePoints();
    return {
        .mesh = std::make_shared<Mesh>(std::move(full)),
        .lightMesh = std::make_shared<Mesh>(std::move(light)),
        .texture = std::make_shared<Texture>(std::move(texture), TextureOptions{.mipmaps = true, .uploadOnce = true}),
        .hull = std::move(hull),
        .mainColor = mainColor};
}

}  // namespace

ItemAsset ItemAsset::Make(const Look& look, LookPainter& painter) {
    ItemAsset asset = MakeUnnamed(look, painter);
    asset.texture->SetName("Item " + look.main.name);
    return asset;
}

ItemAsset ItemAsset::MakeUnnamed(const Look& look, LookPainter& painter) {
    if (look.main.source == LookPart::Source::Model) {
        auto full = BuildItemModel(look.main.name, FullModelSegments);
        auto light = BuildItemModel(look.main.name, LightModelSegments);
        if (full && light) {
            // The average comes from a small painting, as the white texture says nothing about the
            // colour.
            return Assemble(std::move(*full), std::move(*light), Bitmap(1, 1, {255, 255, 255, 255}),
                            AverageColor(painter.Paint(look, SwatchSize)));
        }
    }

    Bitmap picture = painter.Paint(look, TextureSize);
    // Shape and average are taken from the picture as painted, before FloodColors changes its
    // pixels.
    const Silhouette silhouette(picture);
    const Color mainColor = AverageColor(picture);
    FloodColors(picture);
    return Assemble(Inflate(silhouette, FullDetail), Inflate(silhouette, LightDetail), std::move(picture), mainColor);
}

}  // namespace tandix
