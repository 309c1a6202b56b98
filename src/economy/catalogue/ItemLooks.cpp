/*
 * Paints the assets and icons of item kinds from their catalogue looks and shares them while they
 * are in use. Assets are held here until Prepare or ReleaseUnused drops them, whereas icons are
 * only remembered weakly and live as long as their users keep them.
 */
#include "economy/catalogue/ItemLooks.h"

#include "economy/catalogue/ItemCatalogue.h"
#include "economy/catalogue/looks/Drawing.h"
#include "economy/catalogue/looks/LookPainter.h"
#include "platform/runtime/Assets.h"

namespace tandix {
namespace {

constexpr int IconSize = 256;

}  // namespace

ItemLooks::ItemLooks() {
    Assets::OnUnloadUnused().Add(&_owner, [this] { ReleaseUnused(); });
}

// Defined here because destroying the unique_ptr needs the complete LookPainter.
ItemLooks::~ItemLooks() = default;

void ItemLooks::ReleaseUnused() {
    // A count of 1 means that the map is the only holder. Icons that have expired leave just an
    // empty entry to clear away.
    std::erase_if(_assets, [](const auto& entry) { return entry.second.use_count() == 1; });
    std::erase_if(_icons, [](const auto& entry) { return entry.second.expired(); });
}

void ItemLooks::Prepare(const std::vector<PairMatchItemTypes>& types) {
    std::map<PairMatchItemTypes, ItemAssetPtr> wanted;
    std::vector<std::pair<const Look*, ItemAssetPtr*>> toMake;
    for (const PairMatchItemTypes type : types) {
        const PairMatchItemConfig* config = ItemCatalogue::Shipped().Find(type);
        // Skipping repeats matters: a kind listed twice would otherwise be made twice, with two
        // tasks writing to the same slot.
        if (!config || wanted.contains(type)) continue;
        // Takes over an asset that already exists. The slot's address survives the move of the map
        // below, so the tasks can fill it afterwards.
        ItemAssetPtr& asset = wanted[type] = _assets[type];
        if (!asset) toMake.emplace_back(&config->ItemLook, &asset);
    }
    _assets = std::move(wanted);  // before painting, so that two levels are never in memory at once

    LookPainter::InParallel(toMake.size(), [&toMake](size_t index, LookPainter& painter) {
        const auto& [look, asset] = toMake[index];
        *asset = std::make_shared<ItemAsset>(ItemAsset::Make(*look, painter));
    });
}

ItemAssetPtr ItemLooks::Asset(PairMatchItemTypes type) {
    const PairMatchItemConfig* config = ItemCatalogue::Shipped().Find(type);
    if (!config) return nullptr;
    ItemAssetPtr& asset = _assets[type];
    if (!asset) asset = std::make_shared<ItemAsset>(ItemAsset::Make(config->ItemLook, Painter()));
    return asset;
}

TexturePtr ItemLooks::Icon(PairMatchItemTypes type) {
    const PairMatchItemConfig* config = ItemCatalogue::Shipped().Find(type);
    if (!config) return nullptr;
    // Painted again once its last user has let go, so a caller must hold on to the pointer.
    TexturePtr icon = _icons[type].lock();
    if (!icon) {
        icon = std::make_shared<Texture>(Painter().Paint(config->ItemLook, IconSize),
                                         TextureOptions{.mipmaps = true, .premultiply = true});
        icon->SetName("Icon " + ToString(type));
        _icons[type] = icon;
    }
    return icon;
}

LookPainter& ItemLooks::Painter() {
    if (!_painter) _painter = std::make_unique<LookPainter>(DrawingBook::Shipped());
    return *_painter;
}

}  // namespace tandix
