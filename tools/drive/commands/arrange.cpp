// The commands that decide what the game finds when it starts.
#include "app/events/event_manager.h"
#include "engine/assets/data.h"
#include "engine/scene/scene.h"
#include "engine/text/translations.h"
#include "platform/desktop/desktop.h"
#include "platform/network/remote_values.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"

namespace redoubt::drive {
namespace {

const Command kSetting("setting", "KEY JSON", "overrides a setting", [](Arguments& arguments) {
    // Taken in its own statement: both calls eat from the same line, and C++ does not fix the
    // order in which a call's arguments are evaluated.
    const std::string key = arguments.Word();
    Driver::OverrideSetting(key, arguments.Value());
});

const Command kRemote("remote", "KEY JSON", "overrides a remote value; once the game runs, as a late fetch brings it",
                      [](Arguments& arguments) {
                          const std::string key = arguments.Word();
                          const Json value = arguments.Value();
                          Driver::OverrideRemoteValue(key, value);
                          // Before the boot, recording the override is all there is to do.
                          if (!Driver::HasBooted()) return;
                          // A JSON text is passed on without its quotes. Anything else goes as its
                          // JSON form, so 5 becomes the text 5.
                          RemoteValues::Override(key, value.IsString() ? value.AsString() : value.Text());
                          // Fired after the override, so that listeners find the new value.
                          EventManager::Fire(EventKeys::ON_REMOTE_CONFIG_RETRIEVED);
                          Driver::RunFrames(1);
                      });

const Command kLink("link", "URL", "sets the launch link, before the boot", [](Arguments& arguments) {
    // Checked before the link is read or set, so a late call changes nothing.
    Driver::RequireNotBooted();
    Desktop::SetLaunchLink(arguments.Word());
});

const Command kScene("scene", "NAME", "loads a scene; before the boot, in place of the game", [](Arguments& arguments) {
    const std::string name = arguments.Word();
    // Tested first, so a misspelt name neither boots the game nor leaves the current scene.
    if (!Data::HasDocument("scenes/" + name)) Fail("There is no scene {}", name);
    if (!Driver::HasBooted()) return Driver::Boot(name);
    if (!Scene::Load(name)) Fail("The scene {} cannot be built", name);
    Driver::RunFrames(1);
});

const Command kLanguage("language", "CODE", "shows the texts in en or fa, without saving that",
                        [](Arguments& arguments) {
                            const std::string code = arguments.Word();
                            // Comes before the choice, so an unknown code is reported only after
                            // the boot.
                            Driver::Boot();
                            if (!Translations::Select(code)) Fail("There is no language \"{}\"", code);
                            Driver::RunFrames(1);
                        });

}  // namespace
}  // namespace redoubt::drive
