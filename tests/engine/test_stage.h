#pragma once

#include <cmath>
#include <initializer_list>
#include <string>

#include "base/files.h"
#include "base/temporary_folder.h"
#include "engine/assets/data.h"
#include "engine/assets/template.h"
#include "engine/frame.h"
#include "engine/text/translations.h"

namespace redoubt {

inline void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Frame::Run();
}

inline void RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

/// A folder of data that lies over the game's while it lasts. Documents that were read before it came, or while it
/// was there, are read again when next asked for, since other tests in the process may give the same names.
class TestDataFolder {
public:
    TestDataFolder() { Data::AddFolder(_folder.Path()); }
    ~TestDataFolder() {
        Data::RemoveFolder(_folder.Path());
        Forget();
    }
    TestDataFolder(const TestDataFolder&) = delete;
    TestDataFolder& operator=(const TestDataFolder&) = delete;

    const std::filesystem::path& Path() const { return _folder.Path(); }
    /// For documents written into the folder after some were read.
    static void Forget() {
        Data::ForgetDocuments();
        Blueprint::ForgetNamed();
        Translations::Forget();
    }

private:
    TemporaryFolder _folder;
};

/// Documents that exist for one test, given by name as YAML text.
class TestDocuments {
public:
    TestDocuments(std::initializer_list<std::pair<std::string, std::string>> documents) {
        for (const auto& [name, yaml] : documents) {
            const std::filesystem::path file = _folder.Path() / (name + ".yaml");
            std::filesystem::create_directories(file.parent_path());
            WriteFile(file, yaml);
        }
        TestDataFolder::Forget();
    }

private:
    TestDataFolder _folder;
};

}  // namespace redoubt
