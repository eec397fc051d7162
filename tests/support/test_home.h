#pragma once

#include "base/files.h"
#include "base/temporary_folder.h"
#include "engine/frame.h"
#include "platform/application.h"
#include "platform/settings.h"

namespace redoubt {

/// `TestHome home;` gives a test the platform: the development settings (offline), an empty data folder, and clocks
/// that stand at Monday 6 January 2025, noon UTC, and move only with the frames.
class TestHome : public TemporaryFolder {
public:
    TestHome() {
        SyncWrittenFiles(false);
        Clock::UseVirtual(kNoonMilliseconds, kUpTimeMilliseconds);
        Open();
    }
    ~TestHome() { Application::Close(); }

    void Open() const { Application::Open({.home = Path()}); }

    /// The platform's services read their files again, as in a new run. The game's own statics stay as they are.
    void Reopen() const {
        Application::Close();
        Open();
    }

private:
    static constexpr int64_t kNoonMilliseconds = 1'736'164'800'000;
    static constexpr int64_t kUpTimeMilliseconds = 3'600'000;
};

}  // namespace redoubt
