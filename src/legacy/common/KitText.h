#pragma once

#include <string>

#include "platform/runtime/Component.h"

namespace tandix {

class MeshRenderer;

/// One line of text standing in the scene: light letters with a dark rim on a flat panel that faces the camera, as
/// tall as `height` world units and as wide as the letters need. Numbers are drawn once and shared.
class KitText : public Component {
public:
    /// A text on a new child of `parent`, at `localPosition`.
    static KitText& Add(Node& parent, Vec3 localPosition, float height, Color color = Color::White());

    void SetText(std::string text);
    const std::string& Text() const { return _text; }
    /// Shows or hides the letters; the text is kept. An empty text shows nothing.
    void SetShown(bool shown);
    bool IsShown() const { return _shown && !_text.empty(); }
    MeshRenderer& Renderer() const { return *_renderer; }

private:
    std::string _text;
    float _height = 0.4f;
    bool _shown = true;
    MeshRenderer* _renderer = nullptr;
};

}  // namespace tandix
