/*
 * Fills a grid with the player's stickers, lets one be selected and put on, and lists the player's
 * badges. The sticker configs belong to the profile controller; each item keeps a pointer to one,
 * and the popup writes selection and red-dot flags straight into them. A tap therefore changes
 * flags first, and Refresh then redraws the items from those flags. Selecting is separate from
 * wearing: only the Wear button asks the controller to equip the selection.
 */
#include "ranking/profile/StickerPopup.h"

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/ButtonWidget.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/PictureWidget.h"
#include "player/profile/ProfileController.h"

namespace tandix {
namespace {

ProfileController& Profile() {
    return *Controllers().ProfileController;
}

constexpr Color Highlight = Color::Hex(0xFFD23F);
constexpr Color Plain = Color::Hex(0xFFF1D6);

}  // namespace

// ---- Item

void StickerItem::BuildLayout() {
    Add(Tappable(Stack({Panel(PanelStyle::Flat(Plain, 34)).Size(190, 190).Bind(_highlight),
                        Picture().Size(150).Bind(_picture),
                        Picture(Icon::CheckGreen).Size(60).At(Anchor::BottomRight, -4, 4).Hidden().Bind(_check),
                        Badge("!").Hidden().Bind(_redDot)}))
            .Bind(_button)
            .OnTap(this, [this] {
                if (_config) _onSelected(*_config);
            }));
}

// The item keeps the address of the config, not a copy, so the config must stay in place until the
// item is removed or given another.
void StickerItem::Init(StickerConfig& stickerConfig, Callback<StickerConfig&> selectedAction) {
    _config = &stickerConfig;
    _onSelected = std::move(selectedAction);
    _picture->SetImage(stickerConfig.stickerImage);
    _button->GetNode().name = "sticker-" + stickerConfig.stickerId;
    SetItemState();
}

void StickerItem::SetItemState() {
    if (!_config) return;
    // The highlight is the backing panel recoloured, not shown or hidden. The cast holds because
    // BuildLayout binds a Panel to this handle.
    static_cast<PanelWidget&>(*_highlight).SetStyle(PanelStyle::Flat(_config->showHighlight ? Highlight : Plain, 34));
    _check->SetVisible(_config->showCheck);
    _redDot->SetVisible(_config->showRedDot);
}

// ---- Popup

void StickerPopup::BuildLayout() {
    Add(Dialog(
            "Stickers",
            {Label("Pick the sticker that shows next to your name everywhere.", Theme::Body),
             Scroll({Grid(4, {}).Gap(12).Bind(_grid)}).MaxHeight(820),
             Well({Label(Theme::Strong).SingleLine().Bind(_name), Label(Theme::Caption).Bind(_description)}).Gap(4),
             Button("Wear").Named("equip-sticker").OnTap(this, &StickerPopup::OnEquipButtonClicked).Bind(_equipButton)})
            .Gap(18)
            .Ribbon(Theme::Blue)
            .OnClose(this, &StickerPopup::OnCloseButtonClicked));
}

// The first fill comes before the subscription, so an update raised while the data is built cannot
// start a second fill inside it.
void StickerPopup::OnCreate() {
    Fill(true);
    // A rebuild of the list while the popup is open (a reward, a refused sticker) fills it again.
    Profile().OnProfileUpdated.Add(this, [this] { Fill(false); });
}

void StickerPopup::Fill(bool forceBuildStickerData) {
    for (Handle<StickerItem>& item : _items) {
        if (item) item->Remove();
    }
    _items.clear();
    // The old items are gone by now, so none points into a list that is being rebuilt. The const
    // is cast away because Select writes flags into these entries.
    auto& stickers = const_cast<std::vector<StickerConfig>&>(Profile().GetStickers(forceBuildStickerData));
    StickerConfig* worn = Profile().GetCurrentlyEquippedSticker();
    // Cleared before Select, which would otherwise write to the previously selected entry, and a
    // rebuild may have replaced that.
    _selected = nullptr;
    Select(worn);
    for (StickerConfig& sticker : stickers) {
        _items.emplace_back(*_grid->Add(View<StickerItem>()));
        _items.back()->Init(sticker, {this, &StickerPopup::OnItemClicked});
    }
    Refresh();
}

void StickerPopup::Select(StickerConfig* config) {
    if (!config) return;
    // The old highlight goes off before the new one comes on, so tapping the selected sticker
    // again leaves it highlighted.
    if (_selected) _selected->showHighlight = false;
    _selected = config;
    _selectedId = config->stickerId;
    config->showHighlight = true;
    config->showRedDot = false;
    // The red dot is cleared first, so this check already finds the sticker seen.
    Profile().CheckAllUpdatesSeen();
    _name->SetText(config->name);
    _description->SetText(config->description);
}

void StickerPopup::OnItemClicked(StickerConfig& config) {
    Select(&config);
    Refresh();
}

void StickerPopup::Refresh() {
    const StickerConfig* worn = Profile().GetCurrentlyEquippedSticker();
    const std::string wornId = worn ? worn->stickerId : "";
    // With sticker a worn and b selected the button shows; once b is worn the ids match and it
    // hides. Without a selection it stays hidden.
    _equipButton->SetVisible(_selected && _selected->stickerId != wornId);
    for (Handle<StickerItem>& item : _items) item->RefreshUI();
}

void StickerPopup::OnEquipButtonClicked() {
    // The button shows only with a selection, so _selected is set here. Refresh then reads the
    // worn sticker anew.
    Profile().EquipSticker(_selected, {this, &StickerPopup::Refresh});
}

void StickerPopup::OnCloseButtonClicked() {
    Profile().OnProfileUpdated.RemoveAll(this);
    // The flag lives in the controller's list and would outlast the popup, leaving a stale
    // highlight for the next opening.
    if (_selected) _selected->showHighlight = false;
    ClosePopup();
}

// ---- Badges

void BadgeItem::BuildLayout() {
    Add(Panel(PanelStyle::Flat(Plain, 34), {Picture(Icon::Medal).Size(130)}).Size(180, 180));
}

void BadgePopup::BuildLayout() {
    Add(Dialog("Badges", {Grid(4, {}).Gap(12).Bind(_content),
                          Label("You have no badges yet.", Theme::Strong).Hidden().Bind(_empty)})
            .Ribbon(Theme::Blue)
            .OnClose(this, &BadgePopup::OnCloseButtonClicked));
}

void BadgePopup::OnStart() {
    for (const BadgeConfig& badge : Profile().GetBadges()) {
        auto* item = static_cast<BadgeItem*>(_content->Add(View<BadgeItem>()));
        item->Init(badge);
    }
    // The label stands in for the grid when the loop above added nothing.
    _empty->SetVisible(Profile().GetBadges().empty());
}

}  // namespace tandix
