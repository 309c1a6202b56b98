#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;
class ProgressBarWidget;

/// The picture, bar and line of text that both loading scenes show.
class LoadingScreen : public Widget {
public:
    Handle<ProgressBarWidget> LoadingBar;
    Handle<LabelWidget> LoadingText;

    /// On a canvas of its own under `parent`.
    static LoadingScreen* Create(Node& parent);

private:
    void BuildLayout() override;
};

}  // namespace tandix
