#pragma once

#include <string>
#include <vector>

#include "liveops/style/UIStyle.h"
#include "platform/runtime/Component.h"

namespace tandix {

class LabelWidget;
class PictureWidget;
class Widget;

/// Gives a screen the look of the event that styles it: named pictures take their picture, tint and border scale,
/// named texts their style and words, and an effect is placed under `VFXSpawner`, one more at each refresh. It
/// refreshes when the event starts, ends or changes; while the event is off, and without `_useLastConfig`, the screen
/// keeps its look.
class UIStyleController : public Component {
public:
    /// The provider is taken, and listened to, as the component is created: so its kind is given here.
    UIStyleController(std::string configID, EventProviderType providerType, bool useLastConfig = false)
        : _configID(std::move(configID)), _providerType(providerType), _useLastConfig(useLastConfig) {}

    std::string _configID;  // the screen
    EventProviderType _providerType = EventProviderType::Holiday;
    bool _useLastConfig = false;
    std::vector<Handle<PictureWidget>> SwappableImages;
    std::vector<Handle<LabelWidget>> SwappableTextFields;
    SEVfxType SEVfxObject = SEVfxType::None;
    Handle<Widget> VFXSpawner;

    /// Null applies the screen's look in the running event.
    void RefreshUIStyle(const SEUIStyleConfig* style = nullptr);
    void RefreshVfx(SEVfxType id);
    /// Null for a type that no event provides.
    static IStyleConfigProvider* ProviderOf(EventProviderType type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Refresh();
    void RefreshTexts(const SEUIStyleConfig& style);

    IStyleConfigProvider* _configProvider = nullptr;
    const SEUIStyleConfig* _uIStyleConfig = nullptr;
};

}  // namespace tandix
