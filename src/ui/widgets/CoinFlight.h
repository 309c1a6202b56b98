#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/audio/Sounds.h"
#include "core/theme/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

namespace tandix {

/// Coins, hearts or the like that pop up and fly into a counter's icon, over everything else on the screen.
/// It takes no room: pin it where they start, `View<CoinFlight>().Pin(Anchor::Bottom, 0, -200).Bind(_flight)`.
class CoinFlight : public Widget {
public:
    struct Plan {
        Handle<Widget> target;  // punched at every arrival
        float shake = 0;        // above 0: the target's scale shakes this much, fading, in place of the punch
        Image picture = Icon::Coin;
        const char* sound = Sounds::Coin;  // of an arrival; none when null
        int count = 5;
        float lead = 0.02f;        // seconds before the first leaves; the others follow 0.05 s apart
        std::optional<Vec2> from;  // canvas space; else this widget's place
        // How far from there one may start, in units.
        float randomMinX = -70, randomMaxX = 70, randomMinY = -70, randomMaxY = 70;
        float size = 72;
        float peakScale = 1.75f;
        float endScale = 1.25f;
        bool unscaled = true;
        Action onArrive;    // for each
        Action onComplete;  // after the last
    };

    /// One leaves every 0.05 s and takes a second. A flight that is still under way is completed first.
    void Launch(Plan plan);
    /// Those in the air arrive at once; those that have not left are dropped, and `onComplete` with them.
    void CompleteImmediately();
    bool IsFlying() const { return _arrived < _plan.count && _plan.target; }
    /// A text such as "+50" that pops up at the start, rises and fades.
    void ShowAmount(const std::string& text, float rise = 50, std::optional<Vec2> at = {}, bool unscaled = true);

private:
    void OnDestroy() override;
    Widget& Layer();
    void Spawn();
    void Arrive();

    Plan _plan;
    int _arrived = 0;
    Tween _departures, _shake;
    std::vector<Tween> _inFlight;
    Handle<Widget> _layer, _amount;
};

}  // namespace tandix
