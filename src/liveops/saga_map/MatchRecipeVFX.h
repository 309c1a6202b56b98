#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;
class ParticlesWidget;
class PictureWidget;

/// The picture of a matched goal item, which jumps from its place beside the recipe row to its goal and then
/// removes itself. The widget's own opacity is the one its group fades.
class MatchRecipeVFX : public Widget {
public:
    Handle<LabelWidget> ScoreText;
    Handle<PictureWidget> GoalIcon;

    void Init(Widget& target, Image icon, Action action);
    void PlaySparkle();

private:
    void BuildLayout() override;

    Handle<ParticlesWidget> _endSparkle;
};

}  // namespace tandix
