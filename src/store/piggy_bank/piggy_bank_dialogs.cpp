#include <algorithm>
#include <cmath>

#include "app/events/event_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/screens/ui_manager.h"
#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "engine/text/translations.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "store/catalogue/iap_manager.h"
#include "store/core/store_manager.h"
#include "store/piggy_bank/piggy_bank_manager.h"

namespace redoubt {

namespace {

/// The gauge of one currency, which runs up to the bank's level, and down again when that is paid out. Coins stand on
/// it where the level has passed, in colour only for a holder of the VIP pass, who may open the bank.
class PiggyBank : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_isHard, _speed, _fill, _value, _collectAmount, _contents); }
    void OnActivated() override {
        _shownFill = 0;
        for (int i = 0; i < _contents->ChildCount(); ++i) _contents->Child(i).SetActive(false);
    }

    void FrameUpdate() override {
        const auto level = _isHard ? PiggyBankManager::GetHardCurrency() : PiggyBankManager::GetSoftCurrency();
        const auto max = static_cast<float>(level.max);
        const float step = _speed * Time::RealDelta();
        _shownFill = std::clamp(static_cast<float>(level.Shown()) / max, _shownFill - step, _shownFill + step);
        _fill->SetFill(_shownFill);
        ShowCoins();

        const auto number = static_cast<int>(std::nearbyint(_shownFill * max));
        _value->SetText(number == level.max ? Translations::Get("MAX_TEXT") : Format("{0} / {1}", number, level.max));
        _collectAmount->SetText(Format("+{0}", level.stored));
    }

private:
    void ShowCoins() {
        const bool isUnlocked = IAPManager::IsPremiumPassPurchased();
        const int count = _contents->ChildCount();
        for (int i = 0; i < count; ++i) {
            Object& coin = _contents->Child(i);
            const bool isReached = _shownFill >= (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
            if (isReached && !coin.IsActive()) {
                coin.SetLocalScale(0.4f);
                Tween::Scale(coin, 1, 0.25f).With(Ease::OutBack).InRealTime();
            }
            coin.SetActive(isReached);
            coin.Get<Image>()->SetGreyscale(!isUnlocked);
        }
    }

    bool _isHard = false;
    float _speed = 1;
    float _shownFill = 0;
    Ref<Image> _fill;
    Ref<Label> _value;
    Ref<Label> _collectAmount;
    Ref<Object> _contents;
};

/// What the two kinds of bank have in common.
class PiggyBankScreen : public UIScreen {
public:
    void Describe(Fields& fields) override { FIELDS(_collect, _closeButton, _desc, _pig); }
    void OnCreated() override {
        _closeButton->Clicked.Connect(this, [this] { Close(); });
        _collect->Clicked.Connect(this, [this] { Collect(); });
    }

protected:
    virtual void Collect() = 0;

    Ref<Button> _collect;
    Ref<Label> _desc;
    Ref<Animator> _pig;

private:
    Ref<Button> _closeButton;
};

/// The bank that owners of the VIP pass open for nothing.
class PiggyBankDialog : public PiggyBankScreen {
public:
    void Describe(Fields& fields) override {
        PiggyBankScreen::Describe(fields);
        FIELDS(_locked);
    }

private:
    void Initialize() override {
        const bool hasPass = IAPManager::IsPremiumPassPurchased();
        _locked->SetActive(!hasPass);
        _desc->SetKey(hasPass ? "VIP_PASS_IS_ACTIVE" : "VIP_PASS_WARNING");
        _collect->SetActive(PiggyBankManager::GetSoftCurrency().stored > 0 ||
                            PiggyBankManager::GetHardCurrency().stored > 0);
    }

    void Collect() override {
        if (!IAPManager::IsPremiumPassPurchased()) return _pig->Trigger("Refuse");
        PiggyBankManager::Collect();
        _pig->Trigger("Pay");
        _collect->SetActive(false);
    }

    Ref<Object> _locked;
};

/// The bank that is sold, for three days after the player has seen it full.
class NewPiggyBankDialog : public PiggyBankScreen {
public:
    void Describe(Fields& fields) override {
        PiggyBankScreen::Describe(fields);
        FIELDS(_title, _about, _slider, _mark, _valueTextTransform, _sliderSoftValueText, _sliderHardValueText,
               _piggySoft, _piggyHard, _sliderFillDuration, _ease, _accelerationAngle, _accelerationDuration,
               _brakeOvershootAngle, _brakeOvershootDuration, _settleDuration);
    }

    void OnActivated() override {
        EventManager::SubscribeWhileActive(EventKeys::ON_PRODUCT_PURCHASED, this, [this](const std::string& id) {
            if (id == Bank().ID()) _pig->Trigger("Pay");
        });
        Translations::LanguageChanged().Connect(Activation(), [this] { ShowTexts(); });
    }

    void FrameUpdate() override {
        // The days must not run out between the tap and the payment, or the player would buy an empty bank.
        if (UIManager::IsShowingUI(ScreenIds::UISandboxCheckout)) return;
        const std::optional<TimeSpan> left = PiggyBankManager::CheckWindow();
        _collect->SetInteractable(left.has_value());
        _desc->SetText(left ? Format(Translations::Get("PIGGY_BANK_TIME_LEFT"), left->Days(), left->Hours(),
                                     left->Minutes(), left->Seconds())
                            : Translations::Get("NEW_PIGGYBANK_REACH_TO_INDICATED_POINT"));
        // Paid out or emptied at the end of its days: the bar runs again, down to nothing.
        if (PiggyBankManager::GetSoftCurrency().Shown() != _shownSoft ||
            PiggyBankManager::GetHardCurrency().Shown() != _shownHard) {
            FillUp();
        }
    }

private:
    static const IAPPiggyBankConfig& Bank() { return IAPManager::Config().PiggyBankData; }

