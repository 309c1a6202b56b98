/*
 * Shows the privacy notice and opens the policy page on request. OnCreate looks up its header,
 * details and policy button through Translate, which gets its key from LanguageCode. The dialog
 * goes on a System canvas of its own. The Okay button raises OnOkayButtonPressed and does nothing
 * else here, so the owner has to listen for it and remove the notice.
 */
#include "analytics/privacy/PrivacyPolicyUpdateUI.h"

#include <algorithm>

#include "core/theme/Icon.h"
#include "platform/device/Device.h"
#include "platform/net/Url.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

constexpr std::string_view ProductName = "Tandix";
constexpr std::string_view TranslatedLanguages[] = {"ZH", "FR", "DE", "JA", "KO", "PT", "RU", "ES"};
constexpr const char* DefaultDetails =
    "We've updated our Privacy Policy to clarify how we process your personal information and your rights over your "
    "personal information. By continuing to use {APP_NAME}, you acknowledge that you have been notified of these "
    "updates.";

std::string LanguageCode() {
    // Put in capitals to match the listed codes: "fr" becomes "FR" and is found, while "it"
    // becomes "IT", is not listed and gives "EN".
    const std::string language = text::ToUpper(Device::Info().language);
    return std::ranges::count(TranslatedLanguages, language) > 0 ? language : "EN";
}

std::string Translate(const PrivacyPolicyUpdateConfig::Translations& texts, const char* fallback) {
    auto found = texts.find(LanguageCode());
    // A listed language without a text of its own still gets the English one; the fallback serves
    // only when that is absent too.
    if (found == texts.end()) found = texts.find("EN");
    return found == texts.end() ? fallback : found->second;
}

}  // namespace

void PrivacyPolicyUpdateUI::OnCreate() {
    // Replaced after the lookup, so configured texts can use the placeholder as well as the
    // default.
    const std::string details = text::ReplaceAll(Translate(_config.Details, DefaultDetails), "{APP_NAME}", ProductName);
    const UiList content = {
        Picture(Icon::Shield).Size(220).Bob(),
        Label(details).Plain(),
        Button(Translate(_config.ViewPolicyButton, "View Policy"), Theme::Secondary)
            .Named("viewPolicy")
            .OnTap(this, &PrivacyPolicyUpdateUI::OpenPolicy),
        Button("Okay").Named("okay").OnTap(this, [this] { OnOkayButtonPressed.Raise(); }),
    };
    Canvas* canvas = Canvas::Create(GetNode(), CanvasLayer::System);
    canvas->Add(Stack({Dimmer(), Dialog(Translate(_config.Header, "Privacy Policy Update"), content)}).Fill());
}

// The address comes from a server, so anything but a web page gives way to our own.
void PrivacyPolicyUpdateUI::OpenPolicy() const {
    const std::optional<Url> url = Url::Parse(_config.Url);
    Device::OpenUrl(url && url->IsWeb() ? _config.Url : Settings::GetString("privacyPolicyPage"));
}

}  // namespace tandix
