#include <set>

#include "engine/frame.h"
#include "engine/render/screen.h"
#include "engine/scene/random.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"
#include "tools/drive/finger.h"
#include "tools/drive/sight.h"

namespace redoubt::drive {
namespace {

Vec2 Anywhere(Random& random) {
    return Screen::Size() * Vec2{random.Value(), random.Value()};
}

/// Mostly taps on controls, since those lead somewhere.
void Act(Random& random) {
    const std::vector<SeenControl> controls = ReachableControls();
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
    for (int action = 0; action < count; ++action) {
        Act(random);
        const Json look = LookSection::Look("screens");
        for (const Json& screen : look.At("screens").AsArray()) screens.insert(screen.AsString());
    }
    return Json::Members{{"screens", Json::Array(screens.begin(), screens.end())}};
}

const Command kMonkey("monkey", "N", "N random taps, drags, back keys and waits", Monkey);

}  // namespace
}  // namespace redoubt::drive
