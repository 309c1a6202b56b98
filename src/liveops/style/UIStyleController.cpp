/*
 * Applies an event's look to the widgets of one screen. The provider is chosen and subscribed to
 * on creation; the start and each availability change then fetch the screen's config and run
 * RefreshUIStyle, which matches pictures and texts to style entries by node name and finally
 * places the effect. Without a provider the component does nothing. The fetched config is a
 * borrowed pointer, renewed at each refresh.
 */
#include "liveops/style/UIStyleController.h"

#include "core/ControllerManager.h"
#include "liveops/item_collect/ItemCollectEventController.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/streak/StreakEventController.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

Ui Effect(const std::string& name) {
    if (name == "confetti") return Confetti();
    if (name == "sparkles" || name == "stars") return Sparkles();
    if (name == "bubbles" || name == "snow") return Particles();
    // An unknown name gives an empty Ui, which RefreshVfx recognises and doesn't place.
    return {};
}

}  // namespace

IStyleConfigProvider* UIStyleController::ProviderOf(EventProviderType type) {
    const ControllerManager& controllers = Controllers();
    switch (type) {
        case EventProviderType::Streak: return controllers.StreakEventController;
        case EventProviderType::ItemCollect: return controllers.ItemCollectEventController;
        case EventProviderType::SagaMap: return controllers.SagaMapEventController;
        case EventProviderType::Holiday:
            // The cast is checked at run time and gives null when the seasonal controller doesn't
            // provide styles, which callers treat like a missing provider.
            return dynamic_cast<IStyleConfigProvider*>(controllers.SeasonalEventController);
    }
    return nullptr;
}

void UIStyleController::OnCreate() {
    _configProvider = ProviderOf(_providerType);
    if (_configProvider) _configProvider->OnAvailabilityUpdated.Add(this, &UIStyleController::Refresh);
}

void UIStyleController::OnStart() {
    // The widget lists aren't constructor arguments, so the first look waits for the start,
    // leaving the owner time to fill them.
    if (_configProvider) Refresh();
}

void UIStyleController::OnDestroy() {
    // Drops the subscription made in OnCreate, so the provider can't call a destroyed component.
    if (_configProvider) _configProvider->OnAvailabilityUpdated.RemoveAll(this);
}

void UIStyleController::Refresh() {
    // Reached only with a provider: OnStart checks for one, and the event is subscribed to only
    // when there is one.
    _uIStyleConfig = _configProvider->GetUIConfig(_configID, _useLastConfig);
    RefreshUIStyle();
}

void UIStyleController::RefreshUIStyle(const SEUIStyleConfig* style) {
    if (!_configProvider) return;
    if (!style) {
        // An event that is off is an ordinary state, so this returns before a missing config could
        // be logged as an error. A style handed in by the caller skips both checks.
        if (!_configProvider->IsEventActive() && !_useLastConfig) return;
        if (!_uIStyleConfig) return Log::Error("Cannot find config! {} {}", GetNode().name, _configID);
        style = _uIStyleConfig;
    }
    for (const Handle<PictureWidget>& image : SwappableImages) {
        if (!image) {
            Log::Error("null swappable image in {}", GetNode().name);
            // A missing widget or entry costs just that picture; the rest are still styled.
            continue;
        }
        const auto found = style->imageSwappablesDict.find(image->GetNode().name);
        if (found == style->imageSwappablesDict.end()) {
            Log::Warning("missing image style config for {} in {}", image->GetNode().name, _configID);
            continue;
        }
        const SEFrameStyle& frame = found->second;
        image->SetImage(frame.LoadedSprite.empty() ? frame.FrameSprite : frame.LoadedSprite);
        image->SetTint(ParseStyleColor(frame.MainColor));
        if (frame.PPUM > 0) image->SetSliced(frame.PPUM);
    }
    // Texts are styled only while the screen has a look of its own, even when another look is handed in.
    if (_uIStyleConfig) RefreshTexts(*style);
    RefreshVfx(SEVfxObject);
}

void UIStyleController::RefreshTexts(const SEUIStyleConfig& style) {
    for (const Handle<LabelWidget>& text : SwappableTextFields) {
        if (!text) {
            Log::Warning("null swappable text in {}", GetNode().name);
            continue;
        }
        const auto found = style.tmpTxtSwappablesDict.find(text->GetNode().name);
        if (found == style.tmpTxtSwappablesDict.end()) {
            Log::Warning("missing text style config for {} in {}", text->GetNode().name, _configID);
            continue;
        }
        const SETextStyle look = _configProvider->GetTextStyle(found->second.StyleID);
        // Starts from the label's present style, so that only the fill, and the outline if one is
        // given, are replaced.
        TextStyle drawn = text->Style();
        drawn.fill = ParseStyleColor(look.MainColor);
        if (!look.TextMat.empty()) drawn = drawn.Outlined(ParseStyleColor(look.TextMat));
        text->SetStyle(drawn);
        // Empty content restyles the label but leaves its words.
        if (!found->second.Content.empty()) text->SetText(found->second.Content);
    }
}

// Each refresh places one more: an effect placed before stays where it is.
void UIStyleController::RefreshVfx(SEVfxType id) {
    if (id == SEVfxType::None || !_configProvider || !VFXSpawner) return;
    const std::string name = _configProvider->GetSEVFXPrefab(id);
    if (name.empty()) return;
    const Ui effect = Effect(name);
    // The effect covers the spawner, so it takes no input that controls beneath it may need.
    if (effect.Get()) VFXSpawner->Add(effect.Cover().NoInput());
}

}  // namespace tandix
