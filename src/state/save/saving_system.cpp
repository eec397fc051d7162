/*
 * Stores texts encrypted in the data folder under the pair from Key::GetKey, and looks after files
 * that cannot be read: KeepAside renames them and Delete finds them again, both by AsidePrefix.
 */
#include "state/save/saving_system.h"

#include <vector>

#include "base/log.h"
#include "platform/storage/data_folder.h"
#include "state/save/encryption.h"

namespace redoubt::SavingSystem {
namespace {

std::string AsidePrefix(std::string_view fileName) {
    return CreatePath(fileName).filename().string() + ".damaged-";
}

}  // namespace

std::filesystem::path CreatePath(std::string_view fileName) {
    return DataFolder::PathOf(fileName);
}

bool Save(std::string_view fileName, std::string_view data) {
    return DataFolder::Write(fileName, Encryption::Encrypt(data, Key::GetKey()));
}

std::string Load(std::string_view fileName) {
    return Encryption::Decrypt(DataFolder::Read(fileName).value_or(""), Key::GetKey());
}

bool KeepAside(std::string_view fileName) {
    std::string aside;
    // The empty name lets the first pass run; after that the first free number wins. With
    // damaged-1 and damaged-2 there, the file becomes damaged-3. A name already taken would be
    // overwritten by the rename.
    for (int number = 1; aside.empty() || DataFolder::Has(aside); ++number) {
        aside = AsidePrefix(fileName) + std::to_string(number);
    }
    std::error_code error;
    std::filesystem::rename(CreatePath(fileName), CreatePath(aside), error);
    if (error) {
        Log::Warning("Cannot move {} aside: {}", fileName, error.message());
        // With no file there the place is free, which is what the caller needs.
        return error == std::errc::no_such_file_or_directory;
    }
    Log::Warning("{} is kept as {}", fileName, aside);
    return true;
}

void Delete(std::string_view fileName) {
    // Names are collected first and deleted afterwards, so the folder does not change under the
    // iterator. An error ends the search, and what was found until then is still deleted.
    std::vector<std::string> names{std::string(fileName)};
    // A folder removed while the game runs holds nothing to delete.
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(DataFolder::Path(), error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (name.starts_with(AsidePrefix(fileName))) names.push_back(name);
    }
    for (const std::string& name : names) DataFolder::Delete(name);
}

}  // namespace redoubt::SavingSystem
