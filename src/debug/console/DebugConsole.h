#pragma once

#include <string>
#include <vector>

#include "debug/console/DebugOption.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Object.h"

namespace tandix {

/// One line the console captured; a line equal to the one before it only raises the count.
struct DebugLogEntry {
    LogType type = LogType::Info;
    std::string message;
    int count = 1;
    std::string stackTrace;
};

/// The in-app debug console: a panel over the game with a log viewer and an options tab. Its service answers from the
/// first use (log capture, the options registry, the visibility event), but the panel opens only once `Init` ran.
/// `Global<DebugConsole>()`.
class DebugConsole : public Object {
public:
    static constexpr int MaxEntries = 2000;

    DebugConsole();

    /// The one-time start.
    void Init();
    bool IsInitialized() const { return _isInitialized; }

    /// `requireEntryCode` is accepted for the callers' sake; the panel has no entry code.
    void ShowDebugPanel(bool requireEntryCode);
    void HideDebugPanel();
    bool IsDebugPanelVisible() const { return _isVisible; }
    Event<bool> PanelVisibilityChanged;

    void AddOptionContainer(DebugOptionContainer& container);
    /// Every registered row, by category in order of first appearance, then by sort number.
    std::vector<DebugOption> Options() const;
    /// Runs the action or sets the value of the row with that member name; false when there is none or it is
    /// read-only.
    bool Invoke(const std::string& member, double value = 0);
    /// The value of a row as the panel shows it.
    std::string ValueText(const DebugOption& option) const;
    /// Raised with the member name after an option was used from the panel or through `Invoke`.
    Event<const std::string&> OptionUsed;

    const std::vector<DebugLogEntry>& GetAllEntries() const { return _entries; }
    void ClearEntries() { _entries.clear(); }

private:
    void Capture(LogType type, const std::string& message);
    void Draw();
    void DrawLog();
    void DrawOptions();
    void DrawOption(const DebugOption& option);

    bool _isInitialized = false;
    bool _isVisible = false;
    std::vector<DebugOptionContainer*> _containers;
    std::vector<DebugLogEntry> _entries;
    Rect _panel;
};

}  // namespace tandix
