#pragma once

#include <functional>

#include "engine/scene/scene.h"
#include "tests/engine/test_stage.h"
#include "tests/support/test_home.h"

namespace redoubt {

/// `TestGame game;` boots the real game in a fresh home and runs it until its menu is loaded. One test boots once.
class TestGame : public TestHome {
public:
    /// `prepare` runs before the boot: the place to change settings or to write a save.
    explicit TestGame(const std::function<void()>& prepare = [] {}) {
        prepare();
        Application::Boot();
        RunUntil([] { return Scene::Name() == "Menu"; });
    }

    /// Throws, which fails the test, if it does not come true in time.
    static void RunUntil(const std::function<bool()>& condition, float seconds = 30) {
        const double deadline = Time::RealNow() + seconds;
        while (!condition()) {
            if (Time::RealNow() > deadline) throw std::runtime_error("The game did not get there in time");
            Frame::Run();
        }
    }
};

}  // namespace redoubt
