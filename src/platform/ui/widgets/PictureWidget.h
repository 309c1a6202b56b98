#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Styles.h"
#include "platform/ui/Widget.h"

namespace tandix {

/// Contain shows the whole picture in its own shape; Cover crops it to fill the box.
enum class PictureFit { Contain, Cover, Stretch };
/// From the left, from the bottom, or clockwise from the top.
enum class FillMode { Horizontal, Vertical, Radial };

/// 120 units square unless it is sized; with one side given, the other follows the picture's shape.
class PictureWidget : public Widget {
public:
    explicit PictureWidget(Image image = {}) : _image(std::move(image)) {}

    void SetImage(Image image);
    const Image& GetImage() const { return _image; }
    void SetTint(Color tint) { _tint = tint; }
    Color Tint() const { return _tint; }
    void SetFit(PictureFit fit) { _fit = fit; }
    /// Keeps the corners, each a third of the picture, this many units large, and stretches the rest.
    void SetSliced(float corner) { _slice = corner; }
    void SetFillMode(FillMode mode) { _fillMode = mode; }
    /// 0..1: how much of it shows.
    void SetFill(float amount) { _fill = amount; }
    float GetFill() const { return _fill; }
    Tween TweenFill(float to, float seconds);
    /// Whether the picture hides what lies behind that point of its bounds.
    bool IsOpaqueAt(Vec2 local) const;

protected:
    void Draw(Painter& painter) override;

private:
    Measurement MeasureContent(float widthLimit) override;

    Image _image;
    Color _tint = Color::White();
    PictureFit _fit = PictureFit::Contain;
    FillMode _fillMode = FillMode::Horizontal;
    float _fill = 1;
    float _slice = 0;
};

}  // namespace tandix
