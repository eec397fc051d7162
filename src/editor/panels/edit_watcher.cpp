#include "editor/panels/info_fields.h"
#include "engine/text/text_input.h"
#include "engine/ui/toggle.h"

namespace redoubt {
namespace {

/// On a form of the info or wave panel: each edit of a field, list or switch below it is taken into the level.
class EditWatcher : public Component {
public:
    void OnCreated() override {
        for (const auto& field : Host().GetAllInChildren<TextInput>(Search::All)) {
            // A field also loses the keyboard when it is taken down, with its panel half gone.
            field->EditEnded.Connect(this, [field](const std::string&) {
                if (field->IsRunning()) CompletePanelEdit();
            });
        }
        for (const auto& list : Host().GetAllInChildren<Dropdown>(Search::All))
            list->Changed.Connect(this, [](int) { CompletePanelEdit(); });
        for (const auto& toggle : Host().GetAllInChildren<Toggle>(Search::All))
            toggle->Changed.Connect(this, [](bool) { CompletePanelEdit(); });
    }
};

}  // namespace

REGISTER_COMPONENT(EditWatcher);

}  // namespace redoubt
