#include "app/screens/ui_screen.h"
#include "base/format.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "liveops/events/event_rewards.h"
#include "liveops/events/live_ops_data_manager.h"
#include "liveops/events/liveops_event.h"

namespace redoubt {

/// Changes what is left in the wallet of an event that is over into cash.
class EndEventDialog : public UIScreen {
public:
    void Describe(Fields& fields) override { FIELDS(_eventCash, _cash, _collect); }
    void OnCreated() override { _collect->Clicked.Connect(this, &UIScreen::Close); }

private:
    void Initialize() override {
        // Without an event there is nothing to change, and nothing is paid.
        LiveopsEvent2* record = LiveOpsDataManager::CurrentRecord();
        const int wallet = record != nullptr ? record->GetMoney() : 0;
        if (wallet < kEventCashPerCash) return Close();
        const int cash = ConvertEventCash(*record);
        _eventCash->SetText(Format("<sprite=\"{0}\" index=0>{1}", "Money_Event", wallet));
        _cash->SetText(Format("<sprite=\"{0}\" index=0>+{1}", "Money", cash));
    }

    Ref<Label> _eventCash;
    Ref<Label> _cash;
    Ref<Button> _collect;
};

REGISTER_COMPONENT(EndEventDialog);

}  // namespace redoubt
