/*
 * Keeps the menu's pages side by side on a strip that slides under the screen, with the lives page
 * fading in over it. Taps, events and swipes go through GoTo, which counts store visits, to
 * SetCurrentMenuPage, which hides the old page, opens the new one, rearranges the tabs and slides
 * the strip. OnUpdate follows the finger and moves the strip directly until Release picks a page.
 * OnLateUpdate then derives the indicator and the visibility of the pages from where the strip
 * stands.
 */
#include "ui/menu/MenuUI.h"

#include <algorithm>
#include <cmath>

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/events/EventSystemController.h"
#include "core/scenes/SceneLoadingController.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/SmoothDamp.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiSystem.h"
#include "player/record/UserController.h"
#include "ui/menu/BaseMenuPage.h"
#include "ui/menu/MenuLayout.h"
#include "ui/menu/MenuScrollItemUI.h"
#include "ui/menu/MenuTabBar.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr float SlideSeconds = 0.8f;
constexpr float LifeMenuFadeSeconds = 0.2f;
constexpr float PageGap = 0.02f;  // of the width

// Distances of the finger, in screen widths.
constexpr float DragStartDistance = 0.05f;
constexpr float FlickDistance = 0.1f;
// A release within FlickSeconds turns the page after a tenth of the width; a slower one has to
// cross half of it.
constexpr float SlowDragDistance = 0.5f;

constexpr float FlickSeconds = 0.2f;
constexpr float FollowSeconds = 0.01f;
constexpr float OverscrollFollow = 0.4f;

float PageWidth() {
    return Canvas::ScreenSize().x;
}

// The main page has the value zero and stands at the origin. At a width of 1000 the store is at
// -2040 and the leaderboard at 2040; the strip moves by the negative of this to bring a page into
// sight.
float PageX(MenuPages page) {
    return static_cast<float>(page) * PageWidth() * (1 + PageGap);
}

/// `SmoothDamp`, but stopping dead at the target.
float DampUpTo(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float next = SmoothDamp(current, target, velocity, smoothTime, deltaTime);
    // The product is positive while both values lie on the same side of the target. From 0 towards
    // 10, a step to 11 gives 1 times -10, so the result is 10 and the velocity is dropped, or it
    // would carry into the next call.
    if ((next - target) * (current - target) > 0) return next;
    velocity = 0;
    return target;
}

}  // namespace

void MenuUI::BuildLayout() {
    const UiList pages = _parts.StripPages(*this);
    // The pages have to come in the order of MenuLayout::IndexOf, because GetPage looks them up by
    // that index.
    for (const Ui& page : pages) page.Cover().Masked().Bind(_menuPageList);
    Add(Stack(pages).Cover().Bind(_strip));
    // Over the strip and under the bars; transparent, and so out of reach, until it opens.
    Add(_parts.LifePage(*this).Cover().Masked().Bind(_lifeMenuPage));
    _lifeMenuPage->SetAlpha(0);

    const Callback<MenuPages> onTab{this, &MenuUI::OnMenuPageButtonClicked};
    Add(View<MenuTabBar>(onTab).FillWidth().At(Anchor::Bottom, 0, Canvas::SafeInsets().bottom).Bind(_tabBar));
}

void MenuUI::OnCreate() {
    if (_parts.FollowPurchases) _parts.FollowPurchases(*this);
    Controllers().EventSystemController->SubscribeToEvent<ShowMenuPageEvent>({this, &MenuUI::OnEvent});
    Screen::OnResized().Add(this, &MenuUI::FitToScreen);
    _currentMenuPage = Controllers().SceneLoadingController->LastMenuPage;
    // The lives page lies over another page, and _pageBeneath is set on the way from that page, so
    // the menu does not start on it.
    if (_currentMenuPage == MenuPages::LifeMenu) _currentMenuPage = MenuPages::MainMenu;
    FitToScreen();
}

void MenuUI::OnStart() {
    IsDragActive = true;
    OpenPage(_currentMenuPage, false);
    // FitToScreen has already put the strip there, so this slide covers no distance; it is run for
    // the snap event at its end.
    SlideToPage(_currentMenuPage);
}

void MenuUI::FitToScreen() {
    for (BaseMenuPage* page : _menuPageList) page->SetOffset({PageX(page->MenuPage), 0});
    // A running slide aims at a position computed from the old width, so it has to end before the
    // strip is placed anew.
    _scrollPageTweener.Kill(true);
    _strip->SetOffset({-PageX(StripPage()), 0});
    _tabBar->ArrangeFor(StripPage(), 0);
}

BaseMenuPage& MenuUI::GetPage(MenuPages page) const {
    // The lives page is not in the list, so its index must not reach the lookup below.
    if (page == MenuPages::LifeMenu) return *_lifeMenuPage;
    return *_menuPageList.at(MenuLayout::IndexOf(page));
}

// Switching

void MenuUI::OnMenuPageButtonClicked(MenuPages page) {
    // A restricted page ignores taps on the tabs. OnEvent and SetCurrentMenuPage do not ask, so
    // the program itself can still switch away.
    if (GetPage(_currentMenuPage).IsScrollRestricted()) return;
    GoTo(page);
}

