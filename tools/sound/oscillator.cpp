/*
 * Renders one layer of an instrument for one note. RenderLayer first computes the loudness
 * envelope, which also sets the number of samples. Oscillate then makes the raw wave along the
 * pitch sweep, up to three filters shape it one after the other, and envelope, drive and gain come
 * last. Randomness comes only from the seed, so equal arguments give equal samples.
 */
#include "tools/sound/oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include <glm/common.hpp>

namespace redoubt::synth {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// A decay falls by 40 dB in its time.
constexpr float kDecayRate = 4.6f;
/// Pitch and filters move once in so many samples.
constexpr size_t kControlInterval = 16;

float Sine(float turns) {
    return std::sin(2 * kPi * turns);
}

/// Moves by equal ratios, which the ear hears as an even glide.
float SweepAt(const Sweep& sweep, float progress) {
    // The points are spread evenly over the progress from 0 to 1, and the last one holds after
    // that. For 200, 400, 100 at 0.75 the place is 1.5, which gives 400 * 0.25^0.5 = 200. The
    // sweep must not be empty, and its points must be above 0.
    const float place = std::min(progress, 1.f) * (sweep.size() - 1);
    const size_t from = static_cast<size_t>(place);
    if (from + 1 >= sweep.size()) return sweep.back();
    return sweep[from] * std::pow(sweep[from + 1] / sweep[from], place - from);
}

// A straight rise in the attack, an exponential fall towards the sustain level, and a squared fade
// that starts at `length`. Halfway through the release the fade is 0.5 * 0.5 = 0.25. Attack and
// release are divisors and must be above 0, which ReadLayer ensures.
float Envelope(const Layer& layer, float time, float length) {
    const float decay = layer.decay > 0 ? layer.decay : length;
    const float fallen = std::exp(-kDecayRate * std::max(time - layer.attack, 0.f) / decay);
    const float released = std::clamp(1 - (time - length) / layer.release, 0.f, 1.f);
    return std::min(time / layer.attack, 1.f) * std::lerp(layer.sustain, 1.f, fallen) * released * released;
}

/// Rounds off a wave's jump at phase 0, whose overtones would otherwise fold back as a whistle.
float SmoothJump(float phase, float step) {
    // `step` is how far the phase moves in one sample, so only the samples next to the jump
    // change. At phase 0 the plain saw is -1 and this gives -1 too, so Saw returns 0, midway
    // through the jump.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - SmoothJump(phase, step);
}

// Carries its phase from sample to sample, so that a change of frequency bends the wave without a
// click. It refers to the layer, which must outlive it.
class Oscillator {
public:
    // Neighbouring seeds would make this simple generator begin with similar numbers; the product
    // moves them far apart.
    Oscillator(const Layer& layer, uint32_t seed) : _layer(layer), _random(seed * 2654435761u) {}

