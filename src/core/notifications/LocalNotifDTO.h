/*
 * Holds an on/off flag and a text for each kind of reminder, and lists them for the JSON layer.
 * The member initialisers are the settings a fresh object starts with: free gift, full life and
 * both daily challenge reminders on, the rest off. Fields passes each member under a key spelled
 * like it, so a new reminder needs its two members and also its two entries there.
 */
#pragma once

#include "platform/json/Json.h"

#include <string>

namespace tandix {

/// Which reminders are scheduled, and their texts.
struct LocalNotifDTO {
    bool freeGiftNotificationEnabled = true;
    // The texts hold emoji as plain characters, so this file has to stay in UTF-8.
    std::string freeGiftNotificationText = "🎁 Come and Claim Free Gold! 🎁";
    bool fullLifeNotificationEnabled = true;
    std::string fullLifeNotificationText = "❤️ Life is Full ❤️";
    bool dailyChallengeNotificationEnabled = true;
    std::string dailyChallengeNotificationText = "📅️ You haven’t completed today’s Daily Challenge yet! 📅️";
    bool dailyChallengeMonthlyNotificationEnabled = true;
    // The wording names the 25th, so it is true only if shown on that day. Moving the reminder to
    // another day means changing this text too.
    std::string dailyChallengeMonthlyNotificationText =
        "📅️ It’s the 25th! Can you finish every Daily Challenge for this month? 📅️";
    bool packNotificationEnabled = false;
    std::string packNotificationText = "Your favourite tiles are waiting for you!👠👑💍";
    bool starTournamentStartedNotificationEnabled = false;
    // The same sentence serves the team chest and team tournament starts below, each with its own
    // copy, so an edit here does not reach them.
    std::string starTournamentStartedNotificationText = "Collect stars to get rewards 🏆";
    bool starTournamentEndingNotificationEnabled = false;
    std::string starTournamentEndingNotificationText = "Come and win amazing rewards!";
    bool teamChestStartedNotificationEnabled = false;
    std::string teamChestStartedNotificationText = "Collect stars to get rewards 🏆";
    bool teamTournamentStartedNotificationEnabled = false;
    std::string teamTournamentStartedNotificationText = "Collect stars to get rewards 🏆";
    bool teamTournamentEndingNotificationEnabled = false;
    std::string teamTournamentEndingNotificationText = "Come and win amazing rewards!";

    // The keys are string literals, independent of the member names: renaming a member leaves the
    // JSON alone, while renaming a key changes it.
    void Fields(json::Fields& f) {
        f("freeGiftNotificationEnabled", freeGiftNotificationEnabled);
        f("freeGiftNotificationText", freeGiftNotificationText);
        f("fullLifeNotificationEnabled", fullLifeNotificationEnabled);
        f("fullLifeNotificationText", fullLifeNotificationText);
        f("dailyChallengeNotificationEnabled", dailyChallengeNotificationEnabled);
        f("dailyChallengeNotificationText", dailyChallengeNotificationText);
        f("dailyChallengeMonthlyNotificationEnabled", dailyChallengeMonthlyNotificationEnabled);
        f("dailyChallengeMonthlyNotificationText", dailyChallengeMonthlyNotificationText);
        f("packNotificationEnabled", packNotificationEnabled)("packNotificationText", packNotificationText);
        f("starTournamentStartedNotificationEnabled", starTournamentStartedNotificationEnabled);
        f("starTournamentStartedNotificationText", starTournamentStartedNotificationText);
        f("starTournamentEndingNotificationEnabled", starTournamentEndingNotificationEnabled);
        f("starTournamentEndingNotificationText", starTournamentEndingNotificationText);
        f("teamChestStartedNotificationEnabled", teamChestStartedNotificationEnabled);
        f("teamChestStartedNotificationText", teamChestStartedNotificationText);
        f("teamTournamentStartedNotificationEnabled", teamTournamentStartedNotificationEnabled);
        f("teamTournamentStartedNotificationText", teamTournamentStartedNotificationText);
        f("teamTournamentEndingNotificationEnabled", teamTournamentEndingNotificationEnabled);
        f("teamTournamentEndingNotificationText", teamTournamentEndingNotificationText);
    }
};

}  // namespace tandix
