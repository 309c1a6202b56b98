/*
 * Turns the canvases into triangles and draws them, in two steps that share one global renderer.
 * PaintCanvases fills its painter; DrawCanvases uploads the vertices and indices and issues one
 * draw per batch. Painting must come first in a frame, or the batches are still those of the last
 * painting.
 */
#include "platform/ui/DrawCanvases.h"

#include "platform/render/GeometryBuffer.h"
#include "platform/render/Gpu.h"
#include "platform/render/ShaderProgram.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/draw/Painter.h"

namespace tandix {
namespace {

// DrawCanvases unpacks the fields by position, so their order matters.
struct CanvasRenderer {
    using Vertex = Painter::Vertex;
    using Type = VertexAttribute::Type;

    Painter painter;
    ShaderProgram shader{"widgets"};
    GeometryBuffer geometry{{sizeof(Vertex),
                             {{2, Type::Float, offsetof(Vertex, position)},
                              {2, Type::Float, offsetof(Vertex, uv)},
                              {4, Type::NormalizedByte, offsetof(Vertex, color)},
                              {1, Type::Float, offsetof(Vertex, grey)}}}};
};

PixelRect ToScissor(const Box& clip, int targetHeight) {
    // The box counts y from the bottom and the scissor from the top: in a target 100 high, 20 to
    // 50 becomes y 50, height 30. Rounding edges, not sizes, lets touching clips share a border.
    const glm::ivec2 min = glm::round(clip.min);
    const glm::ivec2 max = glm::round(clip.max);
    return {min.x, targetHeight - max.y, max.x - min.x, max.y - min.y};
}

}  // namespace

bool PaintCanvases() {
    constexpr int MostGatherings = 4;  // a picture can bring others, drawn inside it
    Painter& painter = Global<CanvasRenderer>().painter;
    Atlas& atlas = painter.GetAtlas();
    painter.Begin(Screen::Size(), Canvas::PixelsPerUnit());
    atlas.BeginGathering();
    Global<UiSystem>().Paint(painter);
    // What was gathered during a painting is made after it, so the canvases are painted again to
    // use it. The fourth round starts no new gathering.
    for (int gathering = 1; atlas.MakeGathered(); ++gathering) {
        painter.Repaint();
        if (gathering < MostGatherings) atlas.BeginGathering();
        Global<UiSystem>().Paint(painter);
    }
    return painter.HidesScene();
}

void DrawCanvases(Gpu& gpu) {
    auto& [painter, shader, geometry] = Global<CanvasRenderer>();
    if (painter.Batches().empty()) return;

    gpu.SetBlend(BlendMode::Premultiplied);
    shader.Use(gpu);
    shader.Set("uTargetSize", Screen::Size());
    geometry.Upload(gpu, std::as_bytes(std::span(painter.Vertices())), painter.Indices());
    for (const Painter::Batch& batch : painter.Batches()) {
        batch.texture->Bind(gpu);
        shader.Set("uPremultiplied", batch.texture->IsPremultiplied() ? 1.0f : 0.0f);
        gpu.SetScissor(ToScissor(batch.clip, gpu.TargetHeight()));
        geometry.Draw(gpu, batch.firstIndex, batch.indexCount);
    }
    // The last batch's clip would otherwise stay set on the Gpu.
    gpu.SetScissor(std::nullopt);
}

}  // namespace tandix
