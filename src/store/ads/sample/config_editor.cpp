/*
 * Lets a developer retune mediation by hand: the panel builds one row for each configured adapter,
 * and each row writes its edits straight into the running configuration. Rows hold the adapter's
 * name and look the configuration up again at every edit. They are rebuilt whenever the panel
 * opens, so values changed elsewhere show up only then.
 */
#include "base/format.h"
#include "engine/assets/template.h"
#include "engine/text/label.h"
#include "engine/text/text_input.h"
#include "engine/ui/toggle.h"
#include "store/ads/mediation/mediation_manager.h"

namespace redoubt::AdSystem {

namespace {

// Gives null while there is no manager or it has no configuration yet, so callers must test the
// result.
AdConfig* RunningConfig() {
    return AdManager::Instance && AdManager::Instance->Config ? &*AdManager::Instance->Config : nullptr;
}

/// One adapter's row in the `ConfigEditor`.
class Record : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(ipfPri, tglEnable, txtName); }

    void Init(const AdProviderConfiguration& entry) {
        txtName->SetText(entry.Name);
        tglEnable->SetOnSilently(entry.IsEnable);
        ipfPri->SetText(std::to_string(entry.Active().Priority));
        // The name is copied into the handler because `entry` is only a reference, while the
        // handler runs long after this call.
        tglEnable->Changed.Connect(this, [name = entry.Name](bool isOn) {
            if (AdConfig* config = RunningConfig()) config->SetEnabled(name, isOn);
        });
        ipfPri->Changed.Connect(this, [name = entry.Name](const std::string& text) {
            // Text that is no number, such as an emptied field, sets the priority to 0.
            const int priority = ParseInt(text).value_or(0);
            if (AdConfig* config = RunningConfig()) config->UpdatePriority(name, priority, priority);
        });
    }

private:
    Ref<TextInput> ipfPri;
    Ref<Toggle> tglEnable;
    Ref<Label> txtName;
};

/// A panel that changes the adapters' priorities and switches while mediation runs. Its template is ads/ConfigEditor.
class ConfigEditor : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(btnShow, txtShow, content, cell); }

    void OnStart() override {
        Host().KeepAcrossScenes();
        btnShow->Clicked.Connect(this, &ConfigEditor::Flip);
    }

private:
    void Flip() {
        const bool isShow = !content->IsActive();
        // The caption names what the next press will do, not the present state.
        txtShow->SetText(isShow ? "Hide" : "Show");
        content->SetActive(isShow);
        // With no configuration the panel still opens, but keeps whatever rows it had.
        if (!isShow || RunningConfig() == nullptr) return;
        content->DestroyChildren();
        for (const AdProviderConfiguration& entry : RunningConfig()->Configurations())
            cell.Create(content)->Init(entry);
    }

    Ref<Button> btnShow;
    Ref<Label> txtShow;
    Ref<Object> content;
    Template<Record> cell;
};

REGISTER_COMPONENT(Record);
REGISTER_COMPONENT(ConfigEditor);

}  // namespace

}  // namespace redoubt::AdSystem
