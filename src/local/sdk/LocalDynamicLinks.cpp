/*
 * Creates short links through the backend and resolves those the application receives.
 * CreateShortLink posts the long link and reports a url or an error; LongLink builds its result
 * without any request. Incoming links pass through OnLink, which ignores foreign ones, asks the
 * backend for the target and delivers it. The host and the short link domain are read from the
 * settings at each use.
 */
#include "local/sdk/LocalDynamicLinks.h"

#include "platform/json/Json.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "platform/runtime/Application.h"
#include "platform/storage/Settings.h"

namespace tandix {
namespace {

constexpr std::string_view ShortenPath = "/dynamicLinks/shorten";
constexpr std::string_view ResolvePath = "/dynamicLinks/resolve";

struct ShortenAnswer {
    std::string shortLink;
    std::string error;

    void Fields(json::Fields& f) { f("shortLink", shortLink)("error", error); }
};

struct ResolveAnswer {
    std::string link;

    void Fields(json::Fields& f) { f("link", link); }
};

std::string ServiceUrl(std::string_view path) {
    // Joined without a separator: the paths bring their own leading slash.
    return Settings::GetString("backendHost") + std::string(path);
}

}  // namespace

LocalDynamicLinks::LocalDynamicLinks() {
    Application::OnLink().Add(this, &LocalDynamicLinks::OnLink);
    // A link that arrived before this object subscribed raises no further event, so the last one
    // is handled here.
    if (!Application::LastLink().empty()) OnLink(Application::LastLink());
}

void LocalDynamicLinks::CreateShortLink(const DynamicLinkDescription& description,
                                        Callback<const ShortLinkResult&> onComplete) {
    const json::Value body =
        json::Value::Object({{"link", description.link}, {"domainUriPrefix", description.domainUriPrefix}});
    // The callback can go unowned because it captures only onComplete and never touches this
    // object, unlike the one in OnLink.
    Http::Send({.method = HttpMethod::Post,
                .url = ServiceUrl(ShortenPath),
                .headers = {{"Content-Type", "application/json"}},
                .body = json::Write(body)},
               {Unowned, [onComplete](const HttpResponse& response) {
                    ShortLinkResult result;
                    const auto answer = json::Read<ShortenAnswer>(response.body);
                    // Success takes all of these: a good status, a readable body and a short link
                    // that is not empty.
                    if (!response.IsSuccess() || !answer || answer->shortLink.empty()) {
                        // The most specific reason wins: the backend's own error, then the
                        // transport's, then the bare status. A 502 with neither text gives "status
                        // 502".
                        result.error = answer && !answer->error.empty() ? answer->error
                                       : response.error.empty()         ? "status " + std::to_string(response.status)
                                                                        : response.error;
                    } else {
                        result.status = ShortLinkResult::Status::Done;
                        result.url = answer->shortLink;
                    }
                    onComplete(result);
                }});
}

std::string LocalDynamicLinks::LongLink(const DynamicLinkDescription& description) const {
    // Escaping keeps a "?" or "&" inside the link from being read as part of the outer query.
    return description.domainUriPrefix + "/?link=" + Url::Escape(description.link);
}

// Only links of the domain are short links; the others are the game's own business.
void LocalDynamicLinks::OnLink(const std::string& url) {
    const std::string domain = Settings::GetString("dynamicLinkDomain");
    // The slash is part of the comparison, so a longer domain that merely begins with this one
    // does not match. With an empty domain, any url starting with "/" would pass.
    if (domain.empty() || !url.starts_with(domain + "/")) return;
    // Skips the domain and its slash: for the domain "abc", "abc/x1" is cut at 4 and leaves "x1".
    const std::string code = url.substr(domain.size() + 1);
    Http::Send({.method = HttpMethod::Get, .url = ServiceUrl(ResolvePath) + "?code=" + Url::Escape(code)},
               {this, [this](const HttpResponse& response) {
                    const auto answer = json::Read<ResolveAnswer>(response.body);
                    // A failed request or an empty target is dropped silently; the game hears
                    // nothing of that link.
                    if (response.IsSuccess() && answer && !answer->link.empty()) DeliverLink(answer->link);
                }});
}

}  // namespace tandix
