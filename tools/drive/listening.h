#pragma once

#include <filesystem>
#include <vector>

#include "base/ref.h"

namespace redoubt::drive {

/// Records what the game's mixer sends out into a WAV file, frame by frame in the game's own time, as a sound device
/// would take it. Nothing is played aloud.
class Listening : public Tracked {
public:
    /// Carries on with the file's samples if it `resumes` after a restart.
    Listening(std::filesystem::path file, bool resumes);
    /// Writes the file.
    ~Listening() override;

private:
    void HearFrame();

    std::filesystem::path _file;
    std::vector<int16_t> _samples;
    /// The mix of one frame.
    std::vector<float> _frame;
};

}  // namespace redoubt::drive
