/*
 * Runs Dear ImGui inside the engine's frame. BeginInput feeds it touch, keys and wheel; RunFrame
 * opens an ImGui frame and raises OnDraw, whose handlers build windows through the Gui functions;
 * Render later sends the finished draw data to OpenGL. Gui::Begin notes each window's rectangle,
 * and the next BeginInput uses those of the last finished frame to decide whether a touch belongs
 * to a window or to the game. Layout is in units of a virtual canvas of fixed width with y
 * pointing down, whereas touches arrive in screen pixels with y pointing up.
 */
#include "platform/immediate/ImmediateGui.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "platform/render/Gpu.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Time.h"

namespace tandix {
namespace {

constexpr float FontSize = 15;  // units of the virtual canvas
constexpr const char* FontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The engine's keys, in the order of `Key`, stand at these places of ImGui's key table.
constexpr std::array<std::pair<Key, ImGuiKey_>, 8> KeyPlaces{{
    {Key::Backspace, ImGuiKey_Backspace},
    {Key::Delete, ImGuiKey_Delete},
    {Key::Enter, ImGuiKey_Enter},
    {Key::Left, ImGuiKey_LeftArrow},
    {Key::Right, ImGuiKey_RightArrow},
    {Key::Home, ImGuiKey_Home},
    {Key::End, ImGuiKey_End},
    {Key::Back, ImGuiKey_Escape},
}};

ImVec2 ToIm(Vec2 v) {
    return {v.x, v.y};
}

ImVec4 ToIm(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// Changes the style of the current ImGui context, so the new context has to be made current first.
void ApplyTheme() {
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 6;
    style.FrameRounding = 4;
    style.GrabRounding = 4;
    style.TabRounding = 4;
    style.WindowBorderSize = 1;
    style.TouchExtraPadding = {2, 2};  // a finger is broader than a mouse
    style.Colors[ImGuiCol_WindowBg] = ImVec4(0.10f, 0.07f, 0.20f, 0.94f);
    style.Colors[ImGuiCol_TitleBgActive] = ImVec4(0.33f, 0.20f, 0.62f, 1);
    style.Colors[ImGuiCol_TitleBg] = ImVec4(0.22f, 0.14f, 0.42f, 1);
    style.Colors[ImGuiCol_Button] = ImVec4(0.23f, 0.42f, 0.85f, 1);
    style.Colors[ImGuiCol_ButtonHovered] = ImVec4(0.33f, 0.52f, 0.95f, 1);
    style.Colors[ImGuiCol_ButtonActive] = ImVec4(0.16f, 0.32f, 0.70f, 1);
    style.Colors[ImGuiCol_Tab] = ImVec4(0.25f, 0.17f, 0.48f, 1);
    style.Colors[ImGuiCol_TabActive] = ImVec4(0.45f, 0.30f, 0.80f, 1);
    style.Colors[ImGuiCol_Header] = ImVec4(0.30f, 0.22f, 0.55f, 1);
}

}  // namespace

struct ImmediateGui::State {
    ImGuiContext* context = nullptr;
    bool hasFrame = false;     // ImGui holds draw data of a frame
    bool isCapturing = false;  // the touch under way began on a window
    bool isGlReady = false;
    const Gpu* glOwner = nullptr;  // whose context holds the backend's objects
    float fontPixels = 0;          // the atlas was built at this size
    std::vector<Rect> windows;     // in units, of the last frame
    std::vector<std::string> titles;
    // The drawn lists belong to the last finished frame, the others to the one being built.
    // RunFrame hands them over after OnDraw, so input and ShownWindows don't meet a half-filled
    // list.
    std::vector<Rect> drawnWindows;
    std::vector<std::string> drawnTitles;
    std::vector<std::shared_ptr<const Texture>> images;  // pictures of the frame being made
    // Holds the textures until Render has turned their pointers into GL names.
    std::vector<std::shared_ptr<const Texture>> drawnImages;
};

namespace {
// Null at other times, when Gui::Begin and Gui::Image record nothing.
ImmediateGui::State* drawing = nullptr;  // while a frame's listeners run
}  // namespace

ImmediateGui::ImmediateGui() : _state(std::make_unique<State>()) {
    IMGUI_CHECKVERSION();
    // An ImGui context that was already current is put back below, so constructing this object
    // doesn't disturb it.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    _state->context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_state->context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // windows start where their owners put them
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_IsTouchScreen;
    // ImGui looks up each of its keys through this map. The position in KeyPlaces serves as the
    // native key number, and BeginInput sets KeysDown by the same position.
    for (size_t i = 0; i < KeyPlaces.size(); ++i) io.KeyMap[KeyPlaces[i].second] = static_cast<int>(i);
    ApplyTheme();
    if (previous) ImGui::SetCurrentContext(previous);

    FrameEvents& frame = Application::Frame();
    frame.OnBegin.Add(this, &ImmediateGui::BeginInput);
    frame.OnAfterUpdate.Add(this, &ImmediateGui::RunFrame);
    // Counterpart of the TakeTouch call in BeginInput.
    frame.OnEnd.Add(this, [] { Input::ReturnTouch(); });
}

ImmediateGui::~ImmediateGui() {
    // The backend shuts down against the current context, so this one is selected first and
    // destroyed last.
    ImGui::SetCurrentContext(_state->context);
    if (_state->isGlReady) ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(_state->context);
}

// The width is fixed and the height follows the screen's shape: 1080 by 2160 pixels give a canvas
// twice as high as wide. The lower bound of 1 keeps a screen without size from dividing by zero.
Vec2 ImmediateGui::CanvasSize() {
    const Vec2 screen = glm::max(Screen::Size(), Vec2(1));
    return {CanvasWidth, CanvasWidth * screen.y / screen.x};
}

bool ImmediateGui::IsShowing() const {
    return !_state->drawnTitles.empty();
}

const std::vector<std::string>& ImmediateGui::ShownWindows() const {
    return _state->drawnTitles;
}

void ImmediateGui::BeginInput() {
    ImGui::SetCurrentContext(_state->context);
    ImGuiIO& io = ImGui::GetIO();
    // Screen pixels per canvas unit.
    const Vec2 scale = Screen::Size() / CanvasSize();
    const std::optional<Touch> touch = Input::GetTouch();
    if (touch) {
        // Flips y as well as scaling it: on a screen 2000 pixels high at scale 2, a touch at y
        // 1500 lies (2000 - 1500) / 2 = 250 units from the top.
        const Vec2 at{touch->position.x / scale.x, (Screen::Height() - touch->position.y) / scale.y};
        io.MousePos = ToIm(at);
        // Ownership is settled only as the touch begins. A drag that leaves its window stays
        // captured, and one that began outside is left to the game even when it crosses a window.
        if (touch->phase == TouchPhase::Began) {
            _state->isCapturing =
                std::ranges::any_of(_state->drawnWindows, [&](const Rect& r) { return r.Contains(at); });
        }
        io.MouseDown[0] = !touch->IsOver();
    } else {
        io.MouseDown[0] = false;
    }
    // The touch is taken before the flag is cleared, so its last frame is taken too; otherwise the
    // game would see the end of a touch whose beginning it missed.
    if (_state->isCapturing) {
        Input::TakeTouch();
        if (!touch || touch->IsOver()) _state->isCapturing = false;
    }

    // Starting from all keys up, a key counts as down only in a frame in which TakeKey reports it.
    std::fill(std::begin(io.KeysDown), std::end(io.KeysDown), false);
    // ImGui wants text only while a text field is active. Without one, keys are not taken and stay
    // available to the game.
    if (io.WantTextInput) {
        for (size_t i = 0; i < KeyPlaces.size(); ++i) {
            if (Input::TakeKey(KeyPlaces[i].first)) io.KeysDown[i] = true;
        }
        io.AddInputCharactersUTF8(Input::TypedText().c_str());
    }
    const Vec2 wheelAt = Input::WheelPosition() / scale;
    // The same flip as for the touch, done after scaling. The wheel reaches ImGui only above a
    // window, and unlike the touch it is not taken from the game.
    const Vec2 wheelPoint{wheelAt.x, CanvasSize().y - wheelAt.y};
    if (Input::Wheel() != 0 &&
        std::ranges::any_of(_state->drawnWindows, [&](const Rect& r) { return r.Contains(wheelPoint); })) {
        io.MouseWheel += Input::Wheel();
    }
}

void ImmediateGui::RunFrame() {
    ImGui::SetCurrentContext(_state->context);
    _state->windows.clear();
    _state->titles.clear();
    // With nobody drawing, the last frame is forgotten: Render has nothing to show, and no new
    // touch can be captured by a window that is gone.
    if (!OnDraw.HasHandlers()) {
        _state->hasFrame = false;
        _state->drawnWindows.clear();
        _state->drawnTitles.clear();
        return;
    }
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 canvas = CanvasSize();
    const Vec2 scale = Screen::Size() / canvas;
    io.DisplaySize = ToIm(canvas);
    io.DisplayFramebufferScale = ToIm(scale);
    // ImGui insists on a time step above zero, which two frames at the same instant would not
    // give.
    io.DeltaTime = std::max(Time::RealDelta(), 1e-4f);

    // Text is rasterised at the screen's own resolution, so it stays sharp however far the canvas is scaled.
    const float pixels = std::round(FontSize * std::max(scale.x, 1.0f));
    // The atlas is rebuilt only when the rounded size changes. It must happen before NewFrame,
    // since ImGui locks the atlas while a frame is being built.
    if (pixels != _state->fontPixels) {
        _state->fontPixels = pixels;
        io.Fonts->Clear();
        ImFontConfig config;
        config.OversampleH = 1;
        if (std::filesystem::exists(FontFile)) {
            io.Fonts->AddFontFromFileTTF(FontFile, pixels, &config);
        } else {
            config.SizePixels = pixels;
            io.Fonts->AddFontDefault(&config);
        }
        unsigned char* pixelsData = nullptr;
        int width = 0, height = 0;
        // Asked for its side effect: the call builds the atlas, which NewFrame requires even when
        // no OpenGL backend is running.
        io.Fonts->GetTexDataAsRGBA32(&pixelsData, &width, &height);
        // Undoes the enlargement in the layout: at scale 2 the glyphs are 30 pixels high, and 15 /
        // 30 = 0.5 brings them back to 15 units.
        io.FontGlobalScale = FontSize / pixels;
        if (_state->isGlReady) _state->glOwner = nullptr;  // the texture is made again at the next draw
    }

    ImGui::NewFrame();
    drawing = _state.get();
    OnDraw.Raise();
    drawing = nullptr;
    // Closes the frame and prepares its draw data; no OpenGL call is made here.
    ImGui::Render();
    _state->hasFrame = true;
    _state->drawnWindows = _state->windows;
    _state->drawnTitles = _state->titles;
    // Leaves `images` empty for the next frame and lets go of the textures of the previous one.
    _state->drawnImages = std::exchange(_state->images, {});
}

void ImmediateGui::Render(Gpu& gpu) {
    if (!_state->hasFrame) return;
    ImGui::SetCurrentContext(_state->context);
    // True for the first draw, for another Gpu, and after RunFrame has rebuilt the font atlas. In
    // each case the backend starts over and uploads the atlas anew.
    if (_state->glOwner != &gpu) {
        if (_state->isGlReady) ImGui_ImplOpenGL3_Shutdown();
        _state->isGlReady = ImGui_ImplOpenGL3_Init("#version 300 es");
        _state->glOwner = &gpu;
    }
    if (!_state->isGlReady) return;
    // Creates the backend's shaders and font texture when they are missing, so it must run before
    // the loop below reads the font's TexID.
    ImGui_ImplOpenGL3_NewFrame();
    ImDrawData* data = ImGui::GetDrawData();
    if (!data) return;
    // Lists made before the font texture existed name no texture; a picture names its texture until it is uploaded.
    for (int i = 0; i < data->CmdListsCount; ++i) {
        for (ImDrawCmd& command : data->CmdLists[i]->CmdBuffer) {
            if (!command.TextureId) command.TextureId = ImGui::GetIO().Fonts->TexID;
            for (const std::shared_ptr<const Texture>& image : _state->drawnImages) {
                // Gui::Image stored the Texture's address as the id, because a GL name can be had
                // only with a Gpu at hand. If a texture was drawn twice in the frame, its second
                // entry no longer matches an id already replaced.
                if (command.TextureId != static_cast<const void*>(image.get())) continue;
                command.TextureId = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(image->GlName(gpu)));
            }
        }
    }
    ImGui_ImplOpenGL3_RenderDrawData(data);
    gpu.CountDrawCall();
}

namespace Gui {

// `rect` goes in as the wanted place and comes back as the one ImGui used. With autoResize its
// width and height are ignored on the way in. End must follow even when this returns false, which
// means only that the contents can be skipped.
bool Begin(const std::string& title, Rect& rect, const WindowOptions& options, bool* open) {
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
    if (!options.movable) flags |= ImGuiWindowFlags_NoMove;
    if (!options.titleBar) flags |= ImGuiWindowFlags_NoTitleBar;
    if (!options.resizable) flags |= ImGuiWindowFlags_NoResize;
    if (!options.scrollbar) flags |= ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
    if (options.autoResize) flags |= ImGuiWindowFlags_AlwaysAutoResize;
    if (!options.background) flags |= ImGuiWindowFlags_NoBackground;
    ImGui::SetNextWindowPos({rect.x, rect.y}, ImGuiCond_Always);
    if (!options.autoResize) ImGui::SetNextWindowSize({rect.width, rect.height}, ImGuiCond_Always);
    // A negative padding on either axis keeps the theme's padding.
    const bool padded = options.padding.x >= 0 && options.padding.y >= 0;
    if (padded) ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ToIm(options.padding));
    if (options.backgroundColor) {
        const Vec4 c = *options.backgroundColor;
        ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(c.x, c.y, c.z, c.w));
    }
    const bool shows = ImGui::Begin(title.c_str(), open, flags);
    // Popped right after Begin, so padding and colour shape this window but not what is built
    // inside it. The conditions must mirror those of the pushes to keep ImGui's stacks balanced.
    if (options.backgroundColor) ImGui::PopStyleColor();
    if (padded) ImGui::PopStyleVar();
    // Works on the current window, hence after Begin. Among several such windows the one begun
    // last ends up in front.
    if (options.onTop) ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    const ImVec2 pos = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    rect = {pos.x, pos.y, size.x, size.y};
    // Recorded whatever Begin returned, so the window still catches touches when its contents are
    // skipped.
    if (drawing) {
        drawing->windows.push_back(rect);
        drawing->titles.push_back(title);
    }
    return shows;
}

