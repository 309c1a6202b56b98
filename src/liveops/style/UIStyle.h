#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"

namespace tandix {

// The looks that a live event gives the screens that belong to it. Authored as JSON; colours are "#RRGGBB" or
// "#RRGGBBAA" texts, pictures are asset names or emoji, and an empty text keeps what the screen has.

/// Which event restyles a screen.
enum class EventProviderType { Holiday, Streak, ItemCollect, SagaMap };

/// The text styles an event may restyle. (The engine's `TextStyle` is how a text is drawn.)
enum class EventTextStyle {
    General,
    Title,
    Reward,
    Store,
    Timer,
    Regular,
    Button,
    RegularTabOn,
    RegularTabOff,
    RegularTabDecs,
    TimesNum,
    RegularItemDisabled,
    RegularItemEnabled
};

enum class SEVfxType { None, FullScreen, Menuscene, PromotionFrame };

/// "#RRGGBB" or "#RRGGBBAA"; white for anything else.
Color ParseStyleColor(const std::string& text);

/// How one named picture of a screen looks.
struct SEFrameStyle {
    std::string StyleID;    // the name of the picture it styles
    std::string MainColor;  // a tint
    std::string FrameSprite;
    float PPUM = 0;  // the sliced border's scale; 0 or less keeps it
    std::string Keywords;
    std::string LoadedSprite;  // wins over FrameSprite when set

    void Fields(json::Fields& f) {
        f("StyleID", StyleID)("MainColor", MainColor)("FrameSprite", FrameSprite)("PPUM", PPUM);
        f("Keywords", Keywords)("LoadedSprite", LoadedSprite);
    }
};

/// How one named text of a screen looks, and what it says.
struct SETextSwappable {
    EventTextStyle StyleID = EventTextStyle::General;
    std::string SwappableID;  // the name of the text it styles
    std::string Content;

    void Fields(json::Fields& f) { f("StyleID", StyleID)("SwappableID", SwappableID)("Content", Content); }
};

/// A text style of an event's content: a fill and an outline.
struct SETextStyle {
    EventTextStyle StyleID = EventTextStyle::General;
    std::string TextMat;  // the outline colour
    std::string MainColor;

    void Fields(json::Fields& f) { f("StyleID", StyleID)("TextMat", TextMat)("MainColor", MainColor); }
};

/// An effect placed on a screen: "sparkles", "confetti", "stars", "bubbles" or "snow".
struct SEVfxStyle {
    SEVfxType VfxID = SEVfxType::None;
    std::string VfxPrefab;

    void Fields(json::Fields& f) { f("VfxID", VfxID)("VfxPrefab", VfxPrefab); }
};

/// The look of one screen in one event's content.
struct SEUIStyleConfig {
    std::string name;  // for the log
    std::string folderPath;
    std::vector<SEFrameStyle> imageSwappables;
    std::vector<SETextSwappable> tmpTxtSwappables;
    std::map<std::string, SEFrameStyle> imageSwappablesDict;
    std::map<std::string, SETextSwappable> tmpTxtSwappablesDict;
    // Kept by the content tools while a look is edited.
    bool m_firstDeserialization = true;
    int lastNumOfImageData = 0;

    /// Fills the dictionaries from the lists; a later entry of the same name wins, and the double is logged.
    void UpdateDicts();
    /// The place of the last picture entry of that name, or -1.
    int GetSEFrameStyle(const std::string& id) const;
    /// For the content tools, which put a picture into an entry and refresh the texts; the game calls neither.
    void AssignContent(const std::string& id, const std::string& sprite);
    void RefreshTxt() {}
    /// Run by the content tools after each edit: picture entries added since the last edit start white, with a
    /// border scale of 1; the first edit only counts the entries.
    void OnValidate();

    void Fields(json::Fields& f) {
        f("name", name)("folderPath", folderPath)("imageSwappables", imageSwappables);
        f("tmpTxtSwappables", tmpTxtSwappables);
    }
};

struct SEPrefabUIConfig {
    std::string PrefabID;  // the screen
    SEUIStyleConfig UIConfig;

    void Fields(json::Fields& f) { f("PrefabID", PrefabID)("UIConfig", UIConfig); }
};

/// Whatever styles screens: the seasonal event and the rotating events.
class IStyleConfigProvider {
public:
    virtual ~IStyleConfigProvider() = default;
    virtual bool IsEventActive() const = 0;
    /// The look of that screen in the running event, or null. `useLastConfig` may answer with the event played last.
    virtual const SEUIStyleConfig* GetUIConfig(const std::string& id, bool useLastConfig) const = 0;
    /// Always a style: the provider's default when its content has none.
    virtual SETextStyle GetTextStyle(EventTextStyle id) const = 0;
    /// The effect's name, or empty for none.
    virtual std::string GetSEVFXPrefab(SEVfxType id) const = 0;
    /// Raised when the event starts, ends or changes.
    Event<> OnAvailabilityUpdated;
};

}  // namespace tandix

namespace tandix {

/// What one screen of the running event says or shows under a name, or `fallback` when its look does not say.
std::string StyledText(const IStyleConfigProvider& provider, const std::string& screen, const std::string& name,
                       const std::string& fallback);
std::string StyledPicture(const IStyleConfigProvider& provider, const std::string& screen, const std::string& name,
                          const std::string& fallback);
Color StyledColor(const IStyleConfigProvider& provider, const std::string& screen, const std::string& name,
                  Color fallback);

}  // namespace tandix
