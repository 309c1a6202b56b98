#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "drive/Driver.h"

namespace tandix {

class Canvas;

/// Where a screen is shown. Each `open` starts from a fresh copy of that scene with no popup.
enum class Stage { Menu, Level };

/// Screens with sample data, for `screens` and `open`. Each feature defines one constant in tools/drive/screens/.
struct Screens {
    struct Entry {
        std::string name;
        Stage stage;
        void (*open)(Driver& driver);  // may run frames and commands to get there
    };

    Screens(std::initializer_list<Entry> entries);
    static std::map<std::string, Entry>& All();
};

/// After a sample screen, puts the player's own record back as it was before the first `open`: the key-value store
/// (which holds the record), the record in memory and the backend's copy of the player. With `reopenMenu` the menu
/// is then opened afresh, so that nothing on screen is left of the sample. Does nothing when no sample is showing.
void LeaveSample(Driver& driver, bool reopenMenu = true);

/// A new canvas whose ground hides the scene, for a view that is shown by itself.
Canvas& CanvasOnGround(int layer);

/// The leaderboard page asks a player who never chose a name for one at the first visit of a run; its samples show
/// the page, and the prompt is a sample of its own.
void SkipLeaderboardNamePrompt();

}  // namespace tandix
