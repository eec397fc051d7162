#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "records/level_config.h"

namespace redoubt {

/// A set of shipped levels: the JSON files of one folder of the data, each read when it is asked for.
struct LevelsBranch {
    std::string BranchName;
    std::string Folder;

    /// The names of its levels, sorted.
    std::vector<std::string> Levels() const;
    bool HasLevel(const std::string& name) const;
    /// Throws `DataError`.
    LevelConfigSO LoadLevel(const std::string& name) const;

    std::string PathOf(const std::string& name) const { return Folder + "/" + name + ".json"; }

    void Describe(Fields& fields);
};

/// The levels that ship with the game, in the branches that remote configuration chooses from.
class LevelsConfigSO : public DataAsset {
public:
    static constexpr const char* kDefaultBranch = "default";

    static const LevelsConfigSO& Get() { return *Asset<LevelsConfigSO>::Load("level/Levels"); }

    /// Whatever the case of the name; null if there is none.
    const LevelsBranch* Find(const std::string& branch) const;
    /// The same, but an unknown one is logged, and gives the branch "default".
    const LevelsBranch& GetLevels(const std::string& branch) const;
    /// The branch as a catalogue's text.
    std::string GetJSON(const std::string& branch) const;

    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    std::vector<LevelsBranch> Branches;
};

}  // namespace redoubt
