#pragma once

#include <gtest/gtest.h>

namespace redoubt {

/// Has `restart` called as each test ends, so that the next one begins as it would in a process of its own. A test
/// program registers its own once, as a constant: `const bool kRestarted = RestartAfterEachTest(RestartEngine);`.
inline bool RestartAfterEachTest(void (*restart)()) {
    class Restarter : public testing::EmptyTestEventListener {
    public:
        explicit Restarter(void (*call)()) : _restart(call) {}

    private:
        void OnTestEnd(const testing::TestInfo&) override { _restart(); }

        void (*_restart)();
    };
    testing::UnitTest::GetInstance()->listeners().Append(new Restarter(restart));
    return true;
}

}  // namespace redoubt
