#pragma once

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Styles.h"
#include "platform/ui/Widget.h"

namespace tandix {

/// An event's rules over whatever shows, outside the popup queue: a picture and a line for each rule under a title
/// ribbon of the event's colour. Each showing pops it in; the close shrinks it away, not before `guardSeconds`.
class LiveOpsInfoView : public Widget {
public:
    struct Rule {
        Image picture;
        std::string text;
        bool strong = false;
    };

    LiveOpsInfoView(std::vector<Rule> rules, const Swatch& ribbon, float guardSeconds = 0)
        : _rules(std::move(rules)), _ribbon(ribbon), _guardSeconds(guardSeconds) {}

    void OnCloseButtonClicked();

private:
    void BuildLayout() override;
    void OnEnable() override;

    std::vector<Rule> _rules;
    const Swatch& _ribbon;
    float _guardSeconds;
    Handle<Widget> _container;
    float _shownAt = 0;  // real seconds
    bool _isClose = false;
};

}  // namespace tandix
