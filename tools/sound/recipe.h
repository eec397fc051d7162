#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What a sound is made of. docs/sound.md describes every field. Times are seconds and frequencies are hertz.
namespace redoubt::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// Frequencies that are passed through at even intervals. Empty where the recipe gives none.
using Sweep = std::vector<float>;

struct Wobble {
    float rate = 0;
    float depth = 0;
};

/// One oscillator with its envelope and filters.
struct Layer {
    Wave wave = Wave::Sine;
    Sweep pitch;  ///< Empty follows the note.
    float ratio = 1;
    float detune = 0;
    Wobble fm;
    Wobble vibrato;
    Wobble tremolo;

    float at = 0;
    float length = 0;  ///< 0 follows the note.
    float attack = 0.002f;
    float decay = 0;  ///< 0 follows the length.
    float sustain = 0;
    float release = 0.02f;
    float sweep = 0;  ///< 0 follows the length.

    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    float resonance = 0.7f;
    float drive = 0;
    float gain = 1;
    int repeat = 1;
    float every = 0;
};

struct Note {
    float start = 0;
    float length = 0;
    float frequency = 0;
    float strength = 1;
};

/// An instrument and what it plays.
struct Part {
    std::vector<Layer> layers;
    std::vector<Note> notes;
    float gain = 1;
    float pan = 0;
    float room = 0;
};

struct Recipe {
    std::string name;
    std::vector<std::string> otherNames;
    std::vector<Part> parts;
    float loopLength = 0;  ///< 0 for a sound that ends.
    float echoDelay = 0;
    float echoFeedback = 0;
    float level = -18;
    std::string source;  ///< All the text that it was made from, to tell whether it changed.
};

/// Reads every recipe of a folder. Throws an error that names file, sound and field.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& folder);

}  // namespace redoubt::synth
