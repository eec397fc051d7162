/*
 * Presents the search for an opponent and equips the bot. Activation starts a random wait, stores
 * the bot's hangar in Tickmanager::AiDict and shows a random name. When the wait ends, close
 * animates the panel away and hands over to the lobby through DuelMenuManager::finded.
 */
#include "modes/duel/lobby/find_opp.h"

#include <algorithm>
#include <array>

#include "app/utilities/random_names.h"
#include "engine/animation/tween.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/ui/group.h"
#include "level/clock/tickmanager.h"
#include "modes/duel/duel_season.h"
#include "modes/duel/lobby/duel_menu_manager.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(FindOpp);

// Every 10 points of rating move the bot one row down the table. A rating of 47 gives row 4,
// counted from 0, so its machine guns are {3, 2, 0}. Ratings below 10 use the first row, and those
// from 140 up stay on the last.
OrderedMap<std::string, std::vector<int>> BotHangarFor(int rating) {
    struct Bracket {
        std::vector<int> mg, cannon, sniper;
    };
    constexpr int kBracketWidth = 10;
    // clang-format off
    static const std::vector<Bracket> brackets{
        {{0, 0},    {0},       {}},
        {{0, 0, 0}, {0, 0},    {0}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{1, 2, 0}, {1, 0, 0}, {0, 0, 0}},
        {{3, 2, 0}, {1, 1, 0}, {0, 0, 0}},
        {{3, 2, 1}, {2, 1, 1}, {1, 0, 0}},
        {{3, 3, 2}, {2, 2, 1}, {1, 1, 1}},
        {{4, 3, 2}, {2, 3, 1}, {1, 2, 1}},
        {{4, 4, 2}, {2, 3, 2}, {2, 2, 1}},
        {{4, 5, 2}, {3, 3, 2}, {2, 3, 1}},
        {{4, 5, 3}, {3, 3, 3}, {2, 3, 1}},
        {{4, 5, 4}, {3, 4, 3}, {2, 3, 2}},
        {{5, 5, 4}, {4, 5, 3}, {3, 3, 3}},
        {{5, 5, 5}, {5, 5, 4}, {4, 4, 3}},
        {{5, 5, 5}, {5, 5, 5}, {5, 5, 5}},
    };
    // clang-format on
    const Bracket& bracket = brackets[std::clamp(rating / kBracketWidth, 0, SizeOf(brackets) - 1)];
    OrderedMap<std::string, std::vector<int>> hangar;
    hangar.Set("MG", bracket.mg);
    hangar.Set("Cannon", bracket.cannon);
    hangar.Set("Sniper", bracket.sniper);
    return hangar;
}

void FindOpp::Describe(Fields& fields) {
    FIELDS(back, others, graphic, username, _icon);
}

void FindOpp::OnActivated() {
    // The wait lies between 1.5 and 4 seconds and does not depend on the rating.
    After(this, Random::Looks().Range(1.5f, 4.0f), [this] { close(); });
    setUpAiHangar();
    username->SetText(RandomNames::getOne());
}

void FindOpp::setUpAiHangar() {
    Tickmanager::AiDict = BotHangarFor(GameStateManager::State->Duel->mmr);
}

void FindOpp::AnimateIcon() {
    // Uses real time, and turns the icon in jumps of 30 at least 0.05 seconds apart. A long frame
    // still makes only one jump.
    _untilIconStep -= Time::RealDelta();
    if (_untilIconStep > 0) return;
    _untilIconStep = 0.05f;
    _icon->SetLocalRotation(_icon->LocalRotation() - 30);
}

void FindOpp::close() {
    Tween::Fade(back, 0, 0.5f).With(Ease::OutCubic);
    // The graphic is switched off only after the shrinking has ended, or the animation would not
    // be seen.
    Tween::Scale(others, 0, 0.5f).With(Ease::OutCubic).Then(this, [this] { graphic->SetActive(false); });
    // Called at once, so the opponent appears while the panel is still fading.
    DuelMenuManager::Instance->finded();
}

}  // namespace redoubt
