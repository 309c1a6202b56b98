/*
 * Shows the trophy totals and a list with a row widget for each month's record. Refresh takes both
 * from TrophyController, writes the totals, and hands each record to the row at the same position,
 * so the list keeps the order of the records. A row given a record decides for itself whether it
 * is visible, and Refresh then asks the rows whether the notice for an empty shelf is needed.
 */
#include "liveops/daily_challenge/TrophyTabUI.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "core/time/Calendar.h"
#include "liveops/daily_challenge/TrophyController.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/PictureWidget.h"
#include "player/network/wire/ChallengeRecords.h"

namespace tandix {
namespace {

// The handle is taken by reference because Bind fills in the caller's member, through which
// Refresh later replaces the "0".
Ui Total(const char* trophy, Handle<LabelWidget>& count, const char* name) {
    return Card({Picture(trophy).Size(150), Label("0", Theme::Amount).SingleLine().Bind(count).Named(name)})
        .Gap(4)
        .Width(250)
        .Padding({12, 16, 12, 22});
}

}  // namespace

void TrophyRecordUI::BuildLayout() {
    Add(Card({Picture(Icon::TrophyBronze).Size(96).Bind(_trophyImage),
              Label("", Theme::Strong).SingleLine().AlignLeft().Grow().Bind(_monthText),
              // The month's wins, ticked off.
              Row({Picture(Icon::CheckGreen).Size(48),
                   Label("", Theme::Strong).SingleLine().Named("trophy-wins").Bind(_countText)})
                  .Gap(8)})
            .Horizontal()
            .Gap(24)
            .FillWidth()
            .Padding({24, 10, 32, 18}));
}

void TrophyRecordUI::SetUp(const TrophyRecord& record) {
    const TrophyType trophy = TrophyController::GetTrophyForRecord(record);
    SetVisible(trophy != TrophyType::None);
    // The hidden row keeps its earlier picture and texts, which the next month with a trophy
    // overwrites.
    if (trophy == TrophyType::None) return;
    _trophyImage->SetImage(TrophyController::GetSpriteForTrophy(trophy));
    // The day 1 only completes the date; the text reads like "Mar 2024".
    _monthText->SetText(fmt::format("{0} {1}", FormatDate({record.year, record.month, 1}, "%b"), record.year));
    _countText->SetText(std::to_string(record.completionCount));
}

void TrophyTabUI::BuildLayout() {
    const UiList totals = {
        Total(Icon::Trophy, _goldCountText, "gold-trophies"),
        Total(Icon::TrophySilver, _silverCountText, "silver-trophies"),
        Total(Icon::TrophyBronze, _bronzeCountText, "bronze-trophies"),
    };
    Add(Column({
                   Label("Your Trophies", Theme::Strong.Sized(60)).SingleLine(),
                   Row(totals).Gap(24),
                   Label("Win 5 challenges in a month for a bronze trophy, 10 for silver, and every day for gold!",
                         Theme::Body)
                       .Lines(2)
                       .Bind(_emptyNotice),
                   Scroll({Column().Gap(14).FillWidth().Bind(_rowsParent)}).FillWidth().Grow(),
               })
            .Gap(26)
            .Justify(Align::Start)
            .Fill());
}

void TrophyTabUI::Refresh() {
    const TrophyController& trophies = *Controllers().TrophyController;
    _goldCountText->SetText(std::to_string(trophies.GetTrophyCount(TrophyType::Gold)));
    _silverCountText->SetText(std::to_string(trophies.GetTrophyCount(TrophyType::Silver)));
    _bronzeCountText->SetText(std::to_string(trophies.GetTrophyCount(TrophyType::Bronze)));

    // Rows are added on demand and never removed, so a shorter list reuses them: with five rows
    // and three records, the last two are hidden below.
    const std::vector<TrophyRecord>& records = trophies.GetRecentTrophyRecords();
    while (_rows.size() < records.size()) _rows.push_back(_rowsParent->Add(View<TrophyRecordUI>().FillWidth()));
    bool isAnyShown = false;
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        if (i < records.size()) {
            _rows[i]->SetUp(records[i]);
        } else {
            _rows[i]->SetVisible(false);
        }
        // Having records is not enough to go by: a single month with 4 wins has a record, but its
        // row is hidden, so the notice has to stay.
        isAnyShown = isAnyShown || _rows[i]->IsVisible();
    }
    _emptyNotice->SetVisible(!isAnyShown);
}

}  // namespace tandix
