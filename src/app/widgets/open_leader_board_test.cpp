#include "app/screens/ui_manager.h"
#include "engine/ui/button.h"

namespace redoubt {
namespace {

/// Makes its button a developer's short cut to the leaderboard.
class OpenLeaderBoardTest : public Component {
    void Describe(Fields& fields) override { FIELDS(_button); }
    void OnCreated() override { _button->Clicked.Connect(this, &OpenLeaderBoardTest::OpenLeaderboard); }
    void OpenLeaderboard() { UIManager::Open(ScreenIds::UILeaderboard); }

    Ref<Button> _button;
};

REGISTER_COMPONENT(OpenLeaderBoardTest);

}  // namespace
}  // namespace redoubt
