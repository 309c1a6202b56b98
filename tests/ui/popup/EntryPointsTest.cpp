/*
 * Calls the popup controller's entry points and checks what shows, in which order, and which
 * callbacks run. Where a feature's popup is needed, a Probe is registered as its template. Named
 * files a record's letter under its address, ShowFirst puts up a popup that keeps later ones
 * waiting, and CloseAll closes whatever is active until nothing is left, spelling the order from
 * those letters.
 */
#include <fmt/core.h>
#include <map>

#include "events/pinata/PinataPopupArgs.h"
#include "events/treasure_quest/TreasureQuestPopupArgs.h"
#include "guild/GuildPopupArgs.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/Ui.h"
#include "support/GameTest.h"
#include "ui/generic/MessagePopup.h"
#include "ui/menu/MenuUI.h"
#include "ui/popup/PopupRequest.h"
#include "ui/popup/StickerInfoHost.h"

namespace tandix {
namespace {

/// Stands in for a feature's popup.
class Probe : public Popup {};

class StickerProbe : public Popup, public StickerInfoHost {
public:
    void ShowStickerPopup() override { ++asked; }
    // Static because the popup is made from a template and the test holds no instance; a test sets
    // it to 0 before it counts.
    static inline int asked = 0;
};

class EntryPoints : public GameTest {
protected:
    /// The records that were active in turn, by name, as each is closed.
    std::string CloseAll() {
        std::string order;
        // The bound of 20 steps, with 0.5 of waiting in each, ends the loop even when a popup does
        // not go.
        for (int step = 0; step < 20 && Popups().IsPopupActive(); ++step) {
            Do("wait 0.5");
            if (Popup* popup = Popups().GetCurrentActivePopup()) {
                const auto name = _names.find(popup->PropertyArgs.get());
                order += name == _names.end() ? '?' : name->second;  // a record that the entry point made
                popup->ClosePopup();
            }
        }
        return order;
    }

    // A name belongs to the object, not to its content, so an equal copy needs its own. The
    // address is kept as a PopupArgs pointer, the form in which CloseAll looks it up, and does not
    // keep the record alive.
    template <class Record>
    std::shared_ptr<Record> Named(char name, std::shared_ptr<Record> record = std::make_shared<Record>()) {
        _names[record.get()] = name;
        return record;
    }