void End() {
    ImGui::End();
}

void Image(const std::shared_ptr<const Texture>& texture, Vec2 size) {
    // An absent picture still takes up its space, so the layout doesn't shift when it arrives.
    if (!texture) return ImGui::Dummy(ToIm(size));
    if (drawing) drawing->images.push_back(texture);
    ImGui::Image(const_cast<Texture*>(texture.get()), ToIm(size));
}

void Text(std::string_view text) {
    // The end is passed along because a string_view need not be terminated. A percent sign is
    // shown as it is, since no formatting takes place.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

void TextColored(Color color, std::string_view text) {
    ImGui::PushStyleColor(ImGuiCol_Text, ToIm(color));
    Text(text);
    ImGui::PopStyleColor();
}

void TextDisabled(std::string_view text) {
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyle().Colors[ImGuiCol_TextDisabled]);
    Text(text);
    ImGui::PopStyleColor();
}

bool Button(const std::string& label, Vec2 size) {
    return ImGui::Button(label.c_str(), ToIm(size));
}

bool InputInt(const std::string& label, int& value) {
    return ImGui::InputInt(label.c_str(), &value);
}

bool InputFloat(const std::string& label, float& value) {
    // The buttons step by 0.1, or by 1 while Ctrl is held.
    return ImGui::InputFloat(label.c_str(), &value, 0.1f, 1.0f, "%.2f");
}

