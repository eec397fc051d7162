#include <vector>

#include "base/numbers.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "modes/duel/duel_season.h"
#include "state/game_state_manager.h"

namespace redoubt {

/// The pages that introduce the duel on a player's first visit. Any press turns one; a page plays its own clip.
class MultiplayerTutorialManager : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override { FIELDS(_pages); }

    void OnStart() override {
        if (!GameStateManager::State->Duel->isFirstTime) return Host().Destroy();
        _pages.at(0)->SetActive(true);
        step = 1;
    }

    void OnPointerDown(const PointerEvent&) override {
        if (step == 0) return;
        _pages.at(step - 1)->SetActive(false);
        if (step < SizeOf(_pages)) return _pages[step++]->SetActive(true);
        GameStateManager::addToMMR(0);  // Any change of the rating ends the first time.
        Host().Destroy();
    }

private:
    std::vector<Ref<Object>> _pages;
    /// The page that shows, from 1.
    int step = 0;
};

REGISTER_COMPONENT(MultiplayerTutorialManager);

}  // namespace redoubt
