#include <cmath>

#include "app/analytics/log_manager.h"
#include "app/screens/ui_screen.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "liveops/rating/rate_manager.h"
#include "state/game_state_manager.h"

namespace redoubt {

/// One star of the rating dialog. Pressing it lights it and those before it.
class RateStar : public Component {
public:
    /// The number of stars chosen last, in this or an earlier showing.
    static inline int Score = 0;

    void Describe(Fields& fields) override { FIELDS(_onStars, _offStars, _submitBtn); }
    void OnCreated() override { Get<Button>()->Clicked.Connect(this, &RateStar::Press); }

    void On() { Get<Image>()->SetColor(kLit); }
    void Off() { Get<Image>()->SetColor(kDim); }

private:
    static constexpr Color kLit{1, 235 / 255.f, 4 / 255.f, 1};
    static constexpr Color kDim{1, 1, 1, 1};

    void Press() {
        for (const Ref<RateStar>& star : _offStars) star->Off();
        for (const Ref<RateStar>& star : _onStars) star->On();
        _submitBtn->SetInteractable(true);
        Score = static_cast<int>(_onStars.size());
    }

    std::vector<Ref<RateStar>> _onStars;
    std::vector<Ref<RateStar>> _offStars;
    Ref<Button> _submitBtn;
};

/// Asks for one to five stars. A good rating leads to the store's review page, and any other is thanked for.
class RateUI : public UIScreen {
public:
    void Describe(Fields& fields) override { FIELDS(_stars, _starsIcon, _icon, _submitBtn, _closeButton); }

    void OnCreated() override {
        _submitBtn->Clicked.Connect(this, &RateUI::Submit);
        _closeButton->Clicked.Connect(this, [this] { Close(); });
    }

private:
    static constexpr int kBestPoorScore = 3;
    static constexpr double kIconTurnSeconds = 0.05;
    static constexpr float kIconTurnDegrees = -30;

    /// A poor rating locked the dialog as it thanked the player; each showing asks afresh.
    void Initialize() override {
        _logSent = false;
        _submitted = false;
        Get<Group>()->SetInteractable(true);
        _icon->SetLocalRotation(0);
        ShowThanks(false);
        for (const Ref<RateStar>& star : _starsIcon) star->Off();
        _submitBtn->SetInteractable(false);
    }

    void FrameUpdate() override {
        if (!_submitted || _lastIconRotate >= Time::RealNow()) return;
        _lastIconRotate = Time::RealNow() + kIconTurnSeconds;
        _icon->SetLocalRotation(std::fmod(_icon->LocalRotation() + kIconTurnDegrees, 360.0f));
    }

    void OnCloseFinished() override {
        if (!_logSent) LogManager::Rate(false, RateStar::Score);
    }

    void ShowThanks(bool isShown) {
        _stars->SetActive(!isShown);
        _icon->SetActive(isShown);
    }

    void Submit() {
        LogManager::Rate(true, RateStar::Score);
        _logSent = true;
        if (RateStar::Score > kBestPoorScore) {
            GameStateManager::State->ReviewPopup = true;
            GameStateManager::Save();
            RateManager::ReferToMarketReviewPage();
        } else {
            _submitted = true;
            Get<Group>()->SetInteractable(false);
            ShowThanks(true);
        }
        Close();
    }

    Ref<Object> _stars;
    std::vector<Ref<RateStar>> _starsIcon;
    Ref<Object> _icon;
    Ref<Button> _submitBtn;
    Ref<Button> _closeButton;
    bool _logSent = false;
    bool _submitted = false;
    double _lastIconRotate = 0;
};

REGISTER_COMPONENT(RateStar);
REGISTER_COMPONENT(RateUI);

}  // namespace redoubt
