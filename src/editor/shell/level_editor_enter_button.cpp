#include "app/scenes/level_scene_manager.h"
#include "app/scenes/scene_names.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "platform/settings.h"

namespace redoubt {
namespace {

/// Makes its button lead to one of the developers' scenes, and hides it from players.
class LevelEditorEnterButton : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_scene); }

    void OnCreated() override {
        Get<Button>()->Clicked.Connect(this, [this] { LevelSceneManager::Load(_scene); });
        SetActive(Settings::Flag("developer"));
    }

private:
    std::string _scene = SceneNames::LEVEL_EDITOR;
};

}  // namespace

REGISTER_COMPONENT(LevelEditorEnterButton);

}  // namespace redoubt
