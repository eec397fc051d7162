#include <map>
#include <set>

#include "app/game/game_manager.h"
#include "base/strings.h"
#include "engine/frame.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/random.h"
#include "engine/scene/scene.h"
#include "level/board/empty_cell.h"
#include "level/clock/tickmanager.h"
#include "level/hud/top_right_buttons.h"
#include "level/match/level_manager.h"
#include "state/game_state_manager.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"
#include "tools/drive/finger.h"
#include "tools/drive/sight.h"
#include "tools/drive/sight_impasses.h"

namespace redoubt::drive {
namespace {

/// A wave's ability or a choice of turret holds the match without a screen, but never for this long.
constexpr int kLongestHold = 40;
/// The actions in one match before the monkey may take its way out freely.
constexpr int kPatience = 300;

/// By anything but the player's own pause button or pause menu.
bool IsMatchHeld() {
    return TopRightButtons::Instance && TopRightButtons::Instance->GetPlaybackSpeed() != 0 &&
           Tickmanager::PlaybackSpeed() == 0;
}

/// The first balance that has gone below nothing, if any: what the player holds in the present mode, and their powers.
std::optional<std::string> Overdrawn() {
    if (!GameStateManager::State) return std::nullopt;
    const std::pair<const char*, int> balances[] = {
        {"money", GameManager::GetMoney()}, {"tokens", GameManager::GetToken()}, {"tickets", GameManager::GetTicket()}};
    for (const auto& [name, balance] : balances) {
        if (balance < 0) return fmt::format("{} {}", balance, name);
    }
    for (const auto& [power, info] : GameStateManager::State->ExtraPowers) {
        if (info.Count < 0) return fmt::format("{} of {}", info.Count, power);
    }
    return std::nullopt;
}

Vec2 Anywhere(Random& random) {
    return Screen::Size() * Vec2{random.Value(), random.Value()};
}

/// The way out of a match is two taps away, and would be taken long before much has happened there. But a match that
/// random taps cannot end would hold the rest of a long spree, so after a while the way out is as likely as the rest.
std::vector<SeenControl> TemptingControls(Random& random, int actionsInScene) {
    std::vector<SeenControl> controls = ReachableControls();
    if (LevelManager::Instance && actionsInScene < kPatience && random.Range(0, 20) != 0) {
        std::erase_if(controls, [](const SeenControl& control) {
            return control.name.ends_with("Exit") || control.name.ends_with("Quit") ||
                   control.name.ends_with("Restart");
        });
    }
    return controls;
}

/// Where a turret may go. A match that waits for one to be placed shows its markers there, on the board.
std::optional<Vec2> AnyFreeCell(Random& random) {
    if (!Camera::Main() || EmptyCell::AvailableEmpties.empty()) return std::nullopt;
    const Vec2 point = Camera::Main()->WorldToScreen(random.Pick(EmptyCell::AvailableEmpties)->Center());
    return Screen::Bounds().Contains(point) ? std::optional(point) : std::nullopt;
}

/// Mostly taps on controls, since those lead somewhere. A match held with nothing open is waiting on the board.
void Act(Random& random, int actionsInScene, bool isHeld) {
    if (isHeld && random.Range(0, 2) == 0) {
        if (const std::optional<Vec2> cell = AnyFreeCell(random)) {
            Finger::Tap(*cell);
            return Driver::RunFrames(random.Range(0, 20));
        }
    }
    const std::vector<SeenControl> controls = TemptingControls(random, actionsInScene);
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
    std::map<std::string, int> actionsByScene;
    int actionsHeld = 0;
    std::string scene;
    int actionsInScene = 0;
    for (int action = 0; action < count; ++action) {
        actionsInScene = Scene::Name() == scene ? actionsInScene + 1 : 0;
        scene = Scene::Name();
        Act(random, actionsInScene, actionsHeld > 0);
        const Json look = LookSection::Look("screens");
        const Json::Array& open = look.At("screens").AsArray();
        for (const Json& screen : open) screens.insert(screen.AsString());
        ++actionsByScene[Scene::Name()];
        actionsHeld = open.empty() && IsMatchHeld() ? actionsHeld + 1 : 0;
        if (actionsHeld > kLongestHold) {
            const std::vector<std::string> holds = Tickmanager::Holds();
            Fail("after {} actions the match is paused with nothing open, by {}", action + 1,
                 holds.empty() ? "its base speed" : Join(holds, ", "));
        }
        if (const std::optional<std::string> debt = Overdrawn())
            Fail("after {} actions the player holds {}", action + 1, *debt);
        if (const std::vector<std::string> impasses = Impasses(); !impasses.empty())
            Fail("after {} actions {}", action + 1, Join(impasses, "; "));
    }
    Json::Members scenes;
    for (const auto& [name, actions] : actionsByScene) scenes.emplace_back(name, actions);
    return Json::Members{{"screens", Json::Array(screens.begin(), screens.end())}, {"scenes", std::move(scenes)}};
}

const Command kMonkey("monkey", "N",
                      "N random taps, drags, back keys and waits; fails if a balance goes below nothing, a lesson is "
                      "covered or a screen on top has no way on",
                      Monkey);

}  // namespace
}  // namespace redoubt::drive
