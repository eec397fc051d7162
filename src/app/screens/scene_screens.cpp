// How a scene hands its layers and its ready-made screens to the screen system. Only templates name these.

#include "app/screens/ui_manager.h"

namespace redoubt {

/// Its object is the parent of a layer's screens, and so must outlive scene changes.
class ScreenParentHandler : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_screenLocationType); }
    void OnStart() override { UIManager::AddScreenParent(_screenLocationType, Host()); }

private:
    ScreenLocationTypes _screenLocationType = ScreenLocationTypes::Main;
};

/// Registers a screen that is part of its scene, once the layers are there.
class PersistInSceneScreen : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_uiScreen, _screenId, _screenLocationType, _hideAtStart); }

    void OnStart() override {
        AfterRealSeconds(this, kDelaySeconds, [this] {
            UIManager::AddPersistScreen(_uiScreen, _screenId, _screenLocationType, _hideAtStart);
        });
    }

private:
    static constexpr float kDelaySeconds = 0.5f;

    Ref<UIScreen> _uiScreen;
    ScreenIds _screenId = ScreenIds::UISplashScreen;
    ScreenLocationTypes _screenLocationType = ScreenLocationTypes::Main;
    bool _hideAtStart = false;
};

REGISTER_COMPONENT(ScreenParentHandler);
REGISTER_COMPONENT(PersistInSceneScreen);

}  // namespace redoubt