    /// `brightness` scales the frequency modulation, so that a struck note mellows as it fades.
    float Next(float frequency, float brightness) {
        const float step = frequency / kSampleRate;
        _phase = glm::fract(_phase + step);
        _modulatorPhase = glm::fract(_modulatorPhase + step * _layer.fm.rate);
        // The modulation depth is in radians, and dividing by 2 pi turns it into the turns that
        // phases are counted in.
        const float bend = _layer.fm.depth == 0 ? 0 : _layer.fm.depth * brightness * Sine(_modulatorPhase) / (2 * kPi);
        const float phase = glm::fract(_phase + bend);
        switch (_layer.wave) {
            case Wave::Sine: return Sine(phase);
            // Starts at 0 like the sine, with 1 at a quarter turn and -1 at three quarters.
            case Wave::Triangle: return 1 - 4 * std::abs(glm::fract(phase + 0.25f) - 0.5f);
            // Two saws half a turn apart cancel each other's slope: at phase 0.25 this is -0.5 -
            // 0.5 = -1, and at 0.75 it is 1. Both jumps are smoothed by Saw.
            case Wave::Square: return Saw(phase, step) - Saw(glm::fract(phase + 0.5f), step);
            case Wave::Saw: return Saw(phase, step);
            case Wave::Noise: break;
        }
        return 2.f * _random() / _random.max() - 1;
    }

private:
    const Layer& _layer;
    std::minstd_rand _random;
    float _phase = 0;
    float _modulatorPhase = 0;
};

enum class Pass { Low, Band, High };

/// A state-variable filter, which stays stable however fast it is swept.
void Filter(Samples& samples, Pass pass, const Sweep& cutoff, float resonance, float sweepTime) {
    // Without a cutoff the samples stay as they are, so the caller can run all three passes.
    if (cutoff.empty()) return;
    const float damping = 1 / resonance;
    float gain = 0;
    float bandState = 0;
    float lowState = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % kControlInterval == 0) {
            // The tangent grows without limit towards half the sample rate, so the cutoff stops at
            // 0.45 of it.
            gain = std::tan(kPi * std::min(SweepAt(cutoff, i / (sweepTime * kSampleRate)) / kSampleRate, 0.45f));
        }
        // Solves high + damping * band + low = input for the current sample, with both outputs
        // expressed through `high` and the stored states. The order of the next lines matters:
        // band needs high, and low needs band.
        const float high = (samples[i] - (damping + gain) * bandState - lowState) / (1 + gain * (gain + damping));
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = band + gain * high;
        lowState = low + gain * band;
        samples[i] = pass == Pass::Low ? low : pass == Pass::Band ? band : high;
    }
}

Samples Oscillate(const Layer& layer, const Sweep& pitch, const Samples& envelope, float sweepTime, uint32_t seed) {
    Oscillator main(layer, seed);
    Oscillator twin(layer, seed + 1);
    // Detune is in cents: 1200 would double the frequency.
    const float twinRatio = std::exp2(layer.detune / 1200);
    Samples samples(envelope.size());
    float frequency = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % kControlInterval == 0) {
            const float time = static_cast<float>(i) / kSampleRate;
            const float semitones = layer.vibrato.depth * Sine(layer.vibrato.rate * time);
            // The vibrato's depth is in semitones to either side.
            frequency = SweepAt(pitch, time / sweepTime) * layer.ratio * std::exp2(semitones / 12);
        }
        samples[i] = main.Next(frequency, envelope[i]);
        // The twin is the weaker, or the two would cancel each other at every beat.
        if (layer.detune != 0) samples[i] = 0.65f * samples[i] + 0.35f * twin.Next(frequency * twinRatio, envelope[i]);
    }
    return samples;
}

}  // namespace

// A layer's own length and sweep time come before the note's length; 0 means that they are not
// set.
Samples RenderLayer(const Layer& layer, const Note& note, uint32_t seed) {
    const float length = layer.length > 0 ? layer.length : note.length;
    const float sweepTime = layer.sweep > 0 ? layer.sweep : length;
    Samples envelope(SampleCount(length + layer.release));
    for (size_t i = 0; i < envelope.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        envelope[i] = Envelope(layer, time, length);
        // The factor swings between 1 - depth and 1: a depth of 0.4 takes the loudness down to 0.6
        // and back.
        if (layer.tremolo.depth > 0) envelope[i] *= 1 - layer.tremolo.depth * (1 - Sine(layer.tremolo.rate * time)) / 2;
    }

    const Sweep pitch = layer.pitch.empty() ? Sweep{note.frequency} : layer.pitch;
    Samples samples = Oscillate(layer, pitch, envelope, sweepTime, seed);
    Filter(samples, Pass::Low, layer.lowpass, layer.resonance, sweepTime);
    Filter(samples, Pass::Band, layer.bandpass, layer.resonance, sweepTime);
    Filter(samples, Pass::High, layer.highpass, layer.resonance, sweepTime);
    for (size_t i = 0; i < samples.size(); ++i) {
        // The envelope comes after the filters, so that their ringing fades out with the note, and
        // before the drive, so that loud moments are distorted more than quiet ones.
        const float shaped = samples[i] * envelope[i];
        samples[i] = layer.gain * (layer.drive > 0 ? std::tanh(shaped * layer.drive) : shaped);
    }
    return samples;
}

}  // namespace redoubt::synth