void MenuUI::OnLifeMenuPageButtonClicked() {
    if (GetPage(_currentMenuPage).IsScrollRestricted()) return;
    // The same button opens the lives page and closes it again, back to the page it was opened
    // over.
    GoTo(_currentMenuPage == MenuPages::LifeMenu ? _pageBeneath : MenuPages::LifeMenu);
}

void MenuUI::OnEvent(const ShowMenuPageEvent& event) {
    GoTo(event.MenuPageToShow);
}

void MenuUI::OnPurchaseItemSucceed() {
    // A purchase made on the lives page is not counted, even when the store lies beneath it.
    if (_currentMenuPage == MenuPages::StoreMenu) ++_purchasesMadeInStore;
}

/// Unlike a plain switch, this counts a visit to the store.
void MenuUI::GoTo(MenuPages page) {
    // Compared with the page on the strip, not the current one, so closing the lives page over the
    // store is no new visit.
    if (page == MenuPages::StoreMenu && page != StripPage()) Controllers().UserController->IncrementShopEnteredCount();
    SetCurrentMenuPage(page);
}

void MenuUI::SetCurrentMenuPage(MenuPages page) {
    // Read before the current page changes, since the page on the strip depends on it.
    const MenuPages left = StripPage();
    const MenuPages previous = std::exchange(_currentMenuPage, page);
    // Asking for the current page again skips all of this and just slides the strip back, which is
    // how a drag too short to turn the page ends.
    if (page != previous) {
        GetPage(previous).HidePage();
        if (previous == MenuPages::LifeMenu) {
            ShowLifeMenuPage(false);
        } else {
            _tabBar->Tab(previous).UnselectScrollItem();
        }
        if (page == MenuPages::LifeMenu) _pageBeneath = previous;
        // Back from the lives page to the store is the same visit to it.
        const int purchases = _purchasesMadeInStore;
        OpenPage(page, true);
        // OpenPage sets the count to zero for the store, so it is put back when the strip's page
        // has not changed.
        if (page == left) _purchasesMadeInStore = purchases;
        // Opening the lives page leaves the tabs arranged for the page beneath it.
        if (page != MenuPages::LifeMenu) _tabBar->ArrangeFor(page, SlideSeconds);
        if (page == MenuPages::MainMenu && _parts.ShowReturnInterstitial)
            _parts.ShowReturnInterstitial(left, _purchasesMadeInStore);
    }
    SlideToPage(StripPage());
}

void MenuUI::OpenPage(MenuPages page, bool withAnim) {
    // Returning early keeps the lives page from being remembered as the last page, and it has no
    // tab to select.
    if (page == MenuPages::LifeMenu) {
        ShowLifeMenuPage(true);
        return GetPage(page).ShowPage();
    }
    Controllers().SceneLoadingController->LastMenuPage = page;
    GetPage(page).ShowPage();
    _tabBar->Tab(page).SelectScrollItem(withAnim);
    if (page == MenuPages::StoreMenu) _purchasesMadeInStore = 0;
}

void MenuUI::ShowLifeMenuPage(bool shown) {
    // Without this, a quick close after an open would leave two fades working on the same alpha.
    _lifeMenuPageTweener.Kill();
    _lifeMenuPageTweener = _lifeMenuPage->TweenAlpha(shown ? 1 : 0, LifeMenuFadeSeconds).Ease(Ease::OutQuad);
}

void MenuUI::SlideToPage(MenuPages page) {
    // The page is captured by value, so the event names the target of this slide even if the
    // current page has changed by then.
    _scrollPageTweener.Kill();
    _scrollPageTweener = _strip->GetNode()
                             .TweenLocalMoveX(-PageX(page), SlideSeconds)
                             .Ease(Ease::OutExpo)
                             .OnComplete(this, [this, page] { OnScrollPageSnap.Raise(page); });
}

// Pages out of sight stay active, but are neither drawn nor touched.
void MenuUI::OnLateUpdate() {
    const float stripX = _strip->GetOffset().x;
    _tabBar->FollowStrip(stripX);
    // Under the lives page once it is fully open, the strip is out of sight too.
    const bool isCovered = _currentMenuPage == MenuPages::LifeMenu && _lifeMenuPage->Alpha() >= 1;
    // The sum is the page's place on the screen. At a width of 1000 with the strip at -720, the
    // main page is at -720 and the next at 300, so both are drawn; the one before, at -1740, is
    // not.
    for (BaseMenuPage* page : _menuPageList)
        page->SetAlpha(!isCovered && std::abs(stripX + page->GetOffset().x) < PageWidth() ? 1 : 0);
}

// Swiping

