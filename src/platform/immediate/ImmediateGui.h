#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Object.h"

namespace tandix {

class Texture;

class Gpu;

/// Developer windows drawn over the game and its widgets, in immediate mode: while anybody listens to `OnDraw`, each
/// frame runs the listeners, whose calls of `Gui::` say what shows this frame. A touch that begins on one of these
/// windows belongs to them until it ends and does not reach the game. `Global<ImmediateGui>()`.
///
/// Everything is laid out on a virtual canvas 450 units wide and as high as the screen's shape makes it, scaled to the
/// screen, so the windows keep their size on every phone.
class ImmediateGui : public Object {
public:
    struct State;

    static constexpr float CanvasWidth = 450;

    ImmediateGui();
    ImmediateGui(const ImmediateGui&) = delete;
    ~ImmediateGui() override;

    /// Raised once a frame, after the components' late update, with `Gui::` calls allowed.
    Event<> OnDraw;

    /// The virtual canvas, in units.
    static Vec2 CanvasSize();
    /// Whether the last frame drew a window.
    bool IsShowing() const;
    /// The titles of the windows drawn in the last frame, in order.
    const std::vector<std::string>& ShownWindows() const;

    /// For the renderer: draws the last frame's windows into the Gpu's present target.
    void Render(Gpu& gpu);

private:
    void BeginInput();
    void RunFrame();

    std::unique_ptr<State> _state;
};

/// The calls a listener of `ImmediateGui::OnDraw` makes. Positions and sizes are in units of the virtual canvas, from
/// its top left.
namespace Gui {

struct WindowOptions {
    bool movable = true;
    bool titleBar = true;
    bool resizable = false;
    bool scrollbar = true;
    bool autoResize = false;
    bool background = true;
    /// Drawn over the other windows every frame, without taking the keyboard from them.
    bool onTop = false;
    /// Room between the window's edge and its content, in units; the style's own when negative.
    Vec2 padding{-1, -1};
    /// The window's background colour (r, g, b, a from 0 to 1); the style's own when absent.
    std::optional<Vec4> backgroundColor;
};

/// A window at `rect`, which it updates when the window is dragged; true while its content shows. `End` follows
/// either way. `open` gets a close button, and is cleared when it is pressed.
bool Begin(const std::string& title, Rect& rect, const WindowOptions& options = {}, bool* open = nullptr);
void End();

void Text(std::string_view text);
void TextColored(Color color, std::string_view text);
/// Grey, for captions.
void TextDisabled(std::string_view text);
/// True in the frame it is pressed; a width or height of 0 fits the caption.
bool Button(const std::string& label, Vec2 size = {0, 0});
/// A picture of that size; the frame keeps the texture until it is drawn.
void Image(const std::shared_ptr<const Texture>& texture, Vec2 size);
/// True when the value was changed by hand.
bool InputInt(const std::string& label, int& value);
bool InputFloat(const std::string& label, float& value);
bool Checkbox(const std::string& label, bool& value);
/// `choices` are shown; `index` picks one.
bool Combo(const std::string& label, int& index, const std::vector<std::string>& choices);
void SameLine(float offsetFromStart = 0);
/// Where the next item goes, from the top left of the window.
void SetCursorPos(Vec2 position);
void Separator();
bool CollapsingHeader(const std::string& label, bool openAtFirst = false);
bool BeginTabBar(const std::string& id);
bool BeginTabItem(const std::string& label);
void EndTabItem();
void EndTabBar();
/// A scrolled region filling the rest of the window; `End` follows either way.
bool BeginChild(const std::string& id, Vec2 size = {0, 0});
void EndChild();
void PushId(const std::string& id);
void PopId();
void SetFontScale(float scale);
/// The width that a text takes, in units.
float TextWidth(std::string_view text);
/// The height of a window's title bar at the unscaled font.
float TitleBarHeight();
Vec2 ContentRegionAvailable();

}  // namespace Gui
}  // namespace tandix
