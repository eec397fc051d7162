#include <set>

#include "engine/frame.h"
#include "engine/render/screen.h"
#include "engine/scene/random.h"
#include "level/clock/tickmanager.h"
#include "level/hud/top_right_buttons.h"
#include "level/match/level_manager.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"
#include "tools/drive/finger.h"
#include "tools/drive/sight.h"

namespace redoubt::drive {
namespace {

/// A wave's ability or a choice of turret holds the match without a screen, but never for this long.
constexpr int kLongestHold = 40;

/// By anything but the player's own pause button or pause menu.
bool IsMatchHeld() {
    return TopRightButtons::Instance && TopRightButtons::Instance->GetPlaybackSpeed() != 0 &&
           Tickmanager::PlaybackSpeed() == 0;
}

Vec2 Anywhere(Random& random) {
    return Screen::Size() * Vec2{random.Value(), random.Value()};
}

/// The way out of a match is two taps away, and would be taken long before much has happened there.
std::vector<SeenControl> TemptingControls(Random& random) {
    std::vector<SeenControl> controls = ReachableControls();
    if (LevelManager::Instance && random.Range(0, 20) != 0) {
        std::erase_if(controls, [](const SeenControl& control) {
            return control.name.ends_with("Exit") || control.name.ends_with("Quit") ||
                   control.name.ends_with("Restart");
        });
    }
    return controls;
}

/// Mostly taps on controls, since those lead somewhere.
void Act(Random& random) {
    const std::vector<SeenControl> controls = TemptingControls(random);
    const int percent = random.Range(0, 100);
    if (percent < 60 && !controls.empty()) {
        Finger::Tap(random.Pick(controls).point);
    } else if (percent < 75) {
        Finger::Tap(Anywhere(random));
    } else if (percent < 85) {
        const Vec2 from = Anywhere(random);
        Finger::Drag(from, Anywhere(random));
    } else if (percent < 92) {
        Command::Execute("key Escape");
    } else {
        Driver::RunSeconds(random.Range(0.5f, 3.0f));
    }
    Driver::RunFrames(random.Range(0, 20));
}

Json Monkey(Arguments& arguments) {
    const int count = arguments.Integer();
    Driver::Boot();
    Random random(Random::Looks().Range(0, INT32_MAX));
    Tracked spree;
    Frame::OnEnd().Connect(spree, Frame::CancelQuit);  // Sooner or later it finds the exit.
    std::set<std::string> screens;
    int actionsHeld = 0;
    for (int action = 0; action < count; ++action) {
        Act(random);
        const Json look = LookSection::Look("screens");
        const Json::Array& open = look.At("screens").AsArray();
        for (const Json& screen : open) screens.insert(screen.AsString());
        actionsHeld = open.empty() && IsMatchHeld() ? actionsHeld + 1 : 0;
        if (actionsHeld > kLongestHold) Fail("after {} actions the match is paused with nothing open", action + 1);
    }
    return Json::Members{{"screens", Json::Array(screens.begin(), screens.end())}};
}

const Command kMonkey("monkey", "N", "N random taps, drags, back keys and waits", Monkey);

}  // namespace
}  // namespace redoubt::drive
