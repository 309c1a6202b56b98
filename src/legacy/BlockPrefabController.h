#pragma once

#include <map>
#include <vector>

#include "legacy/bricks/BlockType.h"
#include "platform/runtime/Component.h"

namespace tandix {

struct KitTemplate;

/// The brick kit's catalogue of block templates, and its random draws of bricks, lasers and boosters.
class BlockPrefabController : public Component {
public:
    /// Every kind the catalogue holds; by default all of the kit's.
    std::vector<BlockType> BlockPrefabs;

    /// Null for a kind it does not hold.
    const KitTemplate* GetBlockPrefab(BlockType type) const;
    const KitTemplate* GetRandomBrick() const { return GetBlockPrefab(DrawBrick()); }
    const KitTemplate* GetRandomLaser() const { return GetBlockPrefab(DrawLaser()); }
    const KitTemplate* GetRandomBooster() const { return GetBlockPrefab(DrawBooster()); }

    static BlockType DrawBrick();
    static BlockType DrawLaser();
    static BlockType DrawBooster();

protected:
    void OnStart() override;

private:
    std::map<BlockType, const KitTemplate*> _prefabs;
};

}  // namespace tandix
