/*
 * Drives the app around the levels: it waits out the splash, opens screens, changes scene and
 * shows texts. Apart from that wait, each command makes sure that the game is running before it
 * acts. The current playback speed can be read as a look section.
 */
#include "app/dialogs/waiting.h"
#include "app/localization/text_localizer.h"
#include "app/scenes/level_scene_manager.h"
#include "app/screens/ui_manager.h"
#include "app/toasts/toast_manager.h"
#include "engine/assets/template.h"
#include "level/clock/tickmanager.h"
#include "meta/menu/ui_splash_screen.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"

namespace redoubt::drive {
namespace {

constexpr double kPatienceSeconds = 30;

// Turns a script's word into a value of the enum. A word that matches none ends the command, with
// the type's name in the message.
template <NamedEnum E>
E Named(const std::string& name) {
    const std::optional<E> value = ParseEnum<E>(name);
    if (!value) Fail("{} is none of {}", name, TypeName(typeid(E)));
    return *value;
}

// The word is a key of the main text table, not the text to show.
std::string TextOf(Arguments& arguments) {
    return TextLocalizer::GetStringFromMainTable(arguments.Word());
}

const Command kMenu("menu", "", "runs until the splash has gone; the save must hold the consent", [](Arguments&) {
    if (!Driver::RunUntil([] { return UISplashScreen::IsEnded; }, kPatienceSeconds)) Fail("the splash is still up");
});

const Command kOpen("open", "SCREEN [LAYER]", "opens a screen by its id", [](Arguments& arguments) {
    Driver::EnsureRunning();
    const auto id = Named<ScreenIds>(arguments.Word());
    // Without a second word, the screen opens as a pop-up.
    UIManager::Open(id,
                    arguments.IsEmpty() ? ScreenLocationTypes::PopUp : Named<ScreenLocationTypes>(arguments.Word()));
});

const Command kLoad("load", "SCENE", "begins to change scene behind the loading screen", [](Arguments& arguments) {
    Driver::EnsureRunning();
    LevelSceneManager::Load(arguments.Word());
});

const Command kSay("say", "dialog|loading|waiting|toast KEY", "shows a text in that way", [](Arguments& arguments) {
    Driver::EnsureRunning();
    if (arguments.Accept("dialog")) return UIManager::ShowBasicDialog(Wording::Of(arguments.Word()));
    if (arguments.Accept("loading")) return UIManager::ShowLoadingDialog(Wording::Of(arguments.Word()));
    if (arguments.Accept("toast")) return ToastManager::ShowToast(TextOf(arguments));
    // Tested last and negated, so that an unknown way fails here and `waiting` goes on to the line
    // below, with its key still unread.
    if (!arguments.Accept("waiting")) Fail("say it in a dialog, loading, waiting or toast");
    Template<Waiting>::Load("app/waiting").Create()->Show(TextOf(arguments), true, [] {});
});

const LookSection kSpeedSection("speed", [] { return Json(Tickmanager::PlaybackSpeed()); });

}  // namespace
}  // namespace redoubt::drive
