#pragma once

#include <map>
#include <memory>
#include <vector>

#include "economy/catalogue/looks/ItemAsset.h"
#include "platform/runtime/Object.h"
#include "player/network/wire/CatalogueEnums.h"

namespace tandix {

/// Makes the 3D assets and the icons of item kinds when they are first needed. Reach it with `Global<ItemLooks>()`.
class ItemLooks {
public:
    ItemLooks();
    ~ItemLooks();

    /// Call with a level's kinds (repeats are fine) before spawning them: makes their assets on several threads, and
    /// lets go of those of all other kinds.
    void Prepare(const std::vector<PairMatchItemTypes>& types);
    /// Made on the spot when it was not prepared. Null for a kind that the catalogue lacks.
    ItemAssetPtr Asset(PairMatchItemTypes type);
    /// A square picture on a clear ground. Null for a kind that the catalogue lacks.
    TexturePtr Icon(PairMatchItemTypes type);

    size_t AssetCount() const { return _assets.size(); }
    /// Lets go of the assets and icons that only this holds; the engine asks when it unloads unused assets.
    void ReleaseUnused();

private:
    LookPainter& Painter();

    std::map<PairMatchItemTypes, ItemAssetPtr> _assets;
    std::map<PairMatchItemTypes, std::weak_ptr<Texture>> _icons;
    std::unique_ptr<LookPainter> _painter;
    Object _owner;  // of the subscription to the engine's unloading
};

}  // namespace tandix
