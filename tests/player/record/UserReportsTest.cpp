/*
 * Walks one player through a row of balance changes and checks after each whether the matching
 * attribution event went out and with which data; the steps share that player's state, so their
 * order matters.
 */
#include "analytics/AnalyticsTest.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {
namespace {

using UserReportsTest = AnalyticsTest;

TEST_F(UserReportsTest, BalancesAreReportedOnlyAsTheyReachTheirMark) {
    // Coins at 50 report nothing and 49 does, while 10 is silent again because the balance was
    // already under the mark. In the same way 299 falls short of the piggy bank's 300.
    const struct {
        std::function<void()> change;
        const char* event;
        const char* data;  // a part of it
    } steps[] = {
        {[] { Player().SetGold(50); }, "balance_low", "not sent"},
        {[] { Player().SetGold(49); }, "balance_low", R"("type":"coins","balance":"49")"},
        {[] { Player().SetGold(10); }, "balance_low", "not sent"},
        {[] { Player().DecreasePowerUpAmount(PowerUpTypes::FreezeTime, 2); }, "balance_low", "not sent"},
        {[] { Player().DecreasePowerUpAmount(PowerUpTypes::FreezeTime, 1); }, "balance_low",
         R"("type":"freezetime","balance":"0")"},
        {[] { Player().SetPiggyBankCollectedGoldCount(299); }, "piggy_bank_300", "not sent"},
        {[] { Player().SetPiggyBankCollectedGoldCount(300); }, "piggy_bank_300", R"("coins_amount":"300")"},
    };
    for (const auto& [change, event, data] : steps) {
        change();
        Sent();
        EXPECT_THAT(Data(std::string("attribution:") + event), testing::HasSubstr(data));
    }
}

}  // namespace
}  // namespace tandix
