/*
 * Shows a campaign level as a button that is passed, current or locked, and opens the level
 * summary when it is tapped. The season map gives number, stars and state, while a row laid out by
 * a template gives stars alone; both end in ShowState. A tap hands over only the button's place
 * among its siblings, through GameManager::CurrentLevel, so siblings must stand in level order.
 */
#include "meta/campaign/level_button.h"

#include "app/game/game_manager.h"
#include "app/screens/ui_canvas_manager.h"
#include "app/screens/ui_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "state/progress/game_progress_manager.h"

namespace redoubt {

REGISTER_COMPONENT(LevelButton);

void LevelButton::Describe(Fields& fields) {
    FIELDS(_button, StarsObjs, _backgroundImage, _selectColor, _levelLabel, _currentMark);
}

void LevelButton::OnCreated() {
    _button->Clicked.Connect(this, &LevelButton::OnLevelButtonClicked);
}

void LevelButton::Init(int levelNo, int starCount, LevelStates state) {
    _levelLabel->SetNumber(levelNo);
    ShowState(starCount, state);
}

void LevelButton::Init(int starCount) {
    ShowState(starCount, starCount > 0 ? LevelStates::Passed : LevelStates::Current);
}

void LevelButton::ShowState(int starCount, LevelStates state) {
    const int most = static_cast<int>(StarsObjs.size());
    // A passed level shows one star at least, even if 0 is given, and no more than there are
    // objects: with three of them, 5 becomes 3. The clamp needs StarsObjs to hold at least one.
    const int shown = state == LevelStates::Passed ? std::clamp(starCount, 1, most) : 0;
    // Each object stands for a whole count, so one at most is on: two stars light StarsObjs[1]
    // alone, and 0 lights none.
    for (int stars = 1; stars <= most; ++stars) StarsObjs[stars - 1]->SetActive(stars == shown);
    _button->SetInteractable(state != LevelStates::Lock);
    _backgroundImage->SetColor(state == LevelStates::Current ? _selectColor : Color{});
    _currentMark->SetActive(state == LevelStates::Current);
}

void LevelButton::OnLevelButtonClicked() {
    GameManager::CurrentLevel = Host().SiblingIndex();
    UIManager::Open(ScreenIds::UILevelSummaryPopUp);
}

namespace {

/// Shows the current season's progress on a row of level buttons that a template has laid out.
class LevelButtonsManager : public Component {
    void Describe(Fields& fields) override { FIELDS(LevelButtons); }

    void OnActivated() override {
        const std::vector<uint8_t>& stars = GameProgressManager::CurrentSeasonLevelStars();
        // The bound includes stars.size(), so the first level without a record gets 0 and becomes
        // current. With stars {3, 2} and five buttons, 0 and 1 are passed, 2 is current, and 3 and
        // 4 keep the look of their template.
        for (size_t level = 0; level <= stars.size() && level < LevelButtons.size(); ++level) {
            LevelButtons[level]->Init(level < stars.size() ? stars[level] : 0);
        }
    }

    std::vector<Ref<LevelButton>> LevelButtons;
};

/// Makes a row of level buttons a little smaller on a tablet.
class LevelButtonsInIpad : public Component {
    void Describe(Fields& fields) override { FIELDS(root); }
    void OnStart() override { root->SetLocalScale(UICanvasManager::IsTablet() ? 0.9f : 1); }

    Ref<Object> root;
};

REGISTER_COMPONENT(LevelButtonsManager);
REGISTER_COMPONENT(LevelButtonsInIpad);

}  // namespace

}  // namespace redoubt
