#include "tools/sound/mixdown.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace redoubt::synth {
namespace {

/// Time for the room and the echo to die away.
constexpr float kTailSeconds = 2.5f;
constexpr float kHighestPeak = 0.89f;
/// 60 dB below the peak.
constexpr float kInaudible = 0.001f;

void Add(Samples& to, const Samples& from, size_t start, float gain) {
    to.resize(std::max(to.size(), start + from.size()));
    for (size_t i = 0; i < from.size(); ++i) to[start + i] += from[i] * gain;
}

Samples RenderNote(const std::vector<Layer>& layers, const Note& note) {
    Samples samples;
    uint32_t seed = 0;
    for (const Layer& layer : layers) {
        for (int i = 0; i < layer.repeat; ++i) {
            Add(samples, RenderLayer(layer, note, ++seed), SampleCount(layer.at + i * layer.every), 1);
        }
    }
    return samples;
}

Samples RenderPart(const Part& part) {
    Samples samples;
    // Music repeats itself: each pitch and length is rendered once.
    std::map<std::pair<float, float>, Samples> rendered;
    for (const Note& note : part.notes) {
        Samples& sound = rendered[{note.frequency, note.length}];
        if (sound.empty()) sound = RenderNote(part.layers, note);
        Add(samples, sound, SampleCount(note.start), note.strength);
    }
    return samples;
}

/// Repeats that grow quieter and duller.
void Echo(Samples& samples, size_t delay, float feedback) {
    constexpr float kBrightness = 0.45f;
    float dulled = 0;
    for (size_t i = delay; i < samples.size(); ++i) {
        dulled += (samples[i - delay] - dulled) * kBrightness;
        samples[i] += dulled * feedback;
    }
}

/// An all-pass filter: smears each reflection in time without colouring it.
void Diffuse(Samples& samples, size_t delay) {
    Samples line(delay);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = samples[i] + delayed * 0.5f;
        samples[i] = delayed - line[i % delay] * 0.5f;
    }
}

/// What the walls give back. Each ear has walls of its own, which is what makes the room wide.
Samples Reverberate(const Samples& sound, size_t ear) {
    Samples room;
    for (const size_t distance : {1153, 1327, 1499, 1721, 1949, 2213}) {
        const size_t delay = distance + ear * 37;
        Samples reflections = sound;
        reflections.resize(sound.size() + SampleCount(kTailSeconds));
        Echo(reflections, delay, 0.78f);
        Add(room, reflections, delay, 0.22f);
    }
    for (const size_t delay : {557, 347, 113}) Diffuse(room, delay + ear * 11);
    return room;
}

void RemoveOffset(Samples& samples) {
    constexpr float kFollowRate = 0.003f;  // About 20 Hz.
    float offset = 0;
    for (float& sample : samples) {
        offset += (sample - offset) * kFollowRate;
        sample -= offset;
    }
}

/// Lays whatever rings on past the end over the beginning, so that the loop has no seam.
void Wrap(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

float Peak(const Stereo& sound) {
    float peak = 0;
    for (const Samples& channel : sound) {
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void TrimSilence(Stereo& sound) {
    const float floor = Peak(sound) * kInaudible;
    while (!sound[0].empty() && std::max(std::abs(sound[0].back()), std::abs(sound[1].back())) < floor) {
        for (Samples& channel : sound) channel.pop_back();
    }
}

/// The root mean square of the loudest tenth of a second: nearer to what the ear judges than the peak is.
float Loudness(const Stereo& sound) {
    const size_t window = SampleCount(0.1f);
    const auto power = [&](size_t i) { return (sound[0][i] * sound[0][i] + sound[1][i] * sound[1][i]) / 2; };
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < sound[0].size(); ++i) {
        sum += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(loudest / window));
}

void SetLevel(Stereo& sound, float decibels) {
    const float loudness = Loudness(sound);
    if (!(loudness > 0)) throw std::runtime_error("the sound is silent");
    const float gain = std::min(std::pow(10.f, decibels / 20) / loudness, kHighestPeak / Peak(sound));
    for (Samples& channel : sound) {
        for (float& sample : channel) sample *= gain;
    }
}

}  // namespace

Stereo Mixdown(const Recipe& recipe) {
    Stereo sound;
    Samples intoRoom;
    for (const Part& part : recipe.parts) {
        const Samples samples = RenderPart(part);
        Add(sound[0], samples, 0, part.gain * std::sqrt(1 - std::clamp(part.pan, -1.f, 1.f)));
        Add(sound[1], samples, 0, part.gain * std::sqrt(1 + std::clamp(part.pan, -1.f, 1.f)));
        if (part.room > 0) Add(intoRoom, samples, 0, part.gain * part.room);
    }

    const size_t length = sound[0].size() + SampleCount(kTailSeconds);
    for (size_t ear = 0; ear < sound.size(); ++ear) {
        Samples& channel = sound[ear];
        if (!intoRoom.empty()) Add(channel, Reverberate(intoRoom, ear), 0, 1);
        channel.resize(length);
        if (recipe.echoDelay > 0) Echo(channel, SampleCount(recipe.echoDelay), recipe.echoFeedback);
        RemoveOffset(channel);
        if (recipe.loopLength > 0) Wrap(channel, SampleCount(recipe.loopLength));
    }
    if (recipe.loopLength <= 0) TrimSilence(sound);
    SetLevel(sound, recipe.level);
    return sound;
}

}  // namespace redoubt::synth
