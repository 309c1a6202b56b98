#pragma once

#include "platform/ui/Widget.h"
#include "ui/popup/Popup.h"

namespace tandix {

class LabelWidget;
class PictureWidget;

/// Tells the player that their nickname, or the name of the team they lead, broke the rules, and leads to the
/// rename screen. The back key leads there too.
class NameInvalidPopup : public Popup {
private:
    void BuildLayout() override;
    void ArrangePopup() override;
    void OnHandleBackButton() override { OnRenameButtonClicked(); }
    void OnRenameButtonClicked();
    void OnTermsButtonClicked();

    Handle<LabelWidget> _description;
};

/// A name tag: the nickname beside the country's flag, shown once its text is laid out and centred.
class NicknameDisplayer : public Widget {
public:
    static constexpr float CentreWidth = 63.03f;

    void InitUser(const std::string& nickname, const std::string& countryCode);

private:
    void BuildLayout() override;
    Task CalcualteDeltaWhenReady();

    Handle<Widget> _parent;
    Handle<PictureWidget> _flag;
    Handle<LabelWidget> _name;
};

}  // namespace tandix
