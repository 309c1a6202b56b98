/*
 * Keeps a bounded log and a list of option containers, and draws both as tabs of an immediate-mode
 * panel. Log lines arrive through Capture from construction on, whether or not the panel is open.
 * Showing the panel subscribes Draw to the GUI's draw event and hiding it unsubscribes, so a
 * closed panel costs no drawing. Option rows are not stored: they are requested from the
 * containers whenever they are drawn or invoked.
 */
#include "debug/console/DebugConsole.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/immediate/ImmediateGui.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/StackTrace.h"

namespace tandix {
namespace {

constexpr const char* UngroupedCategory = "Default";
constexpr const char* PanelTitle = "Debug Console";

Color TypeColor(LogType type) {
    switch (type) {
        case LogType::Warning: return Color::Hex(0xFFD54A);
        case LogType::Error:
        case LogType::Exception: return Color::Hex(0xFF6B6B);
        default: return Color::Hex(0xE8E8F0);
    }
}

const char* TypeName(LogType type) {
    switch (type) {
        case LogType::Warning: return "W";
        case LogType::Error: return "E";
        case LogType::Exception: return "X";
        default: return "I";
    }
}

}  // namespace

DebugConsole::DebugConsole() {
    Log::OnLine().Add(this, &DebugConsole::Capture);
}

void DebugConsole::Init() {
    // Only the first call gets past this line; the message it logs reaches Capture like any other.
    if (std::exchange(_isInitialized, true)) return;
    Log::Info("Debug console started");
}

void DebugConsole::ShowDebugPanel(bool /*requireEntryCode*/) {
    // Returning while the panel is visible also keeps Draw from being subscribed twice, which
    // would draw the panel twice a frame.
    if (!_isInitialized || _isVisible) return;
    _isVisible = true;
    const Vec2 canvas = ImmediateGui::CanvasSize();
    // Leaves 10 units free at either side, starts 40 down and takes 72% of the height: a 1080 by
    // 1920 canvas gives a panel 1060 wide and 1382.4 high.
    _panel = {10, 40, canvas.x - 20, canvas.y * 0.72f};
    Global<ImmediateGui>().OnDraw.Add(this, &DebugConsole::Draw);
    PanelVisibilityChanged.Raise(true);
}

void DebugConsole::HideDebugPanel() {
    if (!_isVisible) return;
    _isVisible = false;
    Global<ImmediateGui>().OnDraw.RemoveAll(this);
    PanelVisibilityChanged.Raise(false);
}

void DebugConsole::AddOptionContainer(DebugOptionContainer& container) {
    // Containers are told apart by address, so registering one again changes nothing. Only the
    // pointer is kept: the container must stay alive as long as it is listed here.
    if (std::ranges::find(_containers, &container) == _containers.end()) _containers.push_back(&container);
}

// Collects the rows afresh from the containers on each call, so a container may change its rows
// between calls. The result belongs to the caller.
std::vector<DebugOption> DebugConsole::Options() const {
    std::vector<DebugOption> all;
    for (DebugOptionContainer* container : _containers) {
        std::ranges::move(container->Options(), std::back_inserter(all));
    }
    // Gives each category a rank by first appearance: rows from A, B, A rank A as 0 and B as 1, so
    // both A rows come first.
    std::map<std::string, size_t> firstSeen;
    for (const DebugOption& option : all) {
        const std::string category = option.category.empty() ? UngroupedCategory : option.category;
        firstSeen.try_emplace(category, firstSeen.size());
    }
    // The sort is stable, so rows with the same category and sort number keep the order in which
    // their containers gave them.
    std::ranges::stable_sort(all, [&](const DebugOption& a, const DebugOption& b) {
        const size_t ca = firstSeen.at(a.category.empty() ? UngroupedCategory : a.category);
        const size_t cb = firstSeen.at(b.category.empty() ? UngroupedCategory : b.category);
        return ca != cb ? ca < cb : a.sort < b.sort;
    });
    return all;
}

// If several rows share the member name, the first in the order of Options is used. An action
// ignores the value.
bool DebugConsole::Invoke(const std::string& member, double value) {
    for (const DebugOption& option : Options()) {
        if (option.member != member) continue;
        if (option.kind == DebugOption::Kind::Action) {
            option.action();
        } else if (option.set) {
            option.set(value);
        } else {
            // A row that cannot be set leaves without raising OptionUsed, so listeners hear only
            // of options that took effect.
            return false;
        }
        OptionUsed.Raise(member);
        return true;
    }
    return false;
}

std::string DebugConsole::ValueText(const DebugOption& option) const {
    switch (option.kind) {
        case DebugOption::Kind::Action: return "";
        case DebugOption::Kind::Text: return option.getText ? option.getText() : "";
        case DebugOption::Kind::Bool: return option.get() != 0 ? "true" : "false";
        // Formatting as float keeps the text short: 0.1f widened to double would print as
        // 0.10000000149011612.
        case DebugOption::Kind::Float: return fmt::format("{}", static_cast<float>(option.get()));
        case DebugOption::Kind::Choice: {
            const auto index = static_cast<size_t>(option.get());
            // An index beyond the choices is shown as a number: index 5 among three choices gives
            // "5".
            return index < option.choices.size() ? option.choices[index] : std::to_string(index);
        }
        // The integer cast avoids the decimals that std::to_string adds to a double: 5 rather than
        // 5.000000.
        case DebugOption::Kind::Int: return std::to_string(static_cast<long long>(option.get()));
    }
    return "";
}

void DebugConsole::Capture(LogType type, const std::string& message) {
    // Only the newest entry is compared, so the lines A, A, B, A make three entries with counts 2,
    // 1 and 1. A repeat keeps the stack trace of its first occurrence.
    if (!_entries.empty() && _entries.back().type == type && _entries.back().message == message) {
        ++_entries.back().count;
        return;
    }
    // At the limit the oldest entry makes room, so the list never grows beyond MaxEntries.
    if (_entries.size() >= MaxEntries) _entries.erase(_entries.begin());
    const bool isError = type == LogType::Error || type == LogType::Exception;
    // The stack trace is taken here, while the logging call is still running, and only for errors
    // and exceptions.
    _entries.push_back({type, message, 1, isError ? StackTrace() : std::string()});
}

void DebugConsole::Draw() {
    bool open = true;
    if (Gui::Begin(PanelTitle, _panel, {.movable = true, .resizable = false, .scrollbar = false}, &open)) {
        if (Gui::BeginTabBar("tabs")) {
            if (Gui::BeginTabItem("Options")) {
                DrawOptions();
                Gui::EndTabItem();
            }
            if (Gui::BeginTabItem("Console")) {
                DrawLog();
                Gui::EndTabItem();
            }
            Gui::EndTabBar();
        }
    }
    // End runs whatever Begin returned, whereas the tab bar and its items are ended only if they
    // began.
    Gui::End();
    // Closing waits until the window has ended, so the Begin and End calls of this frame stay
    // paired.
    if (!open) HideDebugPanel();
}

void DebugConsole::DrawLog() {
    // Clearing comes before the count and the list are drawn, so both are already empty in the
    // same frame.
    if (Gui::Button("Clear")) ClearEntries();
    Gui::SameLine();
    Gui::TextDisabled(fmt::format("{} entries", _entries.size()));
    if (Gui::BeginChild("log")) {
        for (const DebugLogEntry& entry : _entries) {
            const std::string repeat = entry.count > 1 ? fmt::format(" ({})", entry.count) : "";
            Gui::TextColored(TypeColor(entry.type),
                             fmt::format("{} {}{}", TypeName(entry.type), entry.message, repeat));
        }
    }
    Gui::EndChild();
}

void DebugConsole::DrawOptions() {
    // The child region has to be ended even when it reports nothing to draw.
    if (!Gui::BeginChild("options")) return Gui::EndChild();
    // Starts with a control character instead of a category name, so that the first row counts as
    // a new category and draws its header.
    std::string category = "\x01";
    bool isOpen = false;
    for (const DebugOption& option : Options()) {
        const std::string shown = option.category.empty() ? UngroupedCategory : option.category;
        // One header per category relies on Options returning the rows of a category next to each
        // other.
        if (shown != category) {
            category = shown;
            isOpen = Gui::CollapsingHeader(category, category == "Time Skip");
        }
        if (isOpen) DrawOption(option);
    }
    Gui::EndChild();
}

void DebugConsole::DrawOption(const DebugOption& option) {
    // The member name scopes the widget ids, so rows with equal captions but different members do
    // not share input state.
    Gui::PushId(option.member);
    const std::string& caption = option.Caption();
    switch (option.kind) {
        case DebugOption::Kind::Action:
            if (Gui::Button(caption, {Gui::ContentRegionAvailable().x, 0})) {
                option.action();
                OptionUsed.Raise(option.member);
            }
            break;
        case DebugOption::Kind::Int: {
            int value = static_cast<int>(option.get());
            // A read-only number is drawn as plain text, without an input field.
            if (!option.set) {
                Gui::Text(fmt::format("{}: {}", caption, value));
            } else if (Gui::InputInt(caption, value)) {
                option.set(value);
                OptionUsed.Raise(option.member);
            }
            break;
        }
        case DebugOption::Kind::Float: {
            float value = static_cast<float>(option.get());
            // Without a setter an edit is dropped, and the next frame reads the getter again. The
            // same holds for the checkbox and the choice below.
            if (Gui::InputFloat(caption, value) && option.set) {
                option.set(value);
                OptionUsed.Raise(option.member);
            }
            break;
        }
        case DebugOption::Kind::Bool: {
            bool value = option.get() != 0;
            if (Gui::Checkbox(caption, value) && option.set) {
                option.set(value ? 1 : 0);
                OptionUsed.Raise(option.member);
            }
            break;
        }
        case DebugOption::Kind::Choice: {
            int index = static_cast<int>(option.get());
            if (Gui::Combo(caption, index, option.choices) && option.set) {
                option.set(index);
                OptionUsed.Raise(option.member);
            }
            break;
        }
        case DebugOption::Kind::Text:
            Gui::TextDisabled(caption);
            Gui::SameLine();
            Gui::Text(ValueText(option));
            break;
    }
    Gui::PopId();
}

}  // namespace tandix
