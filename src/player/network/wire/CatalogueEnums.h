/*
 * Fixes the numbers behind the item catalogue: kinds, packs, event themes, categories and tags.
 * Most members take their number from their position, so the order of the lists is part of the
 * data format. Each enumeration has a 32-bit base type and a ToString overload for turning a value
 * into text.
 */
#pragma once

#include <cstdint>
#include <string>

namespace tandix {

// The numbers of all these enumerations are part of saved and remote data.

// The members are in PairMatchItemTypes.h.
enum class PairMatchItemTypes : std::int32_t;
// The enumeration above is only declared, with its size fixed, so this header can be used without
// the long member list. Nothing here ties this count to that list, so the two have to be changed
// together.
inline constexpr int PairMatchItemTypeCount = 3246;

// clang-format off

// Every player starts with Default; None marks a kind in no pack. PackN has the value N + 1.
enum class PairMatchPacks : std::int32_t {
    // Only None is given a number; the rest count up from it, so Default is 1 and Pack1 is 2. A
    // name inserted in the middle would shift every later pack and change what stored values mean.
    None = 0, Default, Pack1, Pack2, Pack3, Pack4, Pack5, Pack6, Pack7, Pack8, Pack9, Pack10, Pack11, Pack12, Pack13,
    Pack14, Pack15, Pack16, Pack17, Pack18, Pack19, Pack20, Pack21, Pack22, Pack23, Pack24, Pack25, Pack26, Pack27,
    Pack28, Pack29, Pack30, Pack31, Pack32, Pack33, Pack34, Pack35, Pack36, Pack37, Pack38, Pack39, Pack40, Pack41,
    Pack42, Pack43, Pack44, Pack45, Pack46, Pack47, Pack48, Pack49, Pack50, Pack51, Pack52, Pack53, Pack54, Pack55,
    Pack56, Pack57, Pack58, Pack59, Pack60, Pack61, Pack62, Pack63, Pack64, Pack65, Pack66, Pack67, Pack68, Pack69,
    Pack70, Pack71, Pack72, Pack73, Pack74, Pack75, Pack76, Pack77, Pack78, Pack79, Pack80, Pack81, Pack82, Pack83,
    Pack84, Pack85, Pack86, Pack87, Pack88, Pack89, Pack90, Pack91, Pack92, Pack93, Pack94, Pack95, Pack96, Pack97,
    Pack98, Pack99, Pack100, Pack101, Pack102, Pack103, Pack104, Pack105, Pack106, Pack107, Pack108, Pack109, Pack110,
    Pack111, Pack112, Pack113, Pack114, Pack115, Pack116, Pack117, Pack118, Pack119, Pack120, Pack121, Pack122, Pack123,
    Pack124, Pack125, Pack126, Pack127, Pack128, Pack129, Pack130, Pack131, Pack132, Pack133, Pack134, Pack135, Pack136,
    Pack137, Pack138, Pack139, Pack140, Pack141, Pack142, Pack143, Pack144, Pack145, Pack146, Pack147, Pack148, Pack149,
    Pack150, Pack151, Pack152, Pack153, Pack154, Pack155, Pack156, Pack157, Pack158, Pack159, Pack160, Pack161, Pack162,
    Pack163, Pack164, Pack165, Pack166, Pack167, Pack168, Pack169, Pack170, Pack171, Pack172, Pack173, Pack174, Pack175,
    Pack176, Pack177, Pack178, Pack179, Pack180, Pack181, Pack182, Pack183, Pack184, Pack185, Pack186, Pack187, Pack188,
    Pack189, Pack190, Pack191, Pack192, Pack193, Pack194, Pack195, Pack196, Pack197, Pack198, Pack199, Pack200, Pack201,
    Pack202, Pack203, Pack204, Pack205, Pack206, Pack207, Pack208, Pack209, Pack210, Pack211, Pack212, Pack213, Pack214,
    Pack215, Pack216, Pack217, Pack218, Pack219, Pack220, Pack221, Pack222, Pack223, Pack224, Pack225, Pack226, Pack227,
    Pack228, Pack229, Pack230, Pack231, Pack232, Pack233, Pack234, Pack235, Pack236, Pack237, Pack238, Pack239, Pack240,
    Pack241, Pack242, Pack243, Pack244, Pack245, Pack246, Pack247, Pack248, Pack249, Pack250, Pack251, Pack252, Pack253,
    Pack254, Pack255, Pack256, Pack257, Pack258, Pack259, Pack260, Pack261, Pack262, Pack263, Pack264, Pack265, Pack266,
    Pack267, Pack268, Pack269, Pack270, Pack271, Pack272, Pack273, Pack274, Pack275, Pack276, Pack277, Pack278, Pack279,
    Pack280, Pack281, Pack282, Pack283, Pack284, Pack285, Pack286, Pack287, Pack288, Pack289, Pack290, Pack291, Pack292,
    Pack293, Pack294, Pack295, Pack296, Pack297, Pack298, Pack299, Pack300, Pack301, Pack302, Pack303, Pack304, Pack305,
    Pack306, Pack307, Pack308, Pack309, Pack310, Pack311, Pack312, Pack313, Pack314, Pack315, Pack316, Pack317, Pack318,
    Pack319, Pack320, Pack321, Pack322, Pack323, Pack324, Pack325, Pack326, Pack327, Pack328, Pack329, Pack330, Pack331,
    // The last pack has the value 336. A new pack belongs after it, where it takes 337 and moves
    // nothing.
    Pack332, Pack333, Pack334, Pack335,
};

// The seasonal theme of an event kind.
enum class PairMatchItemEventType : std::int32_t {
    // The order follows neither the calendar nor any grouping: ColorWhite is 18, Summer23 is 19
    // and ColorBlue is 20. A range test therefore cannot pick out the colours, and new themes go
    // at the end.
    None = 0, Winter, Lunar, Easter, Mother, Father, Independence, Summer, Halloween, Thanksgiving, Winter22, NewYear23,
    Feb23, StPat23, Easter23, Mother23, Father23, July4th23, ColorWhite, Summer23, ColorBlue, ColorYellow, ColorPurple,
    Halloween23, Thanksgiving23, Winter23, NewYear24, ColorPink, NewYear25, Valentine25,
};

// In a level design, Random draws from the player's own kinds and None keeps the level asset's category.
enum class PairMatchCategories : std::int32_t {
    // Zero is Random, so a value left zeroed means a random draw and not None. The count runs to
    // Car at 11, then jumps to Uncategorized at 250 and None at 251. New categories fit after Car
    // without moving those two.
    Random = 0, Animals, School, Home, Food, Toys, Music, Letters, RPG, Nature, Hat, Car, Uncategorized = 250, None,
};

// Colours, then themes. Gadsme marks the billboard advert.
enum class PairMatchTags : std::int32_t {
    // Purple is 11, then the count jumps to Rainbow at 100, so a colour test on small numbers
    // misses Rainbow. Themes start with Accessories at 101. Zero is Red, so an unset tag has to be
    // stored as None explicitly.
    Red = 0, Blue, Green, Yellow, White, Black, Brown, Grey, Pink, Tan, Orange, Purple, Rainbow = 100, Accessories,
    Animals, Art, Baby, Bird, Building, Camping, Cleaning, Clothes, Cooking, Decoration, Drink, Fantasy, Fish, Food,
    // The member nothing has the value 128 and is a different tag from None, which is 999.
    Furniture, Games, Garden, Grooming, Hat, Health, Historic, Holiday, Humans, Lighting, Money, Music, nothing,
    NumbersLetters, Office, Pets, Plant, Sailing, School, Shoes, Signs, Space, Sports, Sweet, Tech, Tools, Town, Toy,
    // Winter is 146, so new themes can follow it without reaching Gadsme at 998. Some names also
    // occur in PairMatchCategories with other numbers, as Food does with 115 here and 4 there, so
    // the two must not be cast into each other.
    Vehicle, Weapons, Winter, Gadsme = 998, None,
};

// clang-format on

// The member's name, or its number for a value that is no member.
std::string ToString(PairMatchItemTypes type);
// The overload is chosen by the enumeration's type, and a plain int has to be cast first. Names
// such as None occur in several enumerations, so the text alone does not tell which one it came
// from.
std::string ToString(PairMatchPacks pack);
std::string ToString(PairMatchItemEventType eventType);
std::string ToString(PairMatchCategories category);
std::string ToString(PairMatchTags tag);

}  // namespace tandix
