/*
 * Opens three selling popups in turn and checks that the close button is held back at first, while
 * the back key works from the start.
 */
#include "support/OfferTest.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

using SellingPopupCloseButton = OfferTest;

// Each of them keeps its close button back for two seconds, and then shows it.
TEST_F(SellingPopupCloseButton, ComesAfterTwoSeconds) {
    WaitForMenu();
    for (const char* popup : {"FlashSalePopup", "GenericIapPopup", "TandixClubSalePopup"}) {
        SCOPED_TRACE(popup);
        Do(std::string("open ") + popup + "\nwait 0.2");
        // Makes sure that the popup is really open, as a tap on #close would also fail without
        // one.
        ASSERT_EQ(State("/popup"), json::Value(popup));
        EXPECT_FALSE(Try("tap #close"));
        Do("wait 1");
        EXPECT_TRUE(Try("tap #close"));
        Do("until no popup");
    }
}

TEST_F(SellingPopupCloseButton, TheBackKeyClosesAtOnce) {
    WaitForMenu();
    for (const char* popup : {"FlashSalePopup", "GenericIapPopup", "TandixClubSalePopup"}) {
        SCOPED_TRACE(popup);
        // The back key comes 0.2 seconds after opening, while the close button is still hidden.
        Do(std::string("open ") + popup + "\nwait 0.2\nback\nwait 0.5");
        EXPECT_EQ(State("/popup"), nullptr);
    }
}

}  // namespace
}  // namespace tandix
