#pragma once

#include <functional>
#include <string>

#include "platform/runtime/Callback.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Global.h"

namespace tandix {

enum class ProductTypes;
enum class PurchaseFailureReason;
struct DateTime;
struct PurchasableProduct;
struct PurchaseReward;

/// What the reports and the trackers ask of the game above them: the player record and the standing of the features
/// that keep it. The game fills it in as it starts (`app/AnalyticsSourcesOfGame.cpp`), and each answer is asked for as
/// a report is made, so a report tells of its own moment.
struct AnalyticsSources {
    using TextCallback = Callback<const std::string&>;
    using PurchaseSucceeded = Event<ProductTypes, const PurchasableProduct&, float, bool, const PurchaseReward&, bool>;

    // The player record, beyond what every floor asks of it through `CoreSources` (its level, id, name and first
    // opening).
    std::function<Event<>&()> userDataLoaded;
    std::function<bool()> isUserDataLoaded;
    /// Asked only while the record exists.
    std::function<bool()> isFirebaseAvailable;
    std::function<std::string()> profileSticker;
    std::function<std::string()> countryCode;
    std::function<void(int)> setUserLevel;
    std::function<int()> adBreaksOffered;
    std::function<int()> adBreaksTaken;
    std::function<std::string()> guildId;
    std::function<int()> tournamentLeagueRank;
    std::function<std::string()> tournamentId;
    std::function<int()> seasonalBoosterActivations;
    std::function<bool()> isUsingChurnLevelDesign;
    std::function<bool()> isSignupEventSent;
    std::function<void()> setSignupEventSent;
    /// What the attribution service tells of the device and the install, which the record keeps.
    std::function<TextCallback()> keepIdfa;
    std::function<TextCallback()> keepGoogleAdId;
    std::function<TextCallback()> keepAdId;
    std::function<void(const std::string&)> setGoogleAppSetId;
    std::function<void(const std::string&)> setTrackerType;
    std::function<void(const std::string&)> setReferrerUserId;

    // The features.
    std::function<PurchaseSucceeded&()> purchaseSucceeded;
    std::function<Event<PurchaseFailureReason>&()> purchaseFailed;
    std::function<std::string(ProductTypes)> productName;
    std::function<int()> proPassCount;
    std::function<bool()> hasProPass;
    std::function<int()> proBadgeUses;
    std::function<int()> tournamentRank;
    std::function<int()> tournamentStars;
    std::function<bool()> isInTeam;
    std::function<bool()> isNetworkConnected;
    std::function<bool()> isSyncInitialized;
    std::function<bool()> isSeasonalEventActive;
    std::function<float()> seasonalBoosterMultiplier;
    std::function<bool()> usesChurnModel;
    std::function<std::string(const DateTime&)> challengeId;
    /// 0 for a day without a record.
    std::function<int(const DateTime&)> challengeAttempts;
};

inline AnalyticsSources& Sources() {
    return Global<AnalyticsSources>();
}

}  // namespace tandix
