#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class Widget;

/// The splash: fades the publisher's logo in and out, then loads the next scene.
class LogoManager : public Component {
public:
    int nextSceneBuildIndex = 1;
    float secondLogoLength = 1.5f;  // seconds
    bool useSecondLogo = true;

    void StartSecondLogo();

private:
    void OnCreate() override;
    void OnStart() override { StartSecondLogo(); }
    Task PlaySecondLogo();

    Handle<Widget> _secondLogoImage;
};

}  // namespace tandix
