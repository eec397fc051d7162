/*
 * Counts a label up in a coroutine that waits in real time. `_amount` holds the final total, not
 * the number on show, so a raise in the middle of a count can cancel it and jump straight to the
 * new total.
 */
#include "app/widgets/counting_label.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/audio/audio_manager.h"
#include "engine/text/label.h"

namespace redoubt {

REGISTER_COMPONENT(CountingLabel);

namespace {

constexpr int kMostSteps = 8;
constexpr float kStepSeconds = 0.045f;
constexpr float kPitchPerStep = 0.06f;

void Throb(Object& label, float scale, float seconds) {
    Tween::CancelAll(label);
    // A throb cut short may leave the label enlarged, and the next would start from there.
    label.SetLocalScale(1);
    Tween::Scale(label, scale, seconds).PingPong(1).InRealTime();
}

}  // namespace

void CountingLabel::Describe(Fields& fields) {
    FIELDS(_delay, _sound);
}

void CountingLabel::CountTo(int amount) {
    _amount = amount;
    // Cancelled first, or an earlier count would go on writing to the label.
    _counting.Cancel();
    Show(0);
    if (amount > 0) _counting = WhileActive(Count());
}

void CountingLabel::Raise(int amount) {
    if (amount == 0) return;
    _counting.Cancel();
    Show(_amount += amount);
    Throb(Host(), 1.3f, 0.5f);
}

Task CountingLabel::Count() {
    co_await RealSeconds(_delay);
    // Amounts below eight take one step per unit, so no number shows twice.
    const int steps = std::min(_amount, kMostSteps);
    for (int step = 1; step <= steps; ++step) {
        // Multiplying before dividing makes the last step exact: 255 shows 31, 63, 95 and so on to
        // 255.
        Show(_amount * step / steps);
        AudioManager::Play(_sound, {.pitch = 1 + kPitchPerStep * static_cast<float>(step)});
        co_await RealSeconds(kStepSeconds);
    }
    Throb(Host(), 1.2f, 0.1f);
}

void CountingLabel::Show(int amount) {
    Get<Label>()->SetText(Format("+{0}", amount));
}

}  // namespace redoubt
