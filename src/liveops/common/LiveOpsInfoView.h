#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Styles.h"
#include "platform/ui/Widget.h"

namespace tandix {

class ViewAnimationController;

/// An event's rules over whatever shows, outside the popup queue: a picture and a line for each rule under a title
/// ribbon of the event's colour. Each showing moves it in over its overlay; only its close button moves it out again,
/// not before `guardSeconds`.
class LiveOpsInfoView : public Widget {
public:
    struct Rule {
        Image picture;
        std::string text;
        bool strong = false;
    };

    LiveOpsInfoView(std::vector<Rule> rules, const Swatch& ribbon, float guardSeconds = 0);
    ~LiveOpsInfoView() override;

    void OnCloseButtonClicked();

private:
    void BuildLayout() override;
    void OnEnable() override;

    std::vector<Rule> _rules;
    const Swatch& _ribbon;
    float _guardSeconds;
    Handle<Widget> _container, _overlay;
    std::unique_ptr<ViewAnimationController> _viewAnim;
    float _shownAt = 0;  // real seconds
    bool _isClose = false;
};

}  // namespace tandix
