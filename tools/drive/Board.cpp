/*
 * Plays the tray with a finger: it finds a pixel where the wanted item lies on top, presses there,
 * and drags aside whatever it caught instead. World points go through the game camera and are
 * flipped into the driver's pixels, then flipped back for hit tests. Every touch or wait runs
 * frames in which play may end, so the board is looked up again rather than kept. A successful
 * pick-up leaves the finger down, and the caller has to lift it.
 */
#include "drive/Board.h"

#include <algorithm>
#include <cmath>

#include "drive/Level.h"
#include "drive/Observe.h"
#include "gameplay/item/PairMatchItem.h"
#include "gameplay/match/MatchPoint.h"
#include "gameplay/match/PairMatchController.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace tandix {
namespace {

constexpr int CatchUpFrames = 6;
constexpr int MostDigs = 150;
constexpr int FramesBetweenTaps = 30;
constexpr const char* WaysBackToPlay[] = {"#close", "#ok", "#continue"};

Vec2 PixelAt(Vec3 point) {
    return Driver::FlipY(FindLevel()->GameCamera->WorldToScreen(point));
}

bool IsPlaying() {
    const PairMatchController* board = FindBoard();
    return board && board->IsPairMatchActive();
}

/// Whether a touch there would reach the board, with no popup, ad or countdown in its way.
bool IsFreeToTouch(Vec2 pixel) {
    return ActivePopupName().empty() && !FindLevel()->IsCountdownOnHold() &&
           !Canvas::IsOverWidget(Driver::FlipY(pixel));
}

/// Somewhere across the tray from the item, and elsewhere for each dig so that no new heap forms.
Vec2 SpoilPixel(const PairMatchItem& item, int dig) {
    const Vec3 centre = FindBoard()->GetCenterBorderPosition();
    // Aims for the half of the tray away from the item, so that a cover does not land back on it.
    // For an item beyond centre.z + 1, dig 0 goes to x +3.5, z -4 from the centre and dig 1 to
    // about x -2.6, z -3.
    const float side = item.Position().z > centre.z + 1 ? -1 : 1;
    const float angle = 2.4f * static_cast<float>(dig);
    return PixelAt(centre + Vec3(3.5f * std::cos(angle), 0, side * 4 + 1.5f * std::sin(angle)));
}

}  // namespace

PairMatchController* FindBoard() {
    const GamePlaySceneController* scene = FindLevel();
    return scene ? scene->PairMatchController : nullptr;
}

Vec2 PixelOf(const PairMatchItem& item) {
    return PixelAt(item.MeshNode().Position());
}

Vec2 MatchPointPixel() {
    return PixelAt(FindBoard()->GetMatchPoint().GetNode().Position());
}

std::optional<Vec2> FindGrip(const PairMatchItem& item) {
    constexpr int Tries = 16;
    const PairMatchController& board = *FindBoard();
    for (int i = 0; i < Tries; ++i) {
        // A spiral from its middle to its edge.
        const float angle = 2.4f * static_cast<float>(i);
        // The square root spreads the tries evenly over the disc instead of crowding its middle:
        // try 0 is the centre, try 4 lies at 0.225 of the scale and try 15 at about 0.436.
        const float radius = 0.45f * item.InitialScale.x * std::sqrt(static_cast<float>(i) / Tries);
        const Vec2 pixel = PixelAt(item.Position() + Vec3(std::cos(angle), 0, std::sin(angle)) * radius);
        if (board.FindItemAt(Driver::FlipY(pixel)) == &item && !Canvas::IsOverWidget(Driver::FlipY(pixel)))
            return pixel;
    }
    return std::nullopt;
}

void CheckNoItemIsLost() {
    if (!IsPlaying()) return;
    std::map<PairMatchItemTypes, int> counts;
    int total = 0;
    for (const PairMatchItem* item : FindBoard()->GetInstantiatedPairMatchItemList()) {
        // Merging items count neither as twins nor towards the total, so 3 remaining pairs must
        // show exactly 6 items here.
        if (!item || item->IsMerging) continue;
        ++counts[item->PairMatchItemType];
        ++total;
    }
    for (const auto& [kind, count] : counts) {
        if (count % 2 != 0) throw DriverError(ToString(kind) + " has lost its twin");
    }
    const int pairs = FindBoard()->GetRemainingMatchCount();
    if (total != 2 * pairs) throw DriverError(fmt::format("{} items are left for {} pairs", total, pairs));
}

void PlayOnUntil(Driver& driver, const std::string& what, const std::function<bool()>& condition) {
    int frames = 0;
    driver.WaitUntil(what, [&] {
        // Counts checks of the condition, one per frame waited, so a way back is tried at every
        // 30th. Outside active play nothing is tapped away.
        if (++frames % FramesBetweenTaps == 0 && IsPlaying()) TapFirstOf(driver, WaysBackToPlay);
        return condition();
    });
}

bool PickUp(Driver& driver, PairMatchItem& wanted) {
    const Handle<PairMatchItem> item = wanted;
    const auto isGone = [&item] { return !item || item->IsMerging || !IsPlaying(); };
    for (int dig = 0; dig < MostDigs; ++dig) {
        Vec2 pixel(0);
        PlayOnUntil(driver, "the tray to take touches", [&] {
            if (isGone()) return true;
            // A buried item has no grip, so its middle is pressed instead, which catches what
            // covers it.
            pixel = FindGrip(*item).value_or(PixelOf(*item));
            return IsFreeToTouch(pixel);
        });
        if (isGone()) return false;

        driver.Touch(TouchPhase::Began, pixel);
        const PairMatchItem* held = FindBoard() ? FindBoard()->GetMovingPairMatchItem() : nullptr;
        if (held && held == item) return true;
        // A wrong item is carried across the tray; if nothing was caught, the finger lifts where
        // it went down. Either way the next dig starts with no finger down.
        DropAt(driver, held && item ? SpoilPixel(*item, dig) : pixel);
    }
    throw DriverError("cannot reach " + ToString(wanted.PairMatchItemType));
}

void DropAt(Driver& driver, Vec2 pixel) {
    driver.Touch(TouchPhase::Moved, pixel);
    driver.StepFrames(CatchUpFrames);
    driver.Touch(TouchPhase::Ended, pixel);
}

}  // namespace tandix
