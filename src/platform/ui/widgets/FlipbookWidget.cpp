/*
 * Plays a list of images by swapping the picture's image as real time passes. PlayGif decodes a
 * file into frames and hands them to Play, which shows the first at once; OnUpdate then moves on.
 * An index equal to the frame count means that nothing is left to play.
 */
#include "platform/ui/widgets/FlipbookWidget.h"

#include <SDL_image.h>
#include <algorithm>

#include "platform/render/Texture.h"

namespace tandix {
namespace {

constexpr float ShortestFrame = 0.02f;

Bitmap ToBitmap(SDL_Surface* frame) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(
        SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return Bitmap(1, 1);
    Bitmap bitmap(rgba->w, rgba->h);
    // The surface may pad its rows, while the bitmap is packed at 4 bytes a pixel, so both pitches
    // are given.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.Pixels().data(), rgba->w * 4);
    return bitmap;
}

}  // namespace

void FlipbookWidget::Play(std::vector<Frame> frames, bool loop) {
    _frames = std::move(frames);
    _loop = loop;
    _current = 0;
    _shownFor = 0;
    if (IsPlaying()) SetImage(_frames.front().image);
}

bool FlipbookWidget::PlayGif(std::string_view fileBytes, bool loop) {
    SDL_RWops* stream = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
    // The 1 hands the stream over to the loader, which closes it even when it fails.
    const std::unique_ptr<IMG_Animation, void (*)(IMG_Animation*)> gif(
        stream ? IMG_LoadAnimationTyped_RW(stream, 1, "GIF") : nullptr, IMG_FreeAnimation);
    if (!gif || gif->count == 0) return false;
    std::vector<Frame> frames;
    for (int i = 0; i < gif->count; ++i) {
        frames.push_back(
            {std::make_shared<Texture>(ToBitmap(gif->frames[i])), static_cast<float>(gif->delays[i]) / 1000});
    }
    Play(std::move(frames), loop);
    return true;
}

void FlipbookWidget::OnUpdate() {
    if (!IsPlaying()) return;
    _shownFor += Time::RealDelta();
    const float seconds = std::max(_frames[_current].seconds, ShortestFrame);
    if (_shownFor < seconds) return;
    // Carries the overshoot into the next frame, up to one frame's length: at 0.1 s a frame, 0.35
    // s leaves 0.1 and not 0.25, so a stall doesn't race through the frames.
    _shownFor = std::min(_shownFor - seconds, seconds);
    // Without a loop the index stays at the end, and the last image remains on show.
    if (++_current == _frames.size() && _loop) _current = 0;
    if (IsPlaying()) SetImage(_frames[_current].image);
}

}  // namespace tandix