void MenuUI::OnUpdate() {
    const auto touch = Input::GetTouch();
    if (!touch) return;
    if (touch->phase == TouchPhase::Began) {
        // What lies over the menu without being a popup, such as an ad, keeps its touches to itself.
        const Widget* touched = Global<UiSystem>().WidgetAt(Canvas::FromScreen(touch->position));
        // A touch that begins during a gesture does not restart it. A touch on no widget at all is
        // accepted.
        if (_gesture.isTouchDown || (touched && !touched->GetNode().IsUnder(GetCanvas()->GetNode()))) return;
        _gesture = {.isTouchDown = true,
                    .dragStartTime = Time::RealNow(),
                    .dragStartPos = touch->position,
                    .position = touch->position};
    } else if (_gesture.isTouchDown) {
        _gesture.position = touch->position;
        touch->IsOver() ? Release(touch->phase == TouchPhase::Canceled) : DragStep();
    }
}

void MenuUI::OnApplicationPause(bool isPaused) {
    // A pause counts as lifting the finger, not as a cancelled touch, so a drag that went far
    // enough still turns the page.
    if (isPaused && _gesture.isTouchDown) Release(false);
}

// Besides answering, this updates the two threshold flags, which stay set until the gesture ends.
// DragStep and Release both call it, so the last position counts as well.
bool MenuUI::UpdateDragPossible() {
    const Vec2 travel = glm::abs(_gesture.position - _gesture.dragStartPos) / Screen::Size().x;
    if (!_gesture.isHorizontalDragThresholdDistanceReached && travel.x > DragStartDistance) {
        _gesture.isHorizontalDragThresholdDistanceReached = true;
        // Movement is measured from here on, so the strip does not jump by the distance that it
        // took to pass the threshold.
        _gesture.lastDragPos = _gesture.position;
    }
    const bool hasOwnList = _currentMenuPage != MenuPages::MainMenu;
    // On a page other than the main one, a finger that first moves vertically is taken to scroll,
    // and the gesture cannot turn the page any more. If both thresholds are passed in one frame,
    // the horizontal one wins because it is tested first.
    if (hasOwnList && !_gesture.isHorizontalDragThresholdDistanceReached && travel.y > DragStartDistance)
        _gesture.isVerticalDragThresholdDistanceReached = true;

    const float height = Screen::Size().y;
    // At a height of 2400 the gesture has to start between 400 and 2160, both included.
    const bool startedInBand = _gesture.dragStartPos.y >= height / 6 && _gesture.dragStartPos.y <= height - height / 10;
    // The lives page is not on the strip, so it does not turn.
    const bool isOnStrip = _currentMenuPage != MenuPages::LifeMenu;
    return _gesture.isHorizontalDragThresholdDistanceReached && !_gesture.isVerticalDragThresholdDistanceReached &&
           startedInBand && IsDragActive && isOnStrip && !GetPage(_currentMenuPage).IsScrollRestricted() &&
           !Popups().IsPopupActive();
}

void MenuUI::DragStep() {
    if (!UpdateDragPossible()) return;
    // The event is raised on the first step that moves the strip, not when the finger goes down.
    if (!std::exchange(_isDraging, true)) OnScrollPageStart.Raise();
    // A slide still running would fight the finger over the strip's position.
    _scrollPageTweener.Kill();

    const float x = _strip->GetOffset().x;
    // At a width of 1000 an outer page rests 2040 from the origin, already past 2000, so there a
    // finger movement of 50 units asks for 20.
    const float follow = std::abs(x) > 2 * PageWidth() ? OverscrollFollow : 1;
    // Finger positions are in screen pixels and the strip's offset is in canvas units, hence the
    // conversion through the share of the width.
    const float moved = (_gesture.position.x - _gesture.lastDragPos.x) / Screen::Size().x * PageWidth();
    _strip->SetOffset({DampUpTo(x, x + follow * moved, _dragReferenceVelocity, FollowSeconds, Time::Delta()), 0});
    _gesture.lastDragPos = _gesture.position;
}

void MenuUI::Release(bool isCancelled) {
    if (!isCancelled && UpdateDragPossible()) {
        const float travel = (_gesture.position.x - _gesture.dragStartPos.x) / Screen::Size().x;
        const bool isFlick = Time::RealNow() - _gesture.dragStartTime < FlickSeconds;
        const bool turns = std::abs(travel) > (isFlick ? FlickDistance : SlowDragDistance);
        // A finger moving right brings in the page on the left. A travel of -0.15 in 0.1 seconds
        // is a flick and gives 1; over 0.5 seconds it gives 0.
        const int step = !turns ? 0 : travel > 0 ? -1 : 1;
        const auto page = static_cast<MenuPages>(static_cast<int>(_currentMenuPage) + step);
        // The clamp keeps a swipe beyond either end on the outer page, and GoTo then slides the
        // strip back to it.
        GoTo(std::clamp(page, MenuPages::StoreMenu, MenuPages::LeaderboardMenu));
    } else if (_isDraging) {
        SlideToPage(_currentMenuPage);  // or a drag that a popup interrupted would leave the strip between two pages
    }
    _gesture = {};
    _isDraging = false;
    // A tap ends here too, so this event can come without an OnScrollPageStart before it.
    OnScrollPageEnd.Raise();
}

}  // namespace tandix
