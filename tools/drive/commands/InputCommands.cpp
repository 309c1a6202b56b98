/*
 * Turns script lines into finger and keyboard input for the game. The touch commands go through
 * the driver, while `type`, `key` and `back` push into Input themselves and then step the driver's
 * frames, so that the game can take the input up. A finger put down by `touch` stays down between
 * commands, so that command asks Input for the current touch on each run.
 */
#include "drive/Command.h"
#include "drive/Observe.h"

namespace tandix {
namespace {

const Command TapCommand("tap",
                         [](Driver& driver, Arguments& arguments, json::Value&) { Tap(driver, arguments.Rest()); });

// The button is looked up before the first tap, since that tap may move or close it. The second
// tap goes to the point found then, whatever is there by now.
const Command DoubleTapCommand("doubletap", [](Driver& driver, Arguments& arguments, json::Value&) {
    const std::string query = arguments.Rest();
    const auto button = FindButton(query);
    Tap(driver, query);
    TapAt(driver, button->tapPoint);
});

const Command TouchCommand("touch", [](Driver& driver, Arguments& arguments, json::Value&) {
    const std::string what = arguments.Word();
    const auto touch = Input::GetTouch();
    const bool isDown = touch && !touch->IsOver();
    // Only `down` needs a free screen; the other words need a finger on it. An unknown word with
    // no finger down therefore fails here, and reaches the last branch only while one is down.
    if (isDown == (what == "down")) throw DriverError(isDown ? "the finger is down already" : "no finger is down");

    if (what == "down" || what == "move") {
        driver.Touch(isDown ? TouchPhase::Moved : TouchPhase::Began, arguments.Point());
    } else if (what == "up" || what == "cancel") {
        // The finger leaves from where it last was, so these two words read no point.
        driver.Touch(what == "up" ? TouchPhase::Ended : TouchPhase::Canceled, Driver::FlipY(touch->position));
    } else {
        throw DriverError("a touch goes down, moves, goes up or is cancelled");
    }
});

const Command SwipeCommand("swipe", [](Driver& driver, Arguments& arguments, json::Value&) {
    constexpr float Steps = 10;
    const Vec2 from = arguments.Point();
    const Vec2 to = arguments.Point();
    driver.Touch(TouchPhase::Began, from);
    // From x 0 to x 100 the moves land on 10, 20 and so on up to 100, so the finger is already at
    // the end when it lifts.
    for (int step = 1; step <= Steps; ++step) driver.Touch(TouchPhase::Moved, Lerp(from, to, float(step) / Steps));
    driver.Touch(TouchPhase::Ended, to);
});

/// One key, and so one frame, for each character, as a keyboard sends them.
const Command TypeCommand("type", [](Driver& driver, Arguments& arguments, json::Value&) {
    const std::string text = arguments.Text();
    for (size_t start = 0, end = 0; start < text.size(); start = end) {
        // A character runs on over its UTF-8 continuation bytes, those of the form 10xxxxxx. For
        // "é", the bytes C3 A9, end stops at start + 2 and both go out as one key.
        end = start + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        Input::PushText(text.substr(start, end - start));
        driver.StepFrames();
    }
});

const Command KeyCommand("key", [](Driver& driver, Arguments& arguments, json::Value&) {
    static const std::map<std::string, Key> Keys = {
        {"back", Key::Back}, {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"enter", Key::Enter},
        {"left", Key::Left}, {"right", Key::Right},         {"home", Key::Home},     {"end", Key::End},
        {"copy", Key::Copy}, {"paste", Key::Paste},
    };
    const std::string name = arguments.Word();
    const auto key = Keys.find(name);
    if (key == Keys.end()) throw DriverError("there is no key " + name);
    Input::PushKey(key->second);
    driver.StepFrames();
});

const Command BackCommand("back", [](Driver& driver, Arguments&, json::Value&) {
    Input::PushKey(Key::Back);
    driver.StepFrames();
});

}  // namespace
}  // namespace tandix
