#include <optional>

#include "base/color.h"
#include "base/format.h"
#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "modes/duel/bot/ai.h"
#include "modes/duel/duel_season.h"
#include "modes/duel/network/netcode_manager.h"
#include "state/game_state_manager.h"

namespace redoubt {
namespace {

/// Only during a duel, against the bot or a person.
std::optional<int> RatingAtStart() {
    if (AI::Instance) return AI::Instance->ratingAtStart;
    if (NetcodeManager::Instance) return NetcodeManager::Instance->ratingAtStart;
    return std::nullopt;
}

}  // namespace

/// Sits on an end screen and shows its line of the duel rating, with how far this duel has moved it, only after a duel.
/// The rating may change while the screen opens, so the line follows it.
class DuelRatingRow : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_row, _value, _change); }

    void OnActivated() override { _row->SetActive(RatingAtStart().has_value()); }

    void FrameUpdate() override {
        const std::optional<int> atStart = RatingAtStart();
        if (!atStart) return;
        const int rating = GameStateManager::State->Duel->mmr;
        const int change = rating - *atStart;
        _value->SetNumber(rating);
        // A rating already at its floor does not move; a bare 0 beside it would read as a second rating.
        _change->SetActive(change != 0);
        // Apart from the rating, so that a right-to-left line keeps the sign with its number.
        _change->SetText(Format("{0}{1}", change > 0 ? "+" : "", change));
        _change->SetColor(change > 0 ? Colors::kGreen : change < 0 ? Colors::kRed : Colors::kWhite);
    }

private:
    Ref<Object> _row;
    Ref<Label> _value;
    Ref<Label> _change;
};

REGISTER_COMPONENT(DuelRatingRow);

}  // namespace redoubt
