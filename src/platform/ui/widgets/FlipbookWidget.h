#pragma once

#include <vector>

#include "platform/ui/widgets/PictureWidget.h"

namespace tandix {

/// A picture that runs through frames, on real time.
class FlipbookWidget : public PictureWidget {
public:
    struct Frame {
        Image image;
        float seconds = 0.1f;
    };

    void Play(std::vector<Frame> frames, bool loop = true);
    /// False, and nothing changes, when the bytes are not a GIF.
    bool PlayGif(std::string_view fileBytes, bool loop = true);
    bool IsPlaying() const { return _current < _frames.size(); }

private:
    void OnUpdate() override;

    std::vector<Frame> _frames;
    size_t _current = 0;
    float _shownFor = 0;
    bool _loop = true;
};

}  // namespace tandix
