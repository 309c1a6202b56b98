#pragma once

#include <functional>
#include <vector>

#include "core/scenes/MenuPages.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Widget.h"

namespace tandix {

class BaseMenuPage;
class MenuTabBar;
class MenuUI;
struct ShowMenuPageEvent;

/// What the pager is given by the scene that builds it, for what the features above it own: the pages, the count of
/// the store's purchases and the advert on the way back to the main page.
struct MenuUIParts {
    /// The pages of the strip, in the order of `MenuPages`, and the lives page.
    std::function<UiList(MenuUI&)> StripPages;
    std::function<Ui(MenuUI&)> LifePage;
    /// Called as the pager is created: it subscribes `OnPurchaseItemSucceed` to the purchases.
    std::function<void(MenuUI&)> FollowPurchases;
    /// On the way back to the main page, from the page left and with the purchases made on that visit to the store.
    std::function<void(MenuPages from, int purchasesMadeInStore)> ShowReturnInterstitial;
};

/// The menu's pager: five pages side by side on a strip, switched by tab, swipe, bus event or call, and the lives page,
/// which the life counter opens over whichever of them is in sight.
class MenuUI : public Widget {
public:
    explicit MenuUI(MenuUIParts parts) : _parts(std::move(parts)) {}

    Event<> OnScrollPageStart;          // a drag of the strip began
    Event<> OnScrollPageEnd;            // after every touch, once its page is decided
    Event<MenuPages> OnScrollPageSnap;  // the strip came to rest

    /// Whether swipes turn the page.
    bool IsDragActive = false;

    MenuPages CurrentMenuPage() const { return _currentMenuPage; }
    void SetCurrentMenuPage(MenuPages page);
    BaseMenuPage& GetPage(MenuPages page) const;
    bool IsDraging() const { return _isDraging; }
    bool IsSliding() const { return _scrollPageTweener.IsActive(); }
    /// What the tabs do.
    void OnMenuPageButtonClicked(MenuPages page);
    /// What the life counter does: the lives page, or back to the page under it when it is open already.
    void OnLifeMenuPageButtonClicked();
    /// Counts a purchase made while the store is in sight.
    void OnPurchaseItemSucceed();

private:
    /// The touch being followed. Positions are screen pixels.
    struct Gesture {
        bool isTouchDown = false;
        bool isHorizontalDragThresholdDistanceReached = false;  // this and the next latch for the rest of the touch
        bool isVerticalDragThresholdDistanceReached = false;
        double dragStartTime = 0;
        Vec2 dragStartPos{0};
        Vec2 position{0};
        Vec2 lastDragPos{0};
    };

    void BuildLayout() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override { IsDragActive = false; }
    void OnEvent(const ShowMenuPageEvent& event);

    void GoTo(MenuPages page);
    void OpenPage(MenuPages page, bool withAnim);
    void SlideToPage(MenuPages page);
    void FitToScreen();
    void ShowLifeMenuPage(bool shown);
    /// The page on the strip: the current one, or the one under the lives page.
    MenuPages StripPage() const { return _currentMenuPage == MenuPages::LifeMenu ? _pageBeneath : _currentMenuPage; }

    bool UpdateDragPossible();
    void DragStep();
    void Release(bool isCancelled);

    MenuUIParts _parts;
    MenuPages _currentMenuPage = MenuPages::MainMenu;
    MenuPages _pageBeneath = MenuPages::MainMenu;  // while the lives page is open
    std::vector<Handle<BaseMenuPage>> _menuPageList;
    Handle<BaseMenuPage> _lifeMenuPage;
    Tween _lifeMenuPageTweener;
    Handle<Widget> _strip;
    Handle<MenuTabBar> _tabBar;
    Tween _scrollPageTweener;
    Gesture _gesture;
    float _dragReferenceVelocity = 0;
    bool _isDraging = false;
    int _purchasesMadeInStore = 0;  // during this visit
};

}  // namespace tandix
