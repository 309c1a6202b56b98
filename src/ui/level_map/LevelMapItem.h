#pragma once

#include "ui/level_map/ZundVerticalScrollRectPoolController.h"

namespace tandix {

/// One level of the map: completed, current or locked, with an arrow towards the next.
class LevelMapItem : public IZundScrollPoolItem {
public:
    void Setup(int index) override;
    int Level() const { return _level; }

private:
    void BuildLayout() override;
    void OnLevelMapItemButtonClicked();
    void ArrangeArrow();

    Handle<class PanelWidget> _plate;
    Handle<class LabelWidget> _levelText;
    Handle<class PictureWidget> _mark, _arrow;
    int _level = 0;
};

}  // namespace tandix