bool Checkbox(const std::string& label, bool& value) {
    return ImGui::Checkbox(label.c_str(), &value);
}

// ImGui fetches each entry through a plain callback, so the list travels as its data pointer. The
// callback only reads it, which is why the const_cast is harmless to the caller's list, and the
// list is needed no longer than this call.
bool Combo(const std::string& label, int& index, const std::vector<std::string>& choices) {
    const auto getter = [](void* data, int i, const char** text) {
        *text = (*static_cast<const std::vector<std::string>*>(data))[static_cast<size_t>(i)].c_str();
        return true;
    };
    return ImGui::Combo(label.c_str(), &index, getter, const_cast<std::vector<std::string>*>(&choices),
                        static_cast<int>(choices.size()));
}

void SameLine(float offsetFromStart) {
    ImGui::SameLine(offsetFromStart);
}

void SetCursorPos(Vec2 position) {
    ImGui::SetCursorPos(ToIm(position));
}

void Separator() {
    ImGui::Separator();
}

// `openAtFirst` sets the initial state only; after that the user's clicks decide.
bool CollapsingHeader(const std::string& label, bool openAtFirst) {
    return ImGui::CollapsingHeader(label.c_str(), openAtFirst ? ImGuiTreeNodeFlags_DefaultOpen : 0);
}

