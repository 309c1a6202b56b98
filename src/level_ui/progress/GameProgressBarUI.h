#pragma once

#include <vector>

#include "platform/ui/Widget.h"

namespace tandix {

class ProgressBarWidget;

/// A strip that shows where a level stands in its group of four: two plain levels, a hammer and a diamond.
class GameProgressBarUI : public Widget {
public:
    /// `levelId` starts at 1.
    void ShowGameProgressUI(int levelId);
    void HideGameProgressUI();

private:
    void BuildLayout() override;
    void Reset();
    void Arrange(int step);

    Handle<ProgressBarWidget> _progressFill;
    Handle<Widget> _indicatorImage, _hammerImage, _diamondImage;
    std::vector<Handle<Widget>> _checkboxImages;
};

}  // namespace tandix
