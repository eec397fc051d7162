// The two questions before something final. They are opened by id, so only their templates name them.

#include "app/analytics/log_keys.h"
#include "app/analytics/log_manager.h"
#include "app/screens/ui_screen.h"
#include "engine/frame.h"
#include "engine/ui/button.h"
#include "state/cloud/cloud_manager.h"

namespace redoubt {

/// Asks before the game is closed.
class UIExitGameDialog : public UIScreen {
public:
    void Describe(Fields& fields) override { FIELDS(_quitButton, _closeButton); }

    void OnCreated() override {
        _quitButton->Clicked.Connect(this, Quit);
        _closeButton->Clicked.Connect(this, &UIScreen::Close);
    }

private:
    static void Quit() {
        LogManager::Log(LogKeys::CLOSE_GAME);
        Frame::RequestQuit();
    }

    Ref<Button> _quitButton;
    Ref<Button> _closeButton;
};

/// Asks before the player's account and progress are deleted.
class UIClearDataUser : public UIScreen {
public:
    void Describe(Fields& fields) override { FIELDS(_deletAccountBtn, _cancelBtn); }

    void OnCreated() override {
        _deletAccountBtn->Clicked.Connect(this, &UIClearDataUser::DeleteAccount);
        _cancelBtn->Clicked.Connect(this, &UIScreen::Close);
    }

private:
    void DeleteAccount() {
        CloudManager::DeletAccount();
        LogManager::Log(LogKeys::CLOSE_GAME);
        Close();
    }

    Ref<Button> _deletAccountBtn;
    Ref<Button> _cancelBtn;
};

REGISTER_COMPONENT(UIExitGameDialog);
REGISTER_COMPONENT(UIClearDataUser);

}  // namespace redoubt
