/*
 * Holds the skin catalogue as a compact table and expands it into full records on request. Each
 * call builds a fresh vector, so callers keep their own copy. A skin's number, place, pictures,
 * model name and diamond amount follow from its row, and fields the table does not cover keep the
 * defaults of SkinConfig.
 */
#include "economy/skins/SkinConfig.h"

#include "platform/runtime/Text.h"

namespace tandix {
namespace {

using enum SkinRarityTypes;

struct Row {
    SkinRarityTypes rarity;
    const char* name;
    std::uint32_t color;
};

// Skin1 onwards. Players' records hold these numbers: add at the end.
constexpr Row Rows[] = {
    {Common, "Trusty", 0x9FB4CF},    {Common, "Mallet", 0xD9924A},     {Common, "Squeaky", 0xF0404C},
    {Common, "Pencil", 0xFFC21F},    {Common, "Brick", 0x2F8FF0},      {Common, "Caveman", 0x9A9AA8},
    {Rare, "Candy", 0xFF6FB5},       {Rare, "Donut", 0xFF8AC8},        {Rare, "Cactus", 0x45BC4B},
    {Rare, "Toadstool", 0xEC2F3F},   {Rare, "Fishy", 0xFF8C14},        {Rare, "Drummer", 0x8343EC},
    {Legendary, "Royal", 0xFFC21F},  {Legendary, "Frost", 0x7FDFFF},   {Legendary, "Magma", 0xFF5A1F},
    {Legendary, "Rocket", 0xF2F5FF}, {Legendary, "Thunder", 0x4A55C8}, {Legendary, "Galaxy", 0x9B4DFF},
};

// Multiplied by the rarity's number: 50 for Common (1), 100 for Rare (2), 150 for Legendary (3).
constexpr int DiamondsPerRarity = 50;

}  // namespace

std::vector<SkinConfig> AuthoredSkins() {
    std::vector<SkinConfig> skins;
    for (const Row& row : Rows) {
        // Read before the push, so the first row gets 1. Royal, the thirteenth row, becomes Skin13
        // with pictures/skins/royal.png and royal_silhouette.png.
        const int number = static_cast<int>(skins.size()) + 1;
        const std::string picture = "pictures/skins/" + text::ToLower(row.name);
        skins.push_back({.SkinRarityType = row.rarity,
                         .SkinType = static_cast<SkinTypes>(number),
                         .SkinSilhouetteSprite = picture + "_silhouette.png",
                         .SkinPreviewSprite = picture + ".png",
                         .SkinPrefabName = row.name,
                         .SkinName = row.name,
                         .SkinOrder = number,
                         .RequiredDiamondAmount = DiamondsPerRarity * static_cast<int>(row.rarity),
                         .SkinColor = Color::Hex(row.color)});
    }
    return skins;
}

std::vector<SkinRarityConfig> AuthoredSkinRarities() {
    return {{Common, 1000}, {Rare, 3500}, {Legendary, 9000}};
}

std::string ToString(SkinTypes type) {
    return type == SkinTypes::None ? "None" : "Skin" + std::to_string(static_cast<int>(type));
}

// A value other than the two tested reads as Common.
std::string_view ToString(SkinRarityTypes type) {
    return type == Legendary ? "Legendary" : type == Rare ? "Rare" : "Common";
}

}  // namespace tandix
