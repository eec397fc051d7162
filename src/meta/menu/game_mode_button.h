#pragma once

#include <functional>
#include <string>

#include "app/screens/screen_ids.h"
#include "engine/animation/tween.h"
#include "modes/registry/game_mode_data.h"

namespace redoubt {

class Button;
class GameModeController;
class Image;

/// One page of the main menu.
class GameModePage : public Component {
public:
    /// Its place in the pager.
    int Index() const { return Host().SiblingIndex(); }
    MainMenuScreenIds Id() const { return _id; }

    void Describe(Fields& fields) override;

private:
    MainMenuScreenIds _id = MainMenuScreenIds::Campaign;
};

/// A mode's tab at the foot of the main menu. It shows whether the mode is closed or new, and says why it is closed.
class GameModeButton : public Component {
public:
    using Callback = std::function<void(Ref<GameModeButton>)>;

    void Initialize(Callback onSelect);
    void UpdateUIView();
    void Select();
    void Deselect();
    void ChangeStateGlow(bool isGlowing);

    const GameModeData& Data() const { return *_data; }
    GameModePage& Page() const { return *_gameModePage; }
    int PageIndex() const { return _gameModePage->Index(); }
    MainMenuScreenIds PageId() const { return _gameModePage->Id(); }

    void Describe(Fields& fields) override;

private:
    void OnSelectButtonClicked();
    bool CheckOpen();
    Tween ScaleTo(float size);

    Ref<GameModePage> _gameModePage;
    Ref<Button> _selectButton;
    Ref<Object> _selectIndicator;
    Ref<Object> _rectTransform;
    float _animationSpeed = 0.5f;  // In scale a second.
    float _minSize = 1;
    float _maxSize = 1.2f;
    Ref<Image> bgImg;
    Ref<Image> iconImg;
    Ref<Image> glowImg;
    Picture activeBgSprite;
    Picture deactiveBgSprite;
    Asset<GameModeData> _data;

    Callback _onSelectGameMode;
    Ref<GameModeController> _controller;
    /// Why the mode is closed to this player, in the language of the last check.
    std::string messageStr;
    bool _isOpen = false;
    /// Shown as coming soon, and closed to every player.
    bool _comingSoon = false;
};

}  // namespace redoubt
