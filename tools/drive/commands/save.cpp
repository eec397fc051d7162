// The player record as it lies on the disk. It is read here by its format alone, so that a journey sees what a later
// run would, and can write a record that the game itself never could.
#include "base/cipher.h"
#include "base/encoding.h"
#include "base/files.h"
#include "platform/settings.h"
#include "platform/storage/data_folder.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"
#include "tools/drive/json_pointer.h"
#include "tools/local_server/local_server.h"

namespace redoubt::drive {
namespace {

constexpr std::string_view kSaveFile = "GameState";

/// Null when there is none, or none that can be read.
Json ReadSave() {
    const std::string bytes = DataFolder::Read(kSaveFile).value_or("");
    try {
        return Json::Parse(AesDecrypt(bytes, Settings::Bytes("save_key"), Settings::Bytes("save_iv")).value_or("null"));
    } catch (const DataError&) {
        return {};
    }
}

void ChangeSave(Arguments& arguments) {
    Driver::RequireNotBooted();
    Json save = ReadSave();
    if (arguments.Peek().starts_with('/')) {
        const std::string pointer = arguments.Word();
        SetAt(save, pointer, arguments.Value());
    } else {
        const Json value = arguments.Value();
        save.Merge(value);
        // One player is one key on every device, as if the record had been restored there.
        const Json* user = value.Find("UserID");
        if (user != nullptr && user->IsString() && value.Find("PlayerKey") == nullptr) {
            save.Set("PlayerKey", ToHex(LocalServer::KeyOfPlayer(user->AsString())));
        }
    }
    WriteFile(DataFolder::PathOf(kSaveFile),
              AesEncrypt(save.Text(), Settings::Bytes("save_key"), Settings::Bytes("save_iv")));
}

const LookSection kSaveSection("save", ReadSave);
const Command kSave("save", "[POINTER] JSON", "merges into the record on disk, before the boot", ChangeSave);

}  // namespace
}  // namespace redoubt::drive
