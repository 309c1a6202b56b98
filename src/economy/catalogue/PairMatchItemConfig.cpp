/*
 * Answers tag and icon questions for one catalogue entry. Icons come from the shared ItemLooks by
 * kind, so copies of an entry show the same picture.
 */
#include "economy/catalogue/PairMatchItemConfig.h"

#include <algorithm>

#include "economy/catalogue/ItemLooks.h"
#include "platform/runtime/Global.h"
#include "platform/ui/Image.h"

namespace tandix {

bool PairMatchItemConfig::HasTag(tandix::PairMatchTags tag) const {
    return std::ranges::find(PairMatchTags, tag) != PairMatchTags.end();
}

Image PairMatchItemConfig::Icon() const {
    return Global<ItemLooks>().Icon(PairMatchItemType);
}

Image PairMatchItemConfig::SagaIapIcon() const {
    return Icon();
}

}  // namespace tandix