    void Initialize() override {
        ShowTexts();
        const int max = PiggyBankManager::GetSoftCurrency().max;
        const float mark =
            max > 0 ? std::min(1.0f, static_cast<float>(PiggyBankManager::kTriggerSoftCurrency) / max) : 1;
        Box::Of(*_mark).SetAnchor(Anchor::At({mark, 0.5f}));
        FillUp();
    }
    void Collect() override { StoreManager::Purchase(Bank().ID()); }

    void ShowTexts() {
        _title->SetKey(Bank().Title);
        _about->SetKey(Bank().Description);
        const std::string price = StoreManager::PriceText(Bank());
        _collect->Host().GetInChildren<Label>()->SetText(Format("{0} {1}", Bank().ButtonText.Text(), price));
    }

    /// Shows what the bank holds: the bar and its sign run up from nothing, the sign leaning back as it sets off and
    /// swinging on past upright as it stops.
    void FillUp() {
        const PiggyBankManager::Level soft = PiggyBankManager::GetSoftCurrency();
        const PiggyBankManager::Level hard = PiggyBankManager::GetHardCurrency();
        _shownSoft = soft.Shown();
        _shownHard = hard.Shown();
        _piggySoft->SetText(Format(R"(+{0} <sprite="Money" index=0>)", soft.stored));
        _piggyHard->SetText(Format(R"(+{0} <sprite="Token" index=0>)", hard.stored));

        _fill.Cancel();
        Tween::CancelAll(_valueTextTransform);
        _valueTextTransform->SetLocalRotation(0);
        const float share = soft.max > 0 ? static_cast<float>(_shownSoft) / soft.max : 0;
        ShowFill(0, share);
        Tween::Rotate(_valueTextTransform, _accelerationAngle, _accelerationDuration).With(Ease::OutQuad).InRealTime();
        _fill = Tween::Value(this, 0, 1, _sliderFillDuration, [this, share](float t) { ShowFill(t, share); })
                    .With(_ease)
                    .InRealTime()
                    .Then(this, [this] {
                        Tween::Rotate(_valueTextTransform, _brakeOvershootAngle, _brakeOvershootDuration)
                            .With(Ease::OutQuad)
                            .InRealTime()
                            .Then(this, [this] {
                                Tween::Rotate(_valueTextTransform, 0, _settleDuration).With(Ease::OutSine).InRealTime();
                            });
                    });
    }

    /// The bar and its sign at `progress` of the way from nothing to what the bank shows.
    void ShowFill(float progress, float share) {
        _slider->SetValueSilently(progress * share);
        const auto partOf = [progress](int amount) { return static_cast<int>(std::nearbyint(progress * amount)); };
        _sliderSoftValueText->SetText(Format(R"({0} <sprite="Money" index=0>)", partOf(_shownSoft)));
        _sliderHardValueText->SetText(Format(R"({0} <sprite="Token" index=0>)", partOf(_shownHard)));
    }

    Ref<Label> _title;
    Ref<Label> _about;
    Ref<Slider> _slider;
    Ref<Object> _mark;
    Ref<Object> _valueTextTransform;
    Ref<Label> _sliderSoftValueText;
    Ref<Label> _sliderHardValueText;
    Ref<Label> _piggySoft;
    Ref<Label> _piggyHard;
    float _sliderFillDuration = 1.0f;
    Ease _ease = Ease::InOutSine;
    float _accelerationAngle = 15;
    float _accelerationDuration = 0.2f;
    float _brakeOvershootAngle = -20;
    float _brakeOvershootDuration = 0.15f;
    float _settleDuration = 0.1f;
    Tween _fill;
    int _shownSoft = -1;
    int _shownHard = -1;
};

/// The menu's button to the bank that owners of the VIP pass open. It stands while the pass is sold.
class PiggyBankBtn : public Component {
public:
    void OnCreated() override {
        Get<Button>()->Clicked.Connect(this, [] { UIManager::Open(ScreenIds::UIPiggyBankDialogPopUp); });
    }
    void OnStart() override { Refresh(); }
    void OnActivated() override {
        EventManager::SubscribeWhileActive(EventKeys::ON_REMOTE_CONFIG_RETRIEVED, this, &PiggyBankBtn::Refresh);
    }

private:
    void Refresh() { Host().SetActive(GameRemoteConfig::IsVipPassOn()); }
};

/// The menu's button to the bank that is sold.
class NewPiggyBankBtn : public Component {
public:
    void OnCreated() override {
        Get<Button>()->Clicked.Connect(this, [] { UIManager::Open(ScreenIds::UINewPiggyBankDialogPopUp); });
    }
};

}  // namespace

REGISTER_COMPONENT(PiggyBank);
REGISTER_COMPONENT(PiggyBankDialog);
REGISTER_COMPONENT(NewPiggyBankDialog);
REGISTER_COMPONENT(PiggyBankBtn);
REGISTER_COMPONENT(NewPiggyBankBtn);

}  // namespace redoubt
