/*
 * Decides whether the player should see a notice of a changed privacy policy, shows it and
 * remembers its dismissal. For a new player, Initialize only records when the ad SDK started. For
 * others it waits for WexaCore, reads the remote setting and tests it in ShouldShowNotice and
 * IsDue. SetReturningUser has to come before Initialize to affect that choice; without it, the
 * install version is compared with the running one.
 */
#include "analytics/privacy/PrivacyPolicyUpdateManager.h"

#include "analytics/privacy/PrivacyPolicyUpdateUI.h"
#include "analytics/publisher/GlobalConfigHandler.h"
#include "analytics/publisher/WexaCore.h"
#include "analytics/publisher/WexaUserData.h"
#include "core/config/Version.h"
#include "core/time/Calendar.h"
#include "core/util/BoolText.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scenes.h"
#include "platform/sdk/AdMediation.h"
#include "platform/storage/Prefs.h"

namespace tandix {
namespace {

// Its presence marks a player whose ad SDK start was saved, and its value is the Unix time of that
// start.
constexpr const char* AdSdkInitializedKey = "vq_MaxSdkInitialized";

// Policy "v2" is stored under "vq_PrivacyPolicyViewed_v2", so a new id brings the notice back.
std::string ViewedKey(const std::string& policyId) {
    return "vq_PrivacyPolicyViewed_" + policyId;
}

// Drops the time of day, so IsDue compares whole days in the player's time zone.
DateTime LocalDate(std::int64_t unixSeconds) {
    return WallClock::ToLocal(unixSeconds).Date();
}

// Installed as 1.2.0 and now running 1.3.0 counts as updated; an equal version or an install
// version that cannot be parsed does not.
bool WasUpdatedSinceInstall() {
    const auto installed = Version::Parse(WexaUserData::InstallVersion());
    const bool wasUpdated = installed && Version::Parse(Application::Version()) > installed;
    Log::Info("[PrivacyPolicy] Is Updated Player: {}. Install Version {}", BoolText(wasUpdated),
              WexaUserData::InstallVersion());
    return wasUpdated;
}

}  // namespace

PrivacyPolicyUpdateManager& PrivacyPolicyUpdateManager::Instance() {
    return Global<PrivacyPolicyUpdateManager>();
}

void PrivacyPolicyUpdateManager::SetReturningUser(bool isReturningUser) {
    _isReturningUser = isReturningUser;
    Log::Info("[PrivacyPolicy] Returning user explicitly set to: {}", BoolText(isReturningUser));
}

Task PrivacyPolicyUpdateManager::Initialize() {
    if (!MayConsiderNotice()) {
        // No notice in this run. The saved key lets later runs consider one.
        Service<AdMediation>().WhenInitialized({this, &PrivacyPolicyUpdateManager::SaveAdSdkInitialization});
    } else if (WexaCore::IsInitialized()) {
        TryShowNotice();
    } else {
        WexaCore::OnInitialized().Add(this, &PrivacyPolicyUpdateManager::TryShowNotice);
    }
    co_return;
}

bool PrivacyPolicyUpdateManager::MayConsiderNotice() const {
    if (_isReturningUser) {
        Log::Info("[PrivacyPolicy] Using developer-provided user state: isReturningUser={}",
                  BoolText(*_isReturningUser));
    }
    // The state set by the game takes precedence over the versions, even when it is false. The
    // saved ad SDK start is enough by itself in either case.
    const bool isKnownPlayer = _isReturningUser ? *_isReturningUser : WasUpdatedSinceInstall();
    return isKnownPlayer || Prefs::HasKey(AdSdkInitializedKey);
}

// The ad SDK presents the policy of its day as it first starts, so a new player needs no notice of that one.
void PrivacyPolicyUpdateManager::SaveAdSdkInitialization() {
    Log::Info("[PrivacyPolicy] Saving Max init state.");
    Prefs::SetInt(AdSdkInitializedKey, static_cast<int>(WallClock::Now()));
    Prefs::Flush();
}

void PrivacyPolicyUpdateManager::TryShowNotice() {
    // Undoes the subscription from Initialize, so the setting is not read again if the event is
    // raised once more.
    WexaCore::OnInitialized().Remove(this, &PrivacyPolicyUpdateManager::TryShowNotice);
    GlobalConfigHandler::GetSetting<PrivacyPolicyUpdateConfig>("privacyPolicy",
                                                               {this, &PrivacyPolicyUpdateManager::OnConfigRead});
}

void PrivacyPolicyUpdateManager::OnConfigRead(const GlobalSetting<PrivacyPolicyUpdateConfig>& setting) {
    if (!setting.error.empty()) {
        Log::Error("[PrivacyPolicy] Failed to fetch remote config: {}", setting.error);
        return;
    }
    // Kept as a member because the checks, the notice and its dismissal all read it.
    _config = setting.value;
    if (ShouldShowNotice()) {
        ShowNotice();
    } else {
        Log::Info("[PrivacyPolicy] Conditions not met. Skipping.");
    }
}

bool PrivacyPolicyUpdateManager::ShouldShowNotice() const {
    if (!_config) {
        Log::Warning("[PrivacyPolicy] Config is null, notice disabled.");
        return false;
    }
    if (!_config->Enable) {
        Log::Info("[PrivacyPolicy] Notice Disabled.");
        return false;
    }
    // Without an id there is no key to look up, so this check is skipped.
    if (!_config->Id.empty() && Prefs::GetInt(ViewedKey(_config->Id)) == 1) {
        Log::Info("[PrivacyPolicy] Notice already dismissed.");
        return false;
    }
    if (_config->Date.empty()) return false;
    const std::optional<DateTime> start = ParseDate(_config->Date, "%Y-%m-%d");
    if (!start) Log::Error("[PrivacyPolicy] Could not parse config date: {} is not yyyy-MM-dd", _config->Date);
    return start && IsDue(*start);
}

// A returning user needs only the start day to have come. Others must also have installed before
// that day, and not today, with an ad SDK start saved from before it.
bool PrivacyPolicyUpdateManager::IsDue(const DateTime& start) const {
    const DateTime today = LocalDate(WallClock::Now());
    const DateTime install = LocalDate(WexaUserData::InstallDate().ToUnix());
    Log::Info("[PrivacyPolicy] current: {} | start: {} | install: {}", FormatDate(today), FormatDate(start),
              FormatDate(install));

    const bool isReturningUser = _isReturningUser.value_or(false);
    if (!isReturningUser && install == today) {
        Log::Info("[PrivacyPolicy] Install date and current date are the same.");
        return false;
    }
    // With a start on the 10th, an ad SDK first started on the 10th or later has already presented
    // that policy. One started on the 9th has not, so the checks go on.
    if (!isReturningUser && LocalDate(Prefs::GetInt(AdSdkInitializedKey)) >= start) return false;
    if (today < start) {
        Log::Info("[PrivacyPolicy] Current time before popup start date.");
        return false;
    }
    // The start day has come by now. A player who installed on the 12th for a start on the 10th
    // gets no notice.
    return isReturningUser || install < start;
}

void PrivacyPolicyUpdateManager::ShowNotice() {
    // Keeps a second notice from opening over the first.
    if (_notice) return;
    _notice = Scenes::PersistentRoot().Spawn<PrivacyPolicyUpdateUI>("PrivacyPolicyUpdateUI",
                                                                    _config.value_or(PrivacyPolicyUpdateConfig()));
    _notice->OnOkayButtonPressed.Add(this, &PrivacyPolicyUpdateManager::Dismiss);
    Log::Info("[PrivacyPolicy] Notice displayed.");
    OnPrivacyPolicyShown.Raise();
}

void PrivacyPolicyUpdateManager::Dismiss() {
    _notice->OnOkayButtonPressed.RemoveAll(this);
    // Clears the member as the node is destroyed, so ShowNotice can open another one later.
    std::exchange(_notice, nullptr)->DestroyNode();
    // Without an id the notice still closes, but nothing is saved and OnPrivacyPolicyDismissed is
    // not raised.
    if (!_config || _config->Id.empty()) {
        Log::Error("[PrivacyPolicy] Cannot save policy viewed status: config.Id is null or empty.");
        return;
    }
    // ShouldShowNotice compares with exactly this 1.
    Prefs::SetInt(ViewedKey(_config->Id), 1);
    Prefs::Flush();
    OnPrivacyPolicyDismissed.Raise();
    Log::Info("[PrivacyPolicy] Privacy Policy view completed.");
}

}  // namespace tandix