    /// A popup to keep the queue waiting.
    void ShowFirst(char name) {
        Popups().AddPopupToQueue(Named(name, MakePopupRecord(PopupArgs{}, MakePopupTemplate<Probe>())));
        Do("wait 0.5");
    }

private:
    std::map<const PopupArgs*, char> _names;
};

TEST_F(EntryPoints, OfTheRotatingEventsKeepTheirProgressInsideTheSafeArea) {
    Do("until scene MenuScene");
    Screen::Resize(1080, 2340, {0, 160, 1080, 2100});  // a deep notch; one unit a pixel
    for (const char* popup : {"ItemCollectProgressPopup", "StreakEventProgressPopup", "SagaMapEventProgressPopup"}) {
        SCOPED_TRACE(popup);
        Do(fmt::format("open {}\nwait 1", popup));
        // The safe area's 160 + 2100 leaves 80 of the 2340 pixels at the other edge; the canvas
        // takes the 2100 between them, not the full height.
        EXPECT_NEAR(Popups().GetCurrentActivePopup()->CanvasBox().Size().y, 2100, 1);
        std::vector<json::Value> clipped = State("/clipped").Items();
        std::erase(clipped, json::Value("#DebuggerButton"));  // the developers' corner, over everything
        EXPECT_THAT(clipped, testing::IsEmpty());
    }
}

TEST_F(EntryPoints, OfAFeatureThatIsNotRunningShowNothingAndGoOn) {
    Do("home");
    Popups().SetFeatureTemplate("GuildStarChestRewardPopup", {});  // as before the feature is built
    int closes = 0;
    const Action onClose{Unowned, [&closes] { ++closes; }};
    GuildStarChestRewardPopupArgs chest;
    chest.OnPopupClose = onClose;
    // One call gets a copy and the next the record itself; both have to run OnPopupClose although
    // nothing opens, which makes 2.
    Popups().ShowGuildStarChestRewardPopup(chest);
    Popups().ShowGuildStarChestRewardPopup(std::move(chest));
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(Popups().IsPopupActive());
}

TEST_F(EntryPoints, ThatAskOnceFindTheSameRecordWaitingButNotAnEqualOne) {
    Do("home");
    for (const char* name : {"TreasureQuestProgressPopup", "PinataJoinPopupView", "PinataFinishPopupView"})
        Popups().SetFeatureTemplate(name, MakePopupTemplate<Probe>());
    ShowFirst('A');
    const auto progress = Named('P', std::make_shared<TreasureQuestProgressPopupArgs>());
    const auto join = Named('J', std::make_shared<PinataJoinPopupArgs>());
    const auto finish = Named('F', std::make_shared<PinataPartyViewData>());
    for (int twice = 0; twice < 2; ++twice) {
        Popups().ShowTreasureQuestProgressPopup(progress);
        Popups().ShowPinataPartyJoinPopup(join);
        Popups().ShowPinataPartyFinishPopup(finish);
    }
    Popups().ShowTreasureQuestProgressPopup(Named('Q', std::make_shared<TreasureQuestProgressPopupArgs>(*progress)));
    // Behind A the latest comes first: P, J, F and Q were added in that order. The second round
    // adds nothing, while Q, a copy of P's record, gets its own place.
    EXPECT_EQ(CloseAll(), "AQFJP");
}

TEST_F(EntryPoints, ThatReplaceTheActivePopupBringItBackAfterThemselves) {
    Do("home");
    Popups().SetFeatureTemplate("ProPassInfoPopup", MakePopupTemplate<Probe>());
    ShowFirst('A');
    for (const char name : {'B', 'C'})
        Popups().AddPopupToQueue(Named(name, MakePopupRecord(PopupArgs{}, MakePopupTemplate<Probe>())));
    int closes = 0;
    const Popup* replaced = Popups().GetCurrentActivePopup();
    // Set on the record, which returns with A, and not on the popup object, which goes.
    Popups().GetCurrentActivePopup()->PropertyArgs->OnPopupClose = {Unowned, [&closes] { ++closes; }};
    Popups().ShowPopupProPassInfoPopup();
    EXPECT_NE(Popups().GetCurrentActivePopup(), replaced) << "gone at once";
    EXPECT_EQ(closes, 0);

    // B and C were already waiting, so they go first; then come the pass popup, whose record has
    // no name here, and A with its old record.
    EXPECT_EQ(CloseAll(), "BC?A");
    EXPECT_EQ(closes, 1) << "the replaced popup closes once, when it has come back";
}

TEST_F(EntryPoints, TheStickerInfoAsksOnlyTheActivePopupThatOffersIt) {
    Do("home");
    StickerProbe::asked = 0;
    Popups().ShowSeasonalEventStickerInfoPopup();
    EXPECT_FALSE(Popups().IsPopupActive());
    ShowFirst('A');
    Popups().AddPopupToQueue(Named('S', MakePopupRecord(PopupArgs{}, MakePopupTemplate<StickerProbe>())));
    Popups().ShowSeasonalEventStickerInfoPopup();
    EXPECT_EQ(StickerProbe::asked, 0) << "waiting in the queue";
    Popups().GetCurrentActivePopup()->ClosePopup();
    Do("wait 0.5");
    Popups().ShowSeasonalEventStickerInfoPopup();
    EXPECT_EQ(StickerProbe::asked, 1);
    EXPECT_EQ(CloseAll(), "S");
}

TEST_F(EntryPoints, AnInfoViewIsMadeOnceWithItsFirstReward) {
    Do("home");
    int made = 0;
    Popups().SetFeatureView("TreasureQuestInfoView", [&made](Widget& container, int reward) -> Widget& {
        ++made;
        return *container.Add(Label(std::to_string(reward)));
    });
    Popups().ShowTreasureQuestInfoView(50);
    Popups().HideTreasureQuestInfoView();
    // Hiding does not discard the view: this call reuses it, and its 80 is not applied.
    Popups().ShowTreasureQuestInfoView(80);
    Do("wait 0.5");
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(Shows("50"));
    EXPECT_FALSE(Shows("80"));
    EXPECT_FALSE(Popups().IsPopupActive());
}

TEST_F(EntryPoints, TheNoGoldStoreButtonOnlyClosesTheWarning) {
    Do("home");
    int storeCalls = 0;
    Popups().OnOpenStoreTriggered.Add({Unowned, [&storeCalls] { ++storeCalls; }});
    Popups().ShowNoGoldWarningPopup({});
    Do("wait 0.5\ntap #store\nwait 1");
    EXPECT_FALSE(Popups().IsPopupActive());
    // The event does go out, yet the menu does not follow it: scene and page stay as they were.
    EXPECT_EQ(storeCalls, 1);
    Do("expect /scene \"MenuScene\"");
    EXPECT_EQ(Scenes::Root().FindInChildren<MenuUI>()->CurrentMenuPage(), MenuPages::MainMenu);
}

}  // namespace
}  // namespace tandix
