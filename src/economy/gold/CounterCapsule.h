#pragma once

#include "platform/ui/Builder.h"

namespace tandix {

/// The look that the gold, diamond and life bars share: a dark capsule around `content`, with `icon` over its left end
/// and, when given, `button` over its right end.
Ui CounterCapsule(const Ui& icon, const Ui& content, const Ui& button = {});
/// The green plus of a bar that can be tapped.
Ui PlusBadge();

}  // namespace tandix
