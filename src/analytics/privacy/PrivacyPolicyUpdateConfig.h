#pragma once

#include <map>
#include <string>

#include "platform/json/Json.h"

namespace tandix {

/// The publisher's remote setting "privacyPolicy".
struct PrivacyPolicyUpdateConfig {
    using Translations = std::map<std::string, std::string>;  // by language code: "EN", "FR"...

    bool Enable = false;
    std::string Id;  // of the policy's version; each is dismissed separately
    Translations Header;
    Translations Details;  // may name the game as {APP_NAME}
    Translations ViewPolicyButton;
    std::string Url;
    std::string Date;  // "yyyy-MM-dd", from which the notice applies

    void Fields(json::Fields& f) {
        f("Enable", Enable)("Id", Id)("Header", Header)("Details", Details)("ViewPolicyButton", ViewPolicyButton);
        f("Url", Url)("Date", Date);
    }
};

}  // namespace tandix