// EndTabBar may be called only when this returned true, and the same holds for BeginTabItem and
// EndTabItem.
bool BeginTabBar(const std::string& id) {
    return ImGui::BeginTabBar(id.c_str());
}

bool BeginTabItem(const std::string& label) {
    return ImGui::BeginTabItem(label.c_str());
}

void EndTabItem() {
    ImGui::EndTabItem();
}

void EndTabBar() {
    ImGui::EndTabBar();
}

// Unlike the tab calls, this one needs its EndChild even when it returns false.
bool BeginChild(const std::string& id, Vec2 size) {
    return ImGui::BeginChild(id.c_str(), ToIm(size));
}

void EndChild() {
    ImGui::EndChild();
}

// Keeps widgets with equal labels apart, as in the rows of a list. Each call needs a PopId before
// the window ends.
void PushId(const std::string& id) {
    ImGui::PushID(id.c_str());
}

void PopId() {
    ImGui::PopID();
}

// Applies to the current window, so it belongs between Begin and End.
void SetFontScale(float scale) {
    ImGui::SetWindowFontScale(scale);
}

float TitleBarHeight() {
    // Font height plus the frame padding above and below: 15 + 2 * 3 = 21 units with ImGui's
    // default padding. It follows the font scale of the current window.
    return ImGui::GetFontSize() + ImGui::GetStyle().FramePadding.y * 2;
}

// In canvas units at the current font size; for text of several lines, the widest one counts.
float TextWidth(std::string_view text) {
    return ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
}

Vec2 ContentRegionAvailable() {
    const ImVec2 region = ImGui::GetContentRegionAvail();
    return {region.x, region.y};
}

}  // namespace Gui
}  // namespace tandix
