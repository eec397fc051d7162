#include "app/screens/ui_manager.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace redoubt {

namespace {

/// An older notice of too few bullets, placed by a template where it is wanted: it leads to the store or goes away.
class NotEnoughTokenDialog : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_store, _purchase, _ok); }

    void OnCreated() override {
        _purchase->Clicked.Connect(this, [this] {
            UIManager::Open(_store);
            Host().Destroy();
        });
        _ok->Clicked.Connect(this, [this] { Host().Destroy(); });
    }

private:
    /// The store that its purchase button opens.
    ScreenIds _store = ScreenIds::UIStoreV1;
    Ref<Button> _purchase;
    Ref<Button> _ok;
};

REGISTER_COMPONENT(NotEnoughTokenDialog);

}  // namespace

}  // namespace redoubt
