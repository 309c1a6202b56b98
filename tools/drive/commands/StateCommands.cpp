/*
 * Shows a script what is on the screen and in storage, and lets it check or change that. State
 * fields each read one part; `state` gathers all of them into one object, and `expect` runs
 * `state` and compares a single value in it. The helpers at the top turn inspected texts and
 * buttons into JSON with rounded numbers, so that answers can be compared exactly. `store` goes
 * the other way and writes one stored value.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "drive/Command.h"
#include "drive/Observe.h"
#include "platform/json/Json.h"
#include "platform/runtime/Scenes.h"
#include "platform/storage/Prefs.h"

namespace tandix {
namespace {

// Gives [x, y, width, height]. The size is rounded by itself and not taken from rounded corners: a
// box from x 10.4 to 20.6 gives x 10 and width 10, although its right edge rounds to 21.
json::Value Rect(const Box& box) {
    const Vec2 size = box.max - box.min;
    return json::ToValue(
        std::array{RoundToInt(box.min.x), RoundToInt(box.min.y), RoundToInt(size.x), RoundToInt(size.y)});
}

/// "#RRGGBB", or "#RRGGBBAA" when it is not opaque.
std::string Hex(const Color& color) {
    // Clamping keeps each channel to two digits: 0.2 gives 51, which is 33, and 1.5 gives FF
    // rather than overflowing.
    const auto byte = [](float channel) { return RoundToInt(std::clamp(channel, 0.0f, 1.0f) * 255); };
    std::string hex = fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
    // The test is on the unrounded alpha, so 0.999 still adds a pair of digits, and that pair is
    // FF.
    return color.a < 1 ? hex + fmt::format("{:02X}", byte(color.a)) : hex;
}

// Size keeps one decimal and alpha two, so an alpha of 0.456 reads 0.46. The fill lists its top
// colour before its bottom one, and a text without an outline has null there.
json::Value Describe(const InspectedText& text) {
    return json::Value::Object({{"text", text.text},
                                {"rect", Rect(text.rect)},
                                {"size", std::round(text.size * 10) / 10},
                                {"fill", json::ToValue(std::array{Hex(text.fill.top), Hex(text.fill.bottom)})},
                                {"outline", text.outline ? json::Value(Hex(*text.outline)) : json::Value()},
                                {"heavy", text.heavy},
                                {"alpha", std::round(text.alpha * 100) / 100},
                                {"enabled", text.enabled},
                                {"covered", text.covered},
                                {"drawnOver", text.drawnOver}});
}

json::Value Describe(const InspectedButton& button) {
    return json::Value::Object({{"name", button.name},
                                {"text", button.text},
                                {"rect", Rect(button.rect)},
                                {"enabled", button.enabled},
                                {"covered", button.covered}});
}

const StateField SceneField("scene", [](Driver&) { return json::Value(Scenes::ActiveName()); });
const StateField TextsField("texts", [](Driver&) { return json::ToValue(Inspector().Texts()); });
const StateField TextLooksField("textLooks", [](Driver&) {
    const Inspector screen;
    json::Value looks = json::Value::Array();
    for (const InspectedText& text : screen.TextLooks()) looks.Add(Describe(text));
    return looks;
});
const StateField ClippedField("clipped", [](Driver&) { return json::ToValue(Inspector().Clipped()); });
const StateField StoreField("store", [](Driver&) { return Prefs::Snapshot(); });
const StateField ErrorsField("errors", [](Driver& driver) { return json::ToValue(driver.Errors()); });

// Null stands for no popup, so `expect` can check for it with a plain null.
const StateField PopupField("popup", [](Driver&) {
    const std::string name = ActivePopupName();
    return name.empty() ? json::Value() : json::Value(name);
});

const StateField ButtonsField("buttons", [](Driver&) {
    const Inspector screen;
    json::Value buttons = json::Value::Array();
    for (const InspectedButton& button : screen.Buttons()) buttons.Add(Describe(button));
    return buttons;
});

// Takes whatever fields are registered, from any of the command files, so a new StateField shows
// up here without a change.
const Command StateCommand("state", [](Driver& driver, Arguments&, json::Value& answer) {
    for (const auto& [key, read] : StateField::All()) answer.Set(key, read(driver));
});

/// `store KEY JSON`: a whole number is stored as an int, another number as a float, a text as a text; null deletes.
const Command StoreCommand("store", [](Driver& driver, Arguments& arguments, json::Value&) {
    const std::string key = arguments.Word();
    const std::string valueText = arguments.Rest();
    const auto value = json::Parse(valueText);
    // An empty result means that the text is not JSON; a JSON null is a value of its own and
    // deletes the key.
    if (!value || !(value->IsNull() || value->IsNumber() || value->IsText())) {
        throw DriverError("a stored value is a JSON number, text or null: " + valueText);
    }
    if (value->IsNull()) {
        Prefs::DeleteKey(key);
    } else if (value->IsInt()) {
        // The two readings differ when the number does not fit an int: 3000000000 is refused here
        // rather than stored as something else.
        if (value->AsInt64() != value->AsInt()) throw DriverError("too large for a stored int: " + valueText);
        Prefs::SetInt(key, value->AsInt());
    } else if (value->IsNumber()) {
        Prefs::SetFloat(key, value->AsFloat());
    } else {
        Prefs::SetString(key, value->AsText());
    }
    driver.StepFrames();
});

// The pointer is one word and so cannot hold a space; the rest of the line is the expected JSON,
// so a text needs its quotes.
const Command ExpectCommand("expect", [](Driver& driver, Arguments& arguments, json::Value&) {
    const std::string pointer = arguments.Word();
    const std::string expectedText = arguments.Rest();
    const auto expected = json::Parse(expectedText);
    if (!expected) throw DriverError("not JSON: " + expectedText);

    const json::Value state = driver.Do("state");
    // The result points into `state`, which has to stay alive until the comparison is done. A
    // field that is present but null is found and compared; only a path that leads nowhere counts
    // as missing.
    const json::Value* actual = state.FindPointer(pointer);
    if (!actual) throw DriverError("the state has no " + pointer);
    if (*actual != *expected) throw DriverError(pointer + " is " + json::Write(*actual) + ", not " + expectedText);
});

}  // namespace
}  // namespace tandix
