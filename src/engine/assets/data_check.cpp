/*
 * Loads the ordinary documents under the data folders and runs the registered checks for the
 * special top folders, gathering the messages of what throws as a sorted list of distinct faults.
 */
#include "engine/assets/data_check.h"

#include <map>
#include <set>

#include "engine/assets/data.h"
#include "engine/assets/template.h"

namespace redoubt {
namespace {

std::map<std::string, std::function<void()>>& SpecialFolders() {
    // The compilers check their own sources.
    static std::map<std::string, std::function<void()>> folders{{"art", {}}, {"sounds", {}}, {"levels", {}}};
    return folders;
}

void CheckDocument(const std::string& name) {
    if (Data::Document(name).Find("asset") != nullptr) {
        DataAsset::Load(name);
    } else {
        Blueprint::Named(name).Prototype();
    }
}

}  // namespace

bool RegisterDataFolder(std::string folder, std::function<void()> check) {
    // Replaces an entry already there, such as the empty check of levels.
    SpecialFolders()[std::move(folder)] = std::move(check);
    return true;
}

std::vector<std::string> CheckAllData() {
    std::set<std::string> faults;
    const auto attempt = [&](const std::function<void()>& check) {
        try {
            // Folders listed without a check hold an empty function, which would throw if called.
            if (check) check();
        } catch (const std::exception& error) {
            faults.insert(error.what());
        }
    };

    std::set<std::string> topFolders;
    for (const std::filesystem::path file : Data::FilesIn("", ".yaml")) {
        // Both turrets.yaml and turrets/MG.yaml give turrets.
        topFolders.insert(std::filesystem::path(*file.begin()).replace_extension());
    }

    Blueprint::checkAtOnce = true;
    for (const std::string& folder : topFolders) {
        if (SpecialFolders().contains(folder) || folder.starts_with('_')) continue;
        // The inner attempt lets the folder's other documents go on after a fault; the outer one
        // catches a failure to list them.
        attempt([&] {
            for (const std::string& name : Data::DocumentsIn(folder)) attempt([&] { CheckDocument(name); });
        });
    }
    for (const auto& folder : SpecialFolders()) attempt(folder.second);
    Blueprint::checkAtOnce = false;
    return {faults.begin(), faults.end()};
}

}  // namespace redoubt
