#include "app/events/event_manager.h"
#include "app/screens/ui_manager.h"
#include "engine/ui/button.h"
#include "liveops/updates/force_update_manager.h"

namespace redoubt {

/// The marker that shows while a newer version is on offer. Its button opens the update dialog.
class NewUpdate : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_content); }

    void OnCreated() override {
        _content->GetInChildren<Button>(Search::All)->Clicked.Connect(this, &NewUpdate::OnClicked);
    }

    void OnActivated() override {
        EventManager::SubscribeWhileActive(EventKeys::ON_NOTICE_UPDATE_CHANGED, this, &NewUpdate::Refresh);
        Refresh();
    }

private:
    void Refresh() { _content->SetActive(ForceUpdateManager::IsNotice); }
    void OnClicked() { UIManager::ShowForceUpdate(false, false, 0); }

    Ref<Object> _content;
};

REGISTER_COMPONENT(NewUpdate);

}  // namespace redoubt
