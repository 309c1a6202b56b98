#include "guild/GuildTexts.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "player/network/NetworkController.h"
#include "ui/widgets/InformationTextController.h"

namespace tandix::GuildTexts {
namespace {

bool IsAllowedCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
}

}  // namespace

bool IsAllowed(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, IsAllowedCharacter);
}

std::string Filtered(std::string_view text) {
    std::string kept(text);
    // A keystroke can bring several bytes (a pasted word, a character outside ASCII): drop until it passes.
    while (!kept.empty() && !IsAllowed(kept)) kept.pop_back();
    return kept;
}

const char* NameFault(std::string_view name) {
    if (name.size() < MinNameLength) return NameTooShort;
    if (!IsAllowed(name)) return NotSupported;
    return nullptr;
}

std::string WarningText() {
    return Controllers().NetworkController->IsNetworkConnected() ? "Server Error!\nTry Again Later" : "No Connection";
}

void Toast(std::string_view text) {
    Controllers().InformationTextController->ShowInfoText(text, -80, 30);
}

bool StepMinLevel(int& minLevel, int direction) {
    const int candidate = std::max(0, minLevel + (direction < 0 ? -MinLevelStep : MinLevelStep));
    if (direction > 0 && UserLevel() < candidate) {
        Toast(fmt::format("You have to reach level\n{} to increase required\nlevel limit.", candidate));
        return false;
    }
    minLevel = candidate;
    return true;
}

}  // namespace tandix::GuildTexts
