/*
 * Opens the info popup for one team and turns its outcome into a toast, a hook call or a move into
 * that team. OpenGuildToJoin fills the popup's arguments with callbacks, and the popup's outcome
 * picks which of them runs. A direct join and a change of team both end in JoinStep, which
 * refreshes the menu's cached state before the first tab opens. Join and apply answers go through
 * RefusalToast first, so a remembered refusal gets its own wording before the general failure
 * toast.
 */
#include "guild/pages/GuildJoinFlow.h"

#include "core/Shorthands.h"
#include "guild/GuildPopupArgs.h"
#include "guild/GuildTexts.h"
#include "guild/pages/GuildChatSlot.h"
#include "guild/pages/GuildMenuPage.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr const char* KickedToast = "You were kicked from\nthis team!";
constexpr const char* RejectedToast = "You were rejected from\nthis team!";
constexpr const char* PendingToast = "Your join request is\npending for approval.";

/// The toast of a refusal that the backend remembers, or null.
const char* RefusalToast(ReturnCodes code) {
    if (code == ReturnCodes::AlreadyKickedFromGuild) return KickedToast;
    if (code == ReturnCodes::AlreadyDeniedApplyGuild) return RejectedToast;
    return nullptr;
}

// The player is in the new team: the chat leaves the old one, then the first tab opens on the new membership.
void JoinStep(GuildMenuPage& menu, const GuildInfoDTO& joined) {
    // The cached team is replaced before the first tab opens, because GetGuildInfo answers from
    // that cache: with the old entry left in, the chat tab would show the team just left.
    // ShowGuildFirstTab is handed to the chat along with its leave message, not called here.
    menu.IsJoinToNewGuild = true;
    menu.SuggestedGuilds.reset();
    menu.SetGuildInfo(&joined);
    menu.ChatPage().SendChatLeaveGuildMessage({&menu, &GuildMenuPage::ShowGuildFirstTab});
}

}  // namespace

void OpenGuildToJoin(GuildMenuPage& menuPage, const std::string& guildId, GuildRowHooks hooks) {
    const Handle<GuildMenuPage> menu(menuPage);
    const Action onJoined = hooks.onJoined;
    GuildInfoAdvancedPopupArgs args;
    args.GuildId = guildId;
    args.CurrentGuildId = Player().GetGuildData().guildId;
    args.OnChangeGuild = {&menuPage, [menu, onJoined](const GuildInfoDTO& newGuild) {
                              // A copy, since the answer of GetGuildInfo may come after the
                              // reference newGuild has ended. If that request fails or finds the
                              // player no longer listed, the inner callback does not run and no
                              // warning popup opens.
                              const GuildInfoDTO target = newGuild;
                              menu->GetGuildInfo({menu.Get(), [menu, target, onJoined](const GuildInfoDTO& current) {
                                                      GuildChangeTeamAlertPopupArgs warning;
                                                      warning.CurrentGuildInfo = current;
                                                      warning.NewGuildInfo = target;
                                                      warning.OnJoinGuild = {
                                                          menu.Get(), [menu, onJoined](const GuildInfoDTO& joined) {
                                                              JoinStep(*menu, joined);
                                                              onJoined();
                                                          }};
                                                      Popups().ShowGuildChangeTeamWarningPopup(std::move(warning));
                                                  }});
                          }};
    args.OnJoinGuild = {&menuPage, [menu, onJoined](ReturnCodes code, const GuildInfoDTO& joined) {
                            if (const char* refusal = RefusalToast(code)) return GuildTexts::Toast(refusal);
                            // Only a join that took place moves the player; any other failure leaves them where they
                            // were.
                            if (code != ReturnCodes::OK) return GuildTexts::Toast(GuildTexts::TryAgainLater);
                            JoinStep(*menu, joined);
                            onJoined();
                        }};
    args.OnApplyGuild = {&menuPage, [hooks](ReturnCodes code) {
                             if (const char* refusal = RefusalToast(code)) return GuildTexts::Toast(refusal);
                             // AlreadyAppliedToGuild counts as success here: the application
                             // stands either way, so the row is marked and the pending toast
                             // shown, as for OK.
                             if (code != ReturnCodes::OK && code != ReturnCodes::AlreadyAppliedToGuild)
                                 return GuildTexts::Toast(GuildTexts::TryAgainLater);
                             hooks.onApplied();
                             GuildTexts::Toast(PendingToast);
                         }};
    args.OnGetGuildError = {&menuPage, [hooks](ReturnCodes code) {
                                // Codes other than MissingGuild leave the row in the list.
                                if (code == ReturnCodes::MissingGuild) hooks.onMissing();
                            }};
    Popups().ShowGuildAdvancedInfoPopup(std::move(args));
}

}  // namespace tandix
