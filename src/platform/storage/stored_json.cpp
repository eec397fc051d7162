/*
 * Reads and parses an optional file, turning `FileError` and `DataError` into log warnings; other
 * exceptions reach the caller.
 */
#include "platform/storage/stored_json.h"

#include "base/files.h"
#include "base/log.h"
#include "platform/storage/data_folder.h"

namespace redoubt {

void ReadStoredJson(std::string_view name, const std::function<void(const Json&)>& take) {
    try {
        // `take` runs inside the `try`; what it changed before throwing stays changed.
        if (const std::optional<std::string> text = DataFolder::Read(name)) take(Json::Parse(*text));
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
    } catch (const DataError& error) {
        Log::Warning("The file {} is damaged: {}", name, error.what());
    }
}

}  // namespace redoubt
