/*
 * Plays the game at random from a seed, while breaking and mending the network, the backend and
 * the ads. Each round draws one weighted action, lets a few frames pass, checks that the board has
 * lost no item and notes the popup on show. Most actions are sent as driver command lines and
 * logged, so that a failing run can be followed. The stopped backend and the faulty paths are
 * remembered between actions, so that they can be put right before a trip home or into a level and
 * at the end of play.
 */
#include "drive/Monkey.h"

#include <algorithm>

#include "drive/Board.h"
#include "drive/Command.h"
#include "drive/Observe.h"
#include "gameplay/item/PairMatchItem.h"
#include "gameplay/match/PairMatchController.h"
#include "platform/json/Json.h"
#include "platform/runtime/Screen.h"
#include "player/network/wire/Endpoints.h"

namespace tandix {
namespace {

constexpr std::string_view FaultyPaths[] = {endpoints::UpdateUserData.path,
                                            endpoints::GetUserData.path,
                                            endpoints::DeleteUserData.path,
                                            endpoints::VerifyPayment.path,
                                            endpoints::IsTestPurchase.path,
                                            endpoints::ClaimFreeGold.path,
                                            endpoints::SetNickname.path,
                                            endpoints::GetNotificationReward.path,
                                            endpoints::ClaimNotificationReward.path,
                                            endpoints::GetVideoAdReward.path,
                                            endpoints::VerifySubscriptionRewards.path,
                                            endpoints::ClaimDailyReward.path,
                                            endpoints::ClaimWheelOfFortune.path,
                                            endpoints::GetAllLeaderboards.path,
                                            endpoints::GetTournamentData.path,
                                            endpoints::ClaimTournamentReward.path,
                                            endpoints::GetGuild.path,
                                            endpoints::JoinGuild.path,
                                            endpoints::GetActiveGuildEvent.path,
                                            endpoints::ClaimGuildStarChestReward.path,
                                            endpoints::RequestGuildHelp.path,
                                            endpoints::GetWaitingHelps.path,
                                            "/auth/token",
                                            "/auth/link"};
constexpr const char* Faults[] = {"drop", "500", "garbage", "badhash", "code -1", "code 111"};
// Being offline is listed twice, which gives it half of the draws.
constexpr const char* DeviceTroubles[] = {"offline", "offline", "ads noload", "ads noshow"};
constexpr const char* Links[] = {"tandix://claim?offerId=welcome", "tandix://claim?offerId=boosters",
                                 "tandix://rv?offerId=bonus", "tandix://claim?offerId=%zz&", "tandix://"};
constexpr const char* Texts[] = {"Ada", "<b>x</size>", "🐒🍌", "\"'; --", "a rather long text for one small field"};
constexpr const char* Provisions[] = {"gold 1",  "gold 5000", "lives 0",  "lives 1",
                                      "lives 5", "level 12",  "level 35", "level 60"};
// The longest absence, 90,000 seconds, makes 25 hours and so always crosses midnight.
constexpr int SecondsAway[] = {0, 5, 90, 1900, 22'000, 90'000};
/// From a double tap to a look at the screen.
constexpr int FramesBetweenActions[] = {0, 0, 2, 6, 15, 25, 40};

// An active match is not enough: a popup over it or a pause button out of reach means that the
// weights for elsewhere apply.
bool IsTrayInPlay() {
    const PairMatchController* board = FindBoard();
    return board && board->IsPairMatchActive() && ActivePopupName().empty() && CanTap("#pause");
}

}  // namespace

void Monkey::Play(float seconds) {
    // The budget is in frames, which go on counting over restarts: 10 seconds are 600 frames. It
    // is tested between actions, so the last action may run past it.
    const int64_t lastFrame = _driver.FramesRun() + RoundToInt(seconds / Driver::FrameSeconds);
    for (; _driver.FramesRun() < lastFrame; ++_actions) {
        Act();
        _driver.StepFrames(OneOf(FramesBetweenActions));
        CheckNoItemIsLost();
        if (std::string popup = ActivePopupName(); !popup.empty()) _seenPopups.insert(std::move(popup));
        // The request is cleared as it is read, and a quitting player is followed by a fresh
        // launch, so play goes on until the budget is spent.
        if (std::exchange(_driver.GetEngine().app.isQuitRequested, false)) Restart();
    }
    Recover();
}

void Monkey::Report(json::Value& answer) const {
    answer.Set("actions", _actions);
    answer.Set("popups", json::ToValue(std::vector(_seenPopups.begin(), _seenPopups.end())));
    answer.Set("buttons", json::ToValue(std::vector(_tappedButtons.begin(), _tappedButtons.end())));
}

void Monkey::Act() {
    struct Habit {
        void (Monkey::*act)();
        int weightInPlay, weightElsewhere;
    };
    // Weights are relative within their column, which adds up to 233 in play and 372 elsewhere.
    // Dragging thus takes about 43% of the turns in play, and tapping buttons about 70% elsewhere.
    // A weight of 0 rules the action out.
    static constexpr Habit Habits[] = {
        {&Monkey::TapButton, 30, 260}, {&Monkey::TapAnywhere, 20, 30}, {&Monkey::Swipe, 20, 15},
        {&Monkey::DragItem, 100, 3},   {&Monkey::MatchPairs, 25, 0},   {&Monkey::PressBack, 5, 15},
        {&Monkey::TypeText, 0, 6},     {&Monkey::Idle, 8, 10},         {&Monkey::LeaveApp, 5, 6},
        {&Monkey::Disturb, 10, 16},    {&Monkey::FollowLink, 1, 2},    {&Monkey::Provide, 1, 3},
        {&Monkey::Restart, 1, 1},      {&Monkey::GoHome, 2, 3},        {&Monkey::EnterLevel, 0, 2},
        {&Monkey::RunClockDown, 5, 0},
    };
    const auto weight = IsTrayInPlay() ? &Habit::weightInPlay : &Habit::weightElsewhere;
    int total = 0;
    for (const Habit& habit : Habits) total += habit.*weight;
    // The draw lies below the total, so some habit always takes it below zero. In play a draw of
    // 60 falls to 30 after TapButton, to 10 after TapAnywhere and to -10 at Swipe, which is
    // chosen.
    int draw = _rng.Range(0, total);
    for (const Habit& habit : Habits) {
        draw -= habit.*weight;
        if (draw < 0) return (this->*habit.act)();
    }
}

void Monkey::Do(const std::string& line) {
    Log::Info("monkey: {}", line);
    _driver.Do(line);
}

// Both records are emptied as they are read. The paths form a set, so one that was made faulty
// several times is switched off once.
void Monkey::Recover() {
    if (std::exchange(_isBackendStopped, false)) Do("backend start");
    for (const std::string& path : std::exchange(_faultyPaths, {})) Do("fault " + path + " off");
    Do("online");
    Do("ads ok");
}

Vec2 Monkey::AnyPixel() {
    return {_rng.Range(0.0f, Screen::Size().x), _rng.Range(0.0f, Screen::Size().y)};
}

void Monkey::TapButton() {
    std::vector<InspectedButton> buttons = Inspector().Buttons();
    // Buttons covered by something else are dropped, while those merely scrolled out of view stay,
    // since scrolling can bring them back.
    std::erase_if(buttons, [](const auto& button) { return button.covered && !button.scrolledAway; });
    if (buttons.empty()) return Do("wait 0.25");

    // A second draw favours the buttons it has yet to try, which lead to the less common screens.
    const InspectedButton* button = &OneOf(buttons);
    // With ten buttons of which one is untried, the second draw lifts its chance from 10% to 19%.
    if (_tappedButtons.contains(button->name)) button = &OneOf(buttons);
    // Scrolling is the whole action here; the button is not recorded as tapped until a later turn
    // really taps it.
    if (button->scrolledAway) return Inspector::ScrollIntoView(*button->widget);
    Log::Info("monkey: tap #{} in {}", button->name, ActivePopupName());
    _tappedButtons.insert(button->name);
    TapAt(_driver, button->tapPoint);
    // Now and then a second tap follows at the same place, even if the first has already changed
    // the screen.
    if (Chance(0.15f)) TapAt(_driver, button->tapPoint);
}

void Monkey::TapAnywhere() {
    const Vec2 pixel = AnyPixel();
    Log::Info("monkey: tap at {} {}", pixel.x, pixel.y);
    TapAt(_driver, pixel);
}

void Monkey::Swipe() {
    const Vec2 from = AnyPixel();
    const Vec2 to = AnyPixel();
    Do(fmt::format("swipe {} {} {} {}", from.x, from.y, to.x, to.y));
}

// Into the match point or anywhere, even off the screen; now and then something happens before the finger lifts.
void Monkey::DragItem() {
    const PairMatchController* board = FindBoard();
    if (!board || board->GetInstantiatedPairMatchItemList().empty()) return;
    const PairMatchItem* item = OneOf(board->GetInstantiatedPairMatchItemList());
    if (!item) return;
    const Vec2 from = PixelOf(*item);
    // The scaled pixel reaches a fifth of the screen beyond each edge: on a width of 1000, x runs
    // from -200 to 1200. Nothing is read from the item once the touch begins, as it may be gone by
    // then.
    const Vec2 to = Chance(0.6f) ? MatchPointPixel() : AnyPixel() * 1.4f - Screen::Size() * 0.2f;

    Log::Info("monkey: drag {}", ToString(item->PairMatchItemType));
    _driver.Touch(TouchPhase::Began, from);
    _driver.Touch(TouchPhase::Moved, to);
    _driver.StepFrames(_rng.Range(0, 12));
    if (Chance(0.1f)) (this->*OneOf(std::array{&Monkey::PressBack, &Monkey::LeaveApp, &Monkey::Idle}))();
    _driver.Touch(Chance(0.1f) ? TouchPhase::Canceled : TouchPhase::Ended, to);
}

// The clock may well run out first, which is no fault.
void Monkey::MatchPairs() {
    const std::string line = Chance(0.12f) ? "match all" : "match 2";
    Log::Info("monkey: {}", line);
    // Executed rather than done, so that a failure comes back as an answer and its text can be
    // judged. An error that does not start with "play ended" is thrown again and stops the monkey.
    const json::Value answer = _driver.Execute(line);
    const std::string error = answer["ok"].AsBool() ? "" : answer["error"].AsText();
    if (!error.empty() && !error.starts_with("play ended")) throw DriverError(error);
}

void Monkey::PressBack() {
    Do("back");
}

void Monkey::TypeText() {
    Do(fmt::format("type {}", OneOf(Texts)));
}

void Monkey::Idle() {
    Do(fmt::format("wait {}", _rng.Range(1, 7)));
}

void Monkey::LeaveApp() {
    Do("pause");
    Do(fmt::format("skip {}", OneOf(SecondsAway)));
    Do("resume");
}

void Monkey::Disturb() {
    // The chances apply in turn to what is left: 35% mend everything, 19.5% trouble the device,
    // about 4.5% toggle the backend, and the remaining 41% or so make one path faulty.
    if (Chance(0.35f)) return Recover();
    if (Chance(0.3f)) return Do(OneOf(DeviceTroubles));
    if (Chance(0.1f)) {
        _isBackendStopped = !_isBackendStopped;  // the chat server with it
        return Do(_isBackendStopped ? "backend stop" : "backend start");
    }
    const std::string path(OneOf(FaultyPaths));
    // Recorded before the command is sent, so that Recover knows which path to switch off.
    _faultyPaths.insert(path);
    Do(fmt::format("fault {} {}", path, OneOf(Faults)));
}

void Monkey::FollowLink() {
    Do(fmt::format("link {}", OneOf(Links)));
}

void Monkey::Provide() {
    Do(fmt::format("give {}", OneOf(Provisions)));
}

void Monkey::RunClockDown() {
    Do("give seconds 2");
}

void Monkey::Restart() {
    _isBackendStopped = false;  // a new game starts its own
    Do("restart");
}

// These two find the dead ends that a later restart would hide.
void Monkey::GoHome() {
    Recover();
    Do("home");
}

void Monkey::EnterLevel() {
    Recover();
    // Lives are topped up and faults lifted first, so that neither can be the reason when the
    // level does not open.
    Do("give lives 5");
    Do("play");
}

namespace {

// Takes the seed and then the seconds: "monkey 7 30" plays seed 7 for 1800 frames. The report is
// written only if play ends without throwing.
const Command MonkeyCommand("monkey", [](Driver& driver, Arguments& arguments, json::Value& answer) {
    Monkey monkey(driver, static_cast<uint64_t>(arguments.Int()));
    monkey.Play(static_cast<float>(arguments.Number()));
    monkey.Report(answer);
});

}  // namespace
}  // namespace tandix
