#pragma once

#include <optional>
#include <string>

#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"
#include "platform/sdk/DynamicLinks.h"

namespace tandix {

/// The player's invite link, a short link around the tracker link that carries the player's id as its label, and
/// the links that bring invited players in.
class FriendInviteController : public Component {
public:
    /// What heads the share sheet of an invite.
    static constexpr const char* InviteSheetTitle = "Invite Friend";
    /// Empty: invites are off, and every request fails.
    const std::string& GetDomainUriPrefix() const { return _domainUriPrefix; }
    void SetDomainUriPrefix(std::string domainUriPrefix) { _domainUriPrefix = std::move(domainUriPrefix); }

    /// Exactly one of the two runs: at once without a user id or a domain, else once the link is made. A second
    /// request takes over the callbacks of the first.
    void GenerateUserInviteLink(Callback<const std::string&> onSuccess, Callback<const std::string&> onFail);
    /// Stores a received referrer id; an empty one is ignored.
    void HandleReferral(const std::string& referrerUserId);

    std::string GetBaseLink() const;
    std::optional<DynamicLinkDescription> CreateDynamicLinkComponents() const;
    std::string CreateAndDisplayLongLink() const;

    /// The referrer named by a received link: its `label` parameter, or none.
    static std::optional<std::string> ReadReferrer(const std::string& link);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLoginCompleted(const std::string& userId);
    void OnDynamicLink(const std::string& link);
    void OnShortLink(const ShortLinkResult& result);
    void Fail(const std::string& error);

    // Set from the game's settings when the controller is made.
    std::string _domainUriPrefix;
    std::string _trackerIds;
    std::string _socialDescription = "Match pairs with me in Tandix!";
    std::string _socialIconUrl;
    Callback<const std::string&> _onGenerateInviteLinkSuccess;
    Callback<const std::string&> _onGenerateInviteLinkFail;
    ZundLogController _logController{ZundLogLevels::Log, "FriendInviteController"};
};

}  // namespace tandix
