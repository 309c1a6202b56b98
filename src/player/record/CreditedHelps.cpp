/*
 * Remembers credited help ids as one newline-separated string in Prefs, oldest first.
 */
#include "player/record/CreditedHelps.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/Text.h"
#include "platform/storage/Prefs.h"

namespace tandix {
namespace {

constexpr const char* CreditedHelpsKey = "CreditedHelpIds";
constexpr std::size_t MostCreditedHelps = 500;

}  // namespace

bool NoteCreditedHelp(const std::string& helpId) {
    if (helpId.empty()) return true;
    std::vector<std::string> ids = text::Split(Prefs::GetString(CreditedHelpsKey), '\n');
    // An empty piece would otherwise take up one of the 500 places.
    std::erase(ids, std::string());
    if (std::ranges::find(ids, helpId) != ids.end()) return false;
    ids.push_back(helpId);
    // New ids go to the end, so the 501st pushes out the first.
    if (ids.size() > MostCreditedHelps) ids.erase(ids.begin(), ids.end() - MostCreditedHelps);
    Prefs::SetString(CreditedHelpsKey, text::Join(ids, "\n"));
    Prefs::Flush();
    return true;
}

}  // namespace tandix
