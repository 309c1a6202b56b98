#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Widget.h"

namespace tandix {

/// One line of text whose links open the publisher's legal pages: `Read our <link="TERMS">Terms</link>`.
class TextLinkController : public Widget {
public:
    explicit TextLinkController(std::string richText) : _richText(std::move(richText)) {}

    /// "TERMS" or "PRIVACY"; any other id opens nothing.
    static void OpenLink(std::string_view linkId);

private:
    void BuildLayout() override;

    std::string _richText;
};

}  // namespace tandix
