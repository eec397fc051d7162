/*
 * Answers what the present frame shows and sets the size it is shown in. `look` boots the game and
 * passes a section's name to LookSection::Look, which also serves the sections that other command
 * files define. `contrast` turns the texts it finds hard to read into a failure, so a script stops
 * there. `size` does not boot the game and can therefore come before it starts.
 */
#include "base/format.h"
#include "base/strings.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"
#include "tools/drive/sight_contrast.h"

namespace redoubt::drive {
namespace {

Json ListOf(const std::vector<std::string>& texts) {
    return Json::Array(texts.begin(), texts.end());
}

/// In pixels, as `click` takes them: left, top, width, height.
Json PixelsOf(const Rect& rect) {
    // World y grows upwards, so the top left corner pairs the least x with the greatest y.
    const Vec2 corner = Screen::ToPixel({rect.min.x, rect.max.y});
    // A size has no origin, so scaling is enough: 2 by 1 units at 100 pixels per unit are 200 by
    // 100.
    const Vec2 size = (rect.max - rect.min) * Screen::PixelsPerUnit();
    return Json::Array{std::lround(corner.x), std::lround(corner.y), std::lround(size.x), std::lround(size.y)};
}

const LookSection kSceneSection("scene", [] { return Json(Scene::Name()); });
const LookSection kTexts("texts", [] { return ListOf(VisibleTexts()); });
const LookSection kFlaws("flaws", [] { return ListOf(Flaws()); });

const LookSection kControls("controls", [] {
    Json::Array controls;
    for (const SeenControl& control : ReachableControls()) {
        controls.push_back(
            Json::Members{{"name", control.name}, {"text", control.text}, {"rect", PixelsOf(control.rect)}});
    }
    return Json(std::move(controls));
});

const Command kLook("look", "[SECTION]", "answers what there is to see", [](Arguments& arguments) {
    Driver::Boot();
    return LookSection::Look(arguments.IsEmpty() ? "" : arguments.Word());
});

const Command kContrast("contrast", "",
                        "paints the frame and fails, naming each, if shown texts are hard to read against what lies "
                        "around them",
                        [](Arguments&) {
                            Driver::Boot();
                            const std::vector<std::string> low = LowContrasts();
                            if (!low.empty()) Fail("hard to read: {}", Join(low, "; "));
                        });

const Command kSize("size", "WIDTHxHEIGHT", "resizes the window", [](Arguments& arguments) {
    constexpr int kLongestSide = 8192;
    const std::string size = arguments.Word();
    const std::vector<std::string> sides = Split(size, 'x');
    const int width = ParseInt(sides.front()).value_or(0);
    // Anything but two sides leaves the height 0, as does a side that is no number, and the test
    // below refuses it. So "1280x720" passes, while "1280" and "1x2x3" fail.
    const int height = sides.size() == 2 ? ParseInt(sides.back()).value_or(0) : 0;
    if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide)
        Fail("{} is not a size such as 1280x720", size);
    Screen::Resize(width, height);
    Window::Resize(width, height);
    // Before the boot there is no frame to run; a running game gets one at the new size.
    if (Driver::HasBooted()) Driver::RunFrames(1);
});

}  // namespace
}  // namespace redoubt::drive
