#pragma once

#include <string>

#include "economy/rewards/RewardRecords.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Widget.h"

namespace tandix {

/// One player of the tournament's standings, as the rows show it.
struct TournamentItemData {
    int rank = 0;  // from 1
    std::string nickname;
    std::string countryCode;
    int starAmount = 0;
    bool isMe = false;
    bool isBattlePassPremiumPurchased = false;
    bool isPro = false;
    std::string sticker;
    TournamentReward tournamentReward;  // the prize of the rank
};

/// A row of the star tournament: rank, sticker or flag, name, stars and the prize of the rank.
class TournamentItem : public Widget {
public:
    explicit TournamentItem(TournamentItemData data) : _data(std::move(data)) {}

    int Rank() const { return _data.rank; }
    bool IsMe() const { return _data.isMe; }
    const TournamentItemData& Data() const { return _data; }

protected:
    void BuildLayout() override;
    /// The prize's part of the row: gold, else "x" and a booster, else nothing.
    virtual Ui ArrangeAppropriateTournamentReward(const TournamentReward& tournamentReward);

    TournamentItemData _data;
};

/// A row of the pro tournament, whose prizes may hold pro-pass tokens: a tap on that prize tells what it is.
class ProTournamentItem : public TournamentItem {
public:
    using TournamentItem::TournamentItem;

private:
    Ui ArrangeAppropriateTournamentReward(const TournamentReward& tournamentReward) override;

    Handle<Widget> _bubble;
};

}  // namespace tandix
