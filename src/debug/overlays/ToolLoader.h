#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// Sits behind a button of a debug screen and toggles the resource viewer it opened itself.
class ToolLoader : public Component {
public:
    void InitResourceViewer();
    Node* ResourceViewer() const { return rViewer.Get(); }

private:
    Handle<Node> rViewer;
};

}  // namespace tandix
