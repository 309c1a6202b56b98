#pragma once

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

namespace tandix {

/// What leaving the level unfinished would cost. Nothing is at stake where a count is 0.
struct Stakes {
    bool treasureQuest = false;
    bool ufo = false;
    int seasonalScore = 0;
    std::string seasonalMatchesName;
    Image seasonalIcon;
    Image seasonalBackground;
    int streak = 0;
    int collectedItems = 0;
    int sagaItems = 0;
    Image sagaItemIcon;

    static Stakes OfThisLevel(bool isChallenge, int earnedMatchScore, int eventItemsCollected);
};

/// Names the losses one at a time, the dearest first. There is always at least one.
class LossWarning : public Widget {
public:
    enum class Occasion { TimeUp, Quit };

    struct Warning {
        std::string text;
        std::vector<Image> icons;
        std::string count;  // beside the icons
        Image background;
    };

    static std::vector<Warning> List(const Stakes& stakes, Occasion occasion);

    LossWarning(const Stakes& stakes, Occasion occasion) : _warnings(List(stakes, occasion)) {}

    /// False, and nothing changes, when all have been shown.
    bool ShowNext();

private:
    std::vector<Warning> _warnings;
    size_t _shownCount = 0;
};

}  // namespace tandix
