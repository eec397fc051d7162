/*
 * Runs a page on which remote values can be overridden and pictures leafed through. On start it
 * makes one row for each default parameter and shows the value that RemoteValues holds for it.
 * Apply overrides the values of the switched-on rows, announces the change and leaves for the main
 * menu; the back button leaves without overriding anything.
 */
#include "app/events/event_manager.h"
#include "app/remote_config/remote_key.h"
#include "app/scenes/level_scene_manager.h"
#include "app/scenes/scene_names.h"
#include "editor/debug/debug_scene_images.h"
#include "engine/assets/template.h"
#include "engine/text/label.h"
#include "engine/text/text_input.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "platform/network/remote_values.h"

namespace redoubt {
namespace {

/// A row for putting another value in place of a remote one.
class DebugSceneRemoteConfigParameter : public Component {
public:
    void Init(std::string_view key, const std::string& value) {
        Host().SetName(std::string(key));
        _toggleTxt->SetText(key);
        _defaultValue = value;
        _toggle->Changed.Connect(this, &DebugSceneRemoteConfigParameter::OnToggled);
        // Puts the row into its off state, with the field filled and locked, before the toggle is
        // first used.
        OnToggled(false);
    }

    // The label doubles as the store for the key, so showing a friendlier text there would change
    // what Apply overrides.
    const std::string& Key() const { return _toggleTxt->Text(); }
    bool IsActive() const { return _toggle->IsOn(); }
    std::string Value() const { return _inputField->Text(); }

    void Describe(Fields& fields) override { FIELDS(_toggleTxt, _toggle, _inputField); }

private:
    void OnToggled(bool on) {
        // Runs for both directions of the toggle, so switching a row off discards what was typed,
        // and switching it on again starts from the value given to Init.
        _inputField->SetText(_defaultValue);
        _inputField->SetInteractable(on);
    }

    Ref<Label> _toggleTxt;
    Ref<Toggle> _toggle;
    Ref<TextInput> _inputField;
    std::string _defaultValue;
};

/// The developers' page: remote values to override until the game is closed, and pictures to look at.
class DebugScene : public Component {
public:
    void Describe(Fields& fields) override {
        FIELDS(_row, _rows, _backButton, _applyButton, _nextPictureButton, _picture, _images);
    }

    void OnStart() override {
        // The defaults supply only the keys here. The text comes from RemoteValues, so the row
        // starts from the value in force.
        for (const auto& [key, text] : RemoteConfigData::DefaultParameters())
            _row.Create(_rows)->Init(key, RemoteValues::Text(key));
        _backButton->Clicked.Connect(this, Leave);
        _applyButton->Clicked.Connect(this, &DebugScene::Apply);
        _nextPictureButton->Clicked.Connect(this, &DebugScene::ShowNextPicture);
        ShowNextPicture();
    }

private:
    static void Leave() { LevelSceneManager::Load(SceneNames::MAIN_MENU); }

    void Apply() {
        for (const auto& row : _rows->GetAllInChildren<DebugSceneRemoteConfigParameter>()) {
            if (row->IsActive()) RemoteValues::Override(row->Key(), row->Value());
        }
        // Fired after the loop, so that listeners find all the chosen overrides in place, and
        // before the scene change is requested.
        EventManager::Fire(EventKeys::ON_REMOTE_CONFIG_RETRIEVED);
        Leave();
    }

    void ShowNextPicture() { _picture->SetPicture(_images->GetNextSprite()); }

    Template<DebugSceneRemoteConfigParameter> _row;
    Ref<Object> _rows;
    Ref<Button> _backButton;
    Ref<Button> _applyButton;
    Ref<Button> _nextPictureButton;
    Ref<Image> _picture;
    Asset<DebugSceneImagesSO> _images;
};

}  // namespace

REGISTER_COMPONENT(DebugSceneRemoteConfigParameter);
REGISTER_COMPONENT(DebugScene);

}  // namespace redoubt
