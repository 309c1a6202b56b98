/*
 * Makes the player's invite links and takes in the referrer from links received. Going out, the
 * tracker link gets the user id as its label, is wrapped in a description and is turned into a
 * short link, whose result reaches the caller through one stored pair of callbacks. Coming in, the
 * label is read back from the link and stored with the player as the referrer. Both directions
 * must agree on the parameter name.
 */
#include "ranking/referral/FriendInviteController.h"

#include "analytics/AnalyticsController.h"
#include "analytics/attribution/AdjustController.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "platform/net/Url.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/DynamicLinks.h"
#include "platform/storage/Settings.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

// One id serves as both the Android package name and the iOS bundle id.
constexpr std::string_view PackageId = "com.tandix.game";
constexpr std::string_view ProductName = "Tandix";

}  // namespace

void FriendInviteController::OnCreate() {
    _domainUriPrefix = Settings::GetString("dynamicLinkDomain");
    _trackerIds = Settings::GetString("inviteTrackerLink");
}

void FriendInviteController::OnStart() {
    Player().OnLoginCompleted.Add(this, &FriendInviteController::OnLoginCompleted);
}

// Links are listened for from the first login on, whatever its outcome.
void FriendInviteController::OnLoginCompleted(const std::string&) {
    // Removed at the first login, since a second run would subscribe OnDynamicLink again and
    // handle each link twice.
    Player().OnLoginCompleted.Remove(this, &FriendInviteController::OnLoginCompleted);
    DynamicLinks& links = Service<DynamicLinks>();
    // Subscribed before the held links are taken, so that no link can fall between the two.
    links.OnLinkReceived.Add(this, &FriendInviteController::OnDynamicLink);
    _logController.Log("Listening for dynamic link");
    // The link that opened the game came before this.
    for (const std::string& link : links.TakeHeldLinks()) OnDynamicLink(link);
}

void FriendInviteController::OnDynamicLink(const std::string& link) {
    _logController.Log("Received dynamic link " + link);
    if (const std::optional<std::string> referrer = ReadReferrer(link)) HandleReferral(*referrer);
}

// A link whose query is label=u42 gives u42; text that does not parse as a URL gives none, and so
// names no referrer.
std::optional<std::string> FriendInviteController::ReadReferrer(const std::string& link) {
    const std::optional<Url> url = Url::Parse(link);
    if (!url) return std::nullopt;
    return url->Parameter("label");
}

void FriendInviteController::HandleReferral(const std::string& referrerUserId) {
    if (referrerUserId.empty()) return;
    _logController.Log("Dynamic Link Referral Label: " + referrerUserId);
    // ReferralController listens for a changed referrer id and starts the registration with the
    // backend from there.
    Player().SetReferrerUserId(referrerUserId);
    Controllers().AnalyticsController->InviteReceived(referrerUserId);
}

std::string FriendInviteController::GetBaseLink() const {
    return Controllers().AdjustController()->UpdateTrackerLink(_trackerIds);
}

std::optional<DynamicLinkDescription> FriendInviteController::CreateDynamicLinkComponents() const {
    const std::string userId = Player().GetUserId();
    if (userId.empty()) return std::nullopt;
    // For user u42 the base link gains ?label=u42. This begins the query, so the base link is
    // expected to have none of its own.
    return DynamicLinkDescription{.link = GetBaseLink() + "?label=" + userId,
                                  .domainUriPrefix = _domainUriPrefix,
                                  .androidPackageName = std::string(PackageId),
                                  .iosBundleId = std::string(PackageId),
                                  .socialTitle = std::string(ProductName),
                                  .socialDescription = _socialDescription,
                                  .socialImageUrl = _socialIconUrl};
}

// Returns the link directly, without the stored callbacks, and gives an empty string while there
// is no user id.
std::string FriendInviteController::CreateAndDisplayLongLink() const {
    const auto description = CreateDynamicLinkComponents();
    if (!description) return {};
    const std::string link = Service<DynamicLinks>().LongLink(*description);
    _logController.Log("Long dynamic link " + link);
    return link;
}

void FriendInviteController::GenerateUserInviteLink(Callback<const std::string&> onSuccess,
                                                    Callback<const std::string&> onFail) {
    // Answered through the caller's own callback before anything is stored, so a request still
    // waiting keeps its pair.
    if (Player().GetUserId().empty()) return onFail("User Id Empty!");
    // Stored before the checks below, because Fail reports through the stored callback.
    _onGenerateInviteLinkSuccess = std::move(onSuccess);
    _onGenerateInviteLinkFail = std::move(onFail);
    // Without a domain no link can come, and the caller must not wait for one.
    if (_domainUriPrefix.empty()) {
        _logController.Log("domain Uri prefix empty");
        return Fail("domain Uri prefix empty");
    }
    const auto description = CreateDynamicLinkComponents();
    if (!description) return Fail("User Id Empty!");
    Log::Info("Created base link {}", description->link);
    Service<DynamicLinks>().CreateShortLink(*description, {this, &FriendInviteController::OnShortLink});
}

void FriendInviteController::OnShortLink(const ShortLinkResult& result) {
    // Both unsuccessful outcomes leave here through Fail, so the code after the switch has a
    // finished link.
    switch (result.status) {
        case ShortLinkResult::Status::Cancelled: return Fail("short link creation canceled");
        case ShortLinkResult::Status::Faulted: return Fail("short link creation canceled " + result.error);
        case ShortLinkResult::Status::Done: break;
    }
    _logController.Log("Generated short link " + result.url);
    // Warnings are only logged; the link still counts as made.
    if (!result.warnings.empty()) {
        _logController.Log("Warnings:");
        for (const std::string& warning : result.warnings) _logController.Log("  " + warning);
    }
    // Recorded once the link exists and before the caller receives it, so it does not depend on
    // what the caller does next.
    Controllers().AnalyticsController->InviteSent();
    _onGenerateInviteLinkSuccess(result.url);
}

// Needs the callbacks of the current request to be stored already.
void FriendInviteController::Fail(const std::string& error) {
    _logController.Log("Friend Invite Error: " + error);
    _onGenerateInviteLinkFail(error);
}

}  // namespace tandix
