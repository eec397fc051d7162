#pragma once

#include <cmath>
#include <initializer_list>
#include <string>

#include "base/files.h"
#include "base/temporary_folder.h"
#include "engine/assets/data.h"
#include "engine/frame.h"

namespace redoubt {

inline void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Frame::Run();
}

inline void RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

/// Documents that exist for one test, given by name as YAML text.
class TestDocuments {
public:
    TestDocuments(std::initializer_list<std::pair<std::string, std::string>> documents) {
        for (const auto& [name, yaml] : documents) {
            const std::filesystem::path file = _folder.Path() / (name + ".yaml");
            std::filesystem::create_directories(file.parent_path());
            WriteFile(file, yaml);
        }
        Data::AddFolder(_folder.Path());
    }

private:
    TemporaryFolder _folder;
};

}  // namespace redoubt
