/*
 * Finds shipped levels by branch and by name, and turns a branch into the text of a catalogue. A
 * lookup goes from the branch name through `Find` to a folder, and from there through `PathOf` to
 * one file, which is read anew each time it is asked for.
 */
#include "level/catalogue/levels_config.h"

#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/assets/data.h"

namespace redoubt {

REGISTER_ASSET(LevelsConfigSO);

void LevelsBranch::Describe(Fields& fields) {
    FIELDS(BranchName, Folder);
}

std::vector<std::string> LevelsBranch::Levels() const {
    std::vector<std::string> names;
    for (const std::string& path : Data::FilesIn(Folder, ".json")) {
        const std::string name = std::filesystem::path(path).stem();
        // A path is kept only if `PathOf` rebuilds it from the stem, so that each listed name can
        // be handed to `LoadLevel`. With the folder "a", "a/b/c.json" would give "a/c.json" and is
        // skipped.
        if (path == PathOf(name)) names.push_back(name);
    }
    return names;
}

bool LevelsBranch::HasLevel(const std::string& name) const {
    return Data::FindFile(PathOf(name)).has_value();
}

LevelConfigSO LevelsBranch::LoadLevel(const std::string& name) const {
    const auto file = Data::FindFile(PathOf(name));
    if (!file) throw DataError("there is no level named " + name);
    LevelConfigSO level;
    ReadingField(name, [&] { ReadValue(level, Json::Parse(ReadFile(*file)), {.strict = true}); });
    // Set after the read, so the file's name wins over a name in its text.
    level.Name = name;
    return level;
}

void LevelsConfigSO::Describe(Fields& fields) {
    FIELDS(Branches);
}

void LevelsConfigSO::Validate() const {
    if (Find(kDefaultBranch) == nullptr) throw DataError("there must be a branch named \"default\"");
}

const LevelsBranch* LevelsConfigSO::Find(const std::string& branch) const {
    const auto found = std::ranges::find(Branches, ToLower(branch),
                                         [](const LevelsBranch& listed) { return ToLower(listed.BranchName); });
    return found != Branches.end() ? &*found : nullptr;
}

const LevelsBranch& LevelsConfigSO::GetLevels(const std::string& branch) const {
    if (const LevelsBranch* found = Find(branch)) return *found;
    Log::Warning("These is no branch named {} in levels config.", branch);
    // Dereferenced unchecked: this relies on the rule in `Validate` that the default branch
    // exists.
    return *Find(kDefaultBranch);
}

std::string LevelsConfigSO::GetJSON(const std::string& branch) const {
    const LevelsBranch& shipped = GetLevels(branch);
    LevelList list;
    for (const std::string& name : shipped.Levels())
        list.Levels.push_back(LevelConfigData::FromSO(shipped.LoadLevel(name)));
    return ToJson(list).Text();
}

}  // namespace redoubt
