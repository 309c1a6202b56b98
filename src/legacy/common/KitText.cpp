/*
 * Draws a line of text into a bitmap, caches it as a texture under its string, and shows it on a
 * panel node. Add builds the child node and its panel; SetText then fetches the texture and scales
 * the panel to the picture's proportions, so both setters rely on the renderer that Add stores.
 * The cache is global, so equal strings share one picture whatever their colour or height.
 */
#include "legacy/common/KitText.h"

#include <map>

#include "economy/catalogue/looks/LookPainter.h"
#include "legacy/common/KitLooks.h"
#include "platform/render/Fonts.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Node.h"

namespace tandix {
namespace {

constexpr float PixelsPerEm = 64;
constexpr float RimPixels = 5;
constexpr Color32 Rim{40, 24, 64, 255};

// Letters in white over a fattened copy of themselves in the rim colour; the tint of the panel colours the fill.
Bitmap Letters(std::string_view text) {
    Fonts& fonts = Global<Fonts>();
    const std::vector<ShapedGlyph> glyphs = fonts.Shape(text, FontFace::Heavy);
    float width = 1;
    for (const ShapedGlyph& glyph : glyphs) width += glyph.advance;
    // Advances are in ems, with half an em of slack at each end from the starting width of 1.
    // Glyphs adding up to 3 em give (1 + 3) * 64 + 10 = 266 pixels by 108.
    Bitmap line(static_cast<int>(width * PixelsPerEm + 2 * RimPixels), static_cast<int>(PixelsPerEm * 1.7f));
    // The rim pass covers the whole line before the fill pass starts, so no letter's rim lands on
    // its neighbour's fill.
    for (const float rim : {RimPixels, 0.0f}) {
        Vec2 pen = Vec2(0.5f, 1.2f) * PixelsPerEm + Vec2(RimPixels, 0);
        for (const ShapedGlyph& glyph : glyphs) {
            GlyphImage image = fonts.Rasterize(glyph.face, glyph.id, PixelsPerEm, rim);
            if (rim > 0) {
                for (Color32& pixel : image.bitmap.Pixels()) pixel = {Rim.r, Rim.g, Rim.b, pixel.a};
            }
            const Vec2 at = pen + glyph.offset * PixelsPerEm;
            line.Blend(image.bitmap, static_cast<int>(at.x) + image.bearing.x,
                       static_cast<int>(at.y) - image.bearing.y);
            pen.x += glyph.advance * PixelsPerEm;
        }
    }
    return CroppedToInk(line);
}

// The fill is white so that one picture serves every tint; the rim darkens under any tint.
struct LetterTextures {
    std::map<std::string, TexturePtr, std::less<>> byText;

    const TexturePtr& Get(const std::string& text) {
        // A new key yields a null pointer here, which marks the text as not drawn yet.
        TexturePtr& texture = byText[text];
        if (!texture) {
            Bitmap picture = Letters(text);
            if (picture.IsEmpty()) picture = Bitmap(1, 1);
            texture = std::make_shared<Texture>(std::move(picture), TextureOptions{.premultiply = true});
            texture->SetName("Kit text " + text);
        }
        return texture;
    }
};

}  // namespace

KitText& KitText::Add(Node& parent, Vec3 localPosition, float height, Color color) {
    Node& node = parent.AddChild("Text");
    node.SetLocalPosition(localPosition);
    auto& text = node.Add<KitText>();
    text._height = height;
    text._renderer = &KitLooks::Panel(node, Vec2(height), color);
    text._renderer->material.castsShadow = false;
    text._renderer->material.sortOrder = 10;  // over the panels of beams and tracks
    text.SetShown(true);
    return text;
}

void KitText::SetText(std::string text) {
    _text = std::move(text);
    // Run again because going to or from an empty text changes visibility while the flag stays the
    // same.
    SetShown(_shown);
    if (_text.empty()) return;
    const TexturePtr& texture = Global<LetterTextures>().Get(_text);
    _renderer->material.texture = texture;
    // A picture of 200 by 50 pixels at height 0.4 gives a panel 1.6 wide and 0.4 tall.
    const float aspect = static_cast<float>(texture->Width()) / static_cast<float>(std::max(texture->Height(), 1));
    _renderer->GetNode().SetLocalScale({_height * aspect, _height, 1});
}

void KitText::SetShown(bool shown) {
    _shown = shown;
    _renderer->GetNode().SetActive(shown && !_text.empty());
}

}  // namespace tandix
