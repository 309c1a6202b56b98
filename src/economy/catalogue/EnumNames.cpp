/*
 * Turns the catalogue's enum values into names and back. Events, categories and tags use tables of
 * runs, where a name's place plus the run's first value gives the number, so both directions read
 * the same data. Numbered packs are worked out by arithmetic instead. Item kinds take their name
 * from the shipped catalogue, which is itself read with the parsers below.
 */
#include "economy/catalogue/EnumNames.h"

#include <algorithm>
#include <span>

#include "economy/catalogue/ItemCatalogue.h"
#include "platform/runtime/Text.h"

namespace tandix {
namespace {

// A name's place is its value, so Winter22 is 10. Adding or removing a name in the middle would
// shift all later ones away from their enum members.
constexpr std::string_view EventNames[] = {"None",      "Winter",       "Lunar",       "Easter",      "Mother",
                                           "Father",    "Independence", "Summer",      "Halloween",   "Thanksgiving",
                                           "Winter22",  "NewYear23",    "Feb23",       "StPat23",     "Easter23",
                                           "Mother23",  "Father23",     "July4th23",   "ColorWhite",  "Summer23",
                                           "ColorBlue", "ColorYellow",  "ColorPurple", "Halloween23", "Thanksgiving23",
                                           "Winter23",  "NewYear24",    "ColorPink",   "NewYear25",   "Valentine25"};
constexpr std::string_view CategoryNames[] = {"Random", "Animals", "School", "Home",   "Food", "Toys",
                                              "Music",  "Letters", "RPG",    "Nature", "Hat",  "Car"};
constexpr std::string_view SpecialCategoryNames[] = {"Uncategorized", "None"};
constexpr std::string_view ColorTagNames[] = {"Red",   "Blue", "Green", "Yellow", "White",  "Black",
                                              "Brown", "Grey", "Pink",  "Tan",    "Orange", "Purple"};
constexpr std::string_view ThemeTagNames[] = {
    "Rainbow",   "Accessories", "Animals", "Art",        "Baby",    "Bird",           "Building", "Camping",
    "Cleaning",  "Clothes",     "Cooking", "Decoration", "Drink",   "Fantasy",        "Fish",     "Food",
    "Furniture", "Games",       "Garden",  "Grooming",   "Hat",     "Health",         "Historic", "Holiday",
    "Humans",    "Lighting",    "Money",   "Music",      "nothing", "NumbersLetters", "Office",   "Pets",
    "Plant",     "Sailing",     "School",  "Shoes",      "Signs",   "Space",          "Sports",   "Sweet",
    "Tech",      "Tools",       "Town",    "Toy",        "Vehicle", "Weapons",        "Winter"};
constexpr std::string_view SpecialTagNames[] = {"Gadsme", "None"};
constexpr std::string_view SpecialPackNames[] = {"None", "Default"};
constexpr std::string_view PackPrefix = "Pack";

/// Members with consecutive values.
struct NameRun {
    int first;
    std::span<const std::string_view> names;
};

constexpr NameRun Events[] = {{0, EventNames}};
constexpr NameRun Categories[] = {{0, CategoryNames}, {250, SpecialCategoryNames}};
// Tag values have gaps: Purple is 11, Rainbow 100, Winter 146, Gadsme 998 and None 999. A run that
// grows must stay below the first value of the next, since the lookup stops at the first run that
// fits.
constexpr NameRun Tags[] = {{0, ColorTagNames}, {100, ThemeTagNames}, {998, SpecialTagNames}};
constexpr NameRun SpecialPacks[] = {{0, SpecialPackNames}};

// Tag 105 falls in the run that starts at 100, at place 5, and gives Bird. A value outside the
// runs, such as 50, comes back as digits, which MemberNamed does not read back.
template <class Enum>
std::string NameOf(Enum member, std::span<const NameRun> runs) {
    const int value = static_cast<int>(member);
    for (const auto& [first, names] : runs) {
        if (value >= first && value < first + std::ssize(names)) return std::string(names[value - first]);
    }
    return std::to_string(value);
}

// Compares whole names, case included, and adds the place to the run's first value: Yellow at
// place 3 of the first tag run gives 3.
template <class Enum>
std::optional<Enum> MemberNamed(std::string_view name, std::span<const NameRun> runs) {
    for (const auto& [first, names] : runs) {
        const auto found = std::ranges::find(names, name);
        if (found != names.end()) return static_cast<Enum>(first + (found - names.begin()));
    }
    return std::nullopt;
}

}  // namespace

// May load the whole catalogue on first use, so it must not be called while that catalogue is
// being built: Shipped() would enter its own initialisation again.
std::string ToString(PairMatchItemTypes type) {
    const PairMatchItemConfig* entry = ItemCatalogue::Shipped().Find(type);
    return entry ? entry->PairMatchItemPrefabName : std::to_string(static_cast<int>(type));
}

std::string ToString(PairMatchPacks pack) {
    // None is 0 and Default is 1, so a numbered pack's value is one above its number: Pack1 is 2
    // and Pack335 is 336.
    if (pack < PairMatchPacks::Pack1 || pack > PairMatchPacks::Pack335) return NameOf(pack, SpecialPacks);
    return std::string(PackPrefix) + std::to_string(static_cast<int>(pack) - 1);
}

std::string ToString(PairMatchItemEventType eventType) {
    return NameOf(eventType, Events);
}

std::string ToString(PairMatchCategories category) {
    return NameOf(category, Categories);
}

std::string ToString(PairMatchTags tag) {
    return NameOf(tag, Tags);
}

std::optional<PairMatchPacks> ParsePack(std::string_view name) {
    if (!name.starts_with(PackPrefix)) return MemberNamed<PairMatchPacks>(name, SpecialPacks);
    // Text that is not a number becomes 0, which the range check then rejects.
    const int number = text::ParseInt(name.substr(PackPrefix.size())).value_or(0);
    // The bound is the value 336, not the number 335, hence the >=: 335 still passes and becomes
    // 336.
    if (number < 1 || number >= static_cast<int>(PairMatchPacks::Pack335)) return std::nullopt;
    return PairMatchPacks{number + 1};
}

std::optional<PairMatchItemEventType> ParseEventType(std::string_view name) {
    return MemberNamed<PairMatchItemEventType>(name, Events);
}

std::optional<PairMatchCategories> ParseCategory(std::string_view name) {
    return MemberNamed<PairMatchCategories>(name, Categories);
}

std::optional<PairMatchTags> ParseTag(std::string_view name) {
    return MemberNamed<PairMatchTags>(name, Tags);
}

}  // namespace tandix
