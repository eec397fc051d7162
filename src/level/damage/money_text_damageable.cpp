/*
 * Floats a short "+12" style text over the board and takes it away again. `Show` pops a text from
 * the pool, prepares it in `Init` and only then activates it. `Init` raises and grows the label,
 * the end of the growth calls `Vanish`, and the end of the fade returns the object to the pool.
 */
#include "level/damage/money_text_damageable.h"

#include "app/pools/pool_manager.h"
#include "engine/animation/tween.h"
#include "engine/text/world_label.h"

namespace redoubt {
namespace {

constexpr float kRise = 0.5f;
constexpr float kFullScale = 0.3f;
constexpr float kRiseSeconds = 0.3f;
constexpr float kVanishSeconds = 0.45f;

}  // namespace

REGISTER_COMPONENT(MoneyTextDamageable);

void MoneyTextDamageable::Describe(Fields& fields) {
    FIELDS(txt, defaultColor);
}

void MoneyTextDamageable::Show(Template<MoneyTextDamageable> source, int value, Vec2 position) {
    const Ref<MoneyTextDamageable> text = PoolManager::Pop(source);
    text->Init(value, position);
    text->SetActive(true);
}

void MoneyTextDamageable::Init(int value, Vec2 position) {
    // Drops whatever tweens an earlier use left on the label, so that none of them competes with
    // those started below.
    Tween::CancelAll(txt);
    SetPosition(position);
    txt->SetText("+" + std::to_string(value));
    txt->SetColor(defaultColor);
    txt->Host().SetLocalScale(0);
    // The last rise left the label at `kRise`, so the next one has to begin at the origin again.
    txt->Host().SetLocalPosition({});
    Tween::MoveLocalY(txt, kRise, kRiseSeconds).With(Ease::InOutSine);
    Tween::Scale(txt, kFullScale, kRiseSeconds).With(Ease::InOutSine).Then(this, [this] { Vanish(); });
}

void MoneyTextDamageable::Vanish() {
    Tween::Scale(txt, 0, kVanishSeconds).Delay(0.2f).With(Ease::InOutQuad);
    Tween::Fade(txt, 0, kVanishSeconds).With(Ease::InOutQuad).Then(this, [this] { PoolManager::Push(Host()); });
}

}  // namespace redoubt
