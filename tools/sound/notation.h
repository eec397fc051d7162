#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sound/recipe.h"

namespace redoubt::synth {

constexpr int kBeatsPerBar = 4;

/// What the parts of a piece have in common.
struct Score {
    float tempo = 120;
    std::vector<std::string> chords;  ///< One for each bar.

    float BarLength() const { return kBeatsPerBar * 60 / tempo; }
};

/// One part's line of notes, and where in the piece it is played.
struct Line {
    std::string text;
    int stepsPerBeat = 2;
    int octave = 3;  ///< Where chord tones lie.
    int firstBar = 1;
    int lastBar = 0;  ///< The line repeats to the end of this bar; with 0 it plays once.
};

std::vector<std::string> Words(const std::string& text);

/// The frequency of a note such as "A4", "F#3" or "Bb5".
std::optional<float> NoteFrequency(std::string_view name);

/// Throws on a word that is no note, and on a bar line in the wrong place.
std::vector<Note> ReadNotes(const Line& line, const Score& score);

}  // namespace redoubt::synth
