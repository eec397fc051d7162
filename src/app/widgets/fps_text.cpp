#include <numeric>

#include "base/numbers.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"

namespace redoubt {
namespace {

/// `Smooth` follows game time and `Unscaled` real time.
NAMED_ENUM(DeltaTimeType, Smooth, Unscaled);

/// Shows the frame rate, averaged over the last frames. It climbs from zero while the first of those pass.
class FPSText : public Component {
    void Describe(Fields& fields) override { FIELDS(_text, _deltaType, _highestShown, _averageFromAmount); }
    void OnCreated() override { _frameRateSamples.resize(std::max(_averageFromAmount, 1)); }

    void FrameUpdate() override {
        const float seconds = _deltaType == DeltaTimeType::Smooth ? Time::Delta() : Time::RealDelta();
        _frameRateSamples[_averageCounter] = seconds > 0 ? std::nearbyint(1 / seconds) : 0;
        _averageCounter = (_averageCounter + 1) % _frameRateSamples.size();

        const float sum = std::reduce(_frameRateSamples.begin(), _frameRateSamples.end());
        const int average = RoundToInt(sum / static_cast<float>(_frameRateSamples.size()));
        _text->SetText(average < _highestShown ? ToText(average) : Format("> {0}", _highestShown));
    }

    Ref<Label> _text;
    DeltaTimeType _deltaType = DeltaTimeType::Smooth;
    int _highestShown = 300;
    int _averageFromAmount = 30;
    std::vector<float> _frameRateSamples;
    size_t _averageCounter = 0;
};

REGISTER_COMPONENT(FPSText);

}  // namespace
}  // namespace redoubt
