#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

namespace tandix {

class ParticlesWidget;
class PictureWidget;

/// The picture of a matched goal item, which jumps from where it stands to its goal row and then removes itself.
class MatchRecipeVFX : public Widget {
public:
    void Init(Widget& target, Image icon, Action onArrived);
    void PlaySparkle();

private:
    void BuildLayout() override;

    Handle<PictureWidget> _icon;
    Handle<ParticlesWidget> _sparkles;
};

}  // namespace tandix
