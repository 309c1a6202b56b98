/*
 * Lays out one goal row, a picture beside a label; Initialize writes straight to that label, so
 * the layout has to be built and bound before it is called.
 */
#include "legacy/bricks/CollectBrickItem.h"

#include "platform/ui/Ui.h"

namespace tandix {

void CollectBrickItem::BuildLayout() {
    Add(Row({Picture("🧱").Size(96).Bind(_brickImage), Label(Theme::Strong).FontSize(56).Bind(_brickText)}).Gap(16));
}

void CollectBrickItem::Initialize(const std::string& text) {
    _text = text;
    _brickText->SetText(text);
}

}  // namespace tandix
