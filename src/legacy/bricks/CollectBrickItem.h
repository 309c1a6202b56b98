#pragma once

#include <string>

#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;
class PictureWidget;

/// A row of a brick level's goal list: a brick and how many are still to collect.
class CollectBrickItem : public Widget {
public:
    /// Writes the row's amount text.
    void Initialize(const std::string& text);
    const std::string& Text() const { return _text; }

private:
    void BuildLayout() override;

    Handle<PictureWidget> _brickImage;
    Handle<LabelWidget> _brickText;
    std::string _text;
};

}  // namespace tandix
