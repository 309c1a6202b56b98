/*
 * Compares how long a frame takes while the team chat is dragged with 10 texts in it and with
 * 1,000. Each run plays a new player in a temporary data folder through the driver, founds a team,
 * sends the texts and lets a fresh connection bring them back before the list is dragged. The
 * report gets both medians, their ratio, and each run's slowest frame set against its own median.
 * Founding the team and opening the chat are separate from the measuring, so another bench can
 * call them with its own driver.
 */
#include "bench/ChatBench.h"

#include <algorithm>
#include <filesystem>

#include <optional>

#include <fmt/format.h>

#include "bench/Samples.h"
#include "bench/ShownFrames.h"
#include "core/ControllerManager.h"
#include "drive/Driver.h"
#include "guild/GuildController.h"
#include "guild/chat/ChatController.h"
#include "guild/pages/GuildChatPage.h"
#include "guild/pages/GuildMenuPage.h"
#include "platform/json/Json.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scenes.h"

namespace tandix {
namespace {

constexpr int FewMessages = 10;
constexpr int ManyMessages = 1000;
constexpr int DragFrames = 240;
// A frame runs after texts 0, 20, 40 and so on, so 1,000 texts are spread over 50 frames.
constexpr int SentPerFrame = 20;

// Looks the page up on each call and dereferences what it finds, so the menu with its team page
// must already be in the scene.
GuildChatPage& ChatPage() {
    return static_cast<GuildChatPage&>(Scenes::Root().FindInChildren<GuildMenuPage>()->ChatPage());
}

}  // namespace

void FoundTeamAndOpenChat(Driver& driver, int messages, const std::function<void()>& opening) {
    driver.Do("give level 30");
    driver.Do("give gold 1000");
    driver.Do("wait 2");
    driver.Do("home");  // past what the menu brings on arrival
    driver.Do("tap #tab-team");
    driver.Do("wait 2");
    bool isFounded = false;
    Controllers().GuildController->CreateGuild(
        "Bench Talkers", "", 0, 7, 1,
        {Unowned, [&](ReturnCodes code, const GuildInfoDTO*) { isFounded = code == ReturnCodes::OK; }});
    // The answer comes through the callback, so frames must run until it has set the flag.
    driver.WaitUntil("the team", [&] { return isFounded; });
    driver.Do("tap #teamtab2");
    driver.Do("wait 1");
    driver.Do("tap #teamtab1");
    driver.WaitUntil("the chat", [] { return Controllers().ChatController->IsConnectedToChatServer(); });

    // Each text is taken and stored by the server; a new connection's welcome then brings them all back.
    for (int i = 0; i < messages; ++i) {
        ChatPage().SendChatMessage(
            fmt::format("Message {} of the bench{}", i, i % 4 == 0 ? ", a longer one that runs over two lines" : ""));
        if (i % SentPerFrame == 0) driver.StepFrames();
    }
    driver.Wait(2);
    ChatPage().DisconnectFromChatServer();
    driver.Do("wait 1");
    // The chat tab has to be left first, so that the later tap on it opens the page again.
    driver.Do("tap #teamtab2");
    driver.Do("wait 1");
    if (opening) opening();
    driver.Do("tap #teamtab1");
    driver.WaitUntil("the welcome", [&] { return static_cast<int>(ChatPage().Rows().size()) >= messages; });
    driver.Do("wait 1");
}

namespace {

struct Dragged {
    double medianMilliseconds = 0;
    double slowestRatio = 0;  // of every frame from the chat page's opening
};

// A new player at level 30 who founds a team and fills its chat with that many texts.
Dragged MeasureDrag(int messages) {
    std::string pattern = std::filesystem::temp_directory_path() / "tandix-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) throw FatalError("No temporary folder can be made");
    const std::filesystem::path folder = pattern;
    Dragged dragged;
    {
        // The inner block ends the driver before the folder it works in is removed.
        Driver driver(DriverOptions{.engine = {.dataFolder = folder}});
        ShownFrames shown(driver);  // every frame drawn, as in the window
        driver.Do("until scene MenuScene");
        FoundTeamAndOpenChat(driver, messages, [&] { shown.Count(); });
        RecyclingList& list = ChatPage().ChatList();
        // Half way down, the list has room to move in both directions.
        list.ScrollTo(list.MaxScrollPosition() / 2);
        driver.Do("wait 0.5");

        Samples frames;
        double lowest = list.ScrollPosition(), highest = lowest;
        // From here the loop draws each frame itself and hands over its time with Add.
        shown.Pause();
        driver.Touch(TouchPhase::Began, {270, 430});
        for (int frame = 0; frame < DragFrames; ++frame) {
            const Stopwatch watch;
            const int step = frame % 60;
            // One sweep takes 60 frames and ends where it began: step 0 gives 430, step 15 gives
            // 555, step 30 gives 680 and step 45 gives 555 again.
            const float y = 430.0f + 250.0f * static_cast<float>(step < 30 ? step : 60 - step) / 30.0f;
            driver.Touch(TouchPhase::Moved, {270, y});
            driver.StepFrames();
            Global<Renderer>().DrawFrame();
            frames.Add(watch.Milliseconds());
            shown.Add(watch.Milliseconds());
            lowest = std::min(lowest, list.ScrollPosition());
            highest = std::max(highest, list.ScrollPosition());
        }
        // A drag that moved nothing would measure nothing.
        if (highest - lowest < 100) throw FatalError(fmt::format("The chat of {} did not scroll", messages));
        driver.Touch(TouchPhase::Ended, {270, 430});
        dragged.medianMilliseconds = frames.Median();
        dragged.slowestRatio = shown.RatioTo(dragged.medianMilliseconds);
    }
    std::filesystem::remove_all(folder);
    return dragged;
}

}  // namespace

void MeasureChat(json::Value& report) {
    const Dragged few = MeasureDrag(FewMessages);
    const Dragged many = MeasureDrag(ManyMessages);
    // The ratio is rounded to three places: medians of 3 ms and 3.5 ms give 1.167. A median of 0
    // for the few gives 0 instead of a division by it.
    report.Set("chat_drag_ms_10", few.medianMilliseconds)
        .Set("chat_drag_ms_1000", many.medianMilliseconds)
        .Set("chat_ratio", few.medianMilliseconds > 0
                               ? std::round(many.medianMilliseconds / few.medianMilliseconds * 1000) / 1000
                               : 0)
        .Set("chat_slowest_ratio_10", few.slowestRatio)
        .Set("chat_slowest_ratio_1000", many.slowestRatio);
}

}  // namespace tandix
