/*
 * Turns a line of written notes into timed notes with frequencies. Steps splits the text into
 * equal steps and checks its bar lines; ReadNotes then walks the steps over the bars to be played,
 * joins held ones and looks up each word's pitch. A word is a hit, a note with its octave, or a
 * degree of the chord that sounds in that bar. Pitches are counted in semitones and end in
 * Frequency.
 */
#include "tools/sound/notation.h"

#include <cmath>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace redoubt::synth {
namespace {

constexpr int kOctave = 12;
constexpr float kSoftHit = 0.5f;

/// Takes a letter and its sharp or flat off the front of `text`, and gives their semitones above C.
std::optional<int> TakeLetter(std::string_view& text) {
    // A letter's place in the string is its distance from C: C is 0, E is 4, F is 5 and B is 11.
    const size_t letter = text.empty() ? text.npos : std::string_view("C D EF G A B").find(text.front());
    if (letter == text.npos) return std::nullopt;
    // The difference is 1 for a sharp, -1 for a flat and 0 for neither, so "Bb" gives 11 - 1 = 10.
    const int accidental = text.substr(1).starts_with('#') - text.substr(1).starts_with('b');
    text.remove_prefix(accidental == 0 ? 1 : 2);
    return static_cast<int>(letter) + accidental;
}

float Frequency(int octave, int semitones) {
    // A4 is semitone 57 and sounds at 440 Hz. A5 is 69, twelve more, which gives 440 * 2 = 880.
    constexpr int kA4 = 4 * kOctave + 9;
    return 440 * std::exp2(static_cast<float>(octave * kOctave + semitones - kA4) / kOctave);
}

float ChordTone(const std::string& degree, std::string_view chord, int octave) {
    const std::optional<int> root = TakeLetter(chord);
    if (!root || (!chord.empty() && chord != "m")) throw std::runtime_error("a chord is written like C, F#m or Bb");
    const int third = chord == "m" ? 3 : 4;
    // Degrees count the notes of the scale from the root. For "F#m" in octave 3, degree 3 is 6 + 3
    // = 9 semitones above C3, which is A3 at 220 Hz.
    const std::map<std::string, int> tones{
        {"1", 0}, {"3", third}, {"5", 7}, {"8", kOctave}, {"10", kOctave + third}, {"12", kOctave + 7}};
    if (!tones.contains(degree)) throw std::runtime_error(fmt::format("'{}' is no note", degree));
    // Roots from G up go below the octave's C, so that the accompaniment stays in one register.
    return Frequency(*root >= 7 ? octave - 1 : octave, *root + tones.at(degree));
}

/// The line's words without its bar lines.
std::vector<std::string> Steps(const Line& line) {
    std::vector<std::string> steps;
    const size_t stepsPerBar = line.stepsPerBeat * kBeatsPerBar;
    for (const std::string& word : Words(line.text)) {
        if (word != "|") {
            // With 2 steps for a beat a bar has 8 steps. A bar line after 11 steps is refused with
            // a complaint about bar 11 / 8 + 1 = 2, while one at the very front passes.
            steps.push_back(word);
        } else if (steps.size() % stepsPerBar != 0) {
            throw std::runtime_error(
                fmt::format("bar {} is not {} steps", steps.size() / stepsPerBar + 1, stepsPerBar));
        }
    }
    if (steps.empty()) throw std::runtime_error("there are no notes");
    return steps;
}

float FrequencyOf(const std::string& word, const Line& line, const Score& score, size_t bar) {
    // Hits have no pitch of their own; layers that make noise or bring a pitch do not need one.
    if (word == "x" || word == "o") return 0;
    if (const auto frequency = NoteFrequency(word)) return *frequency;
    if (score.chords.empty()) throw std::runtime_error(fmt::format("'{}' is no note", word));
    return ChordTone(word, score.chords[bar % score.chords.size()], line.octave);
}

}  // namespace

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::optional<float> NoteFrequency(std::string_view name) {
    const std::optional<int> semitones = TakeLetter(name);
    // The octave is exactly one digit, so "A" and "C10" are no notes.
    if (!semitones || name.size() != 1 || name[0] < '0' || name[0] > '9') return std::nullopt;
    return Frequency(name[0] - '0', *semitones);
}

std::vector<Note> ReadNotes(const Line& line, const Score& score) {
    const std::vector<std::string> steps = Steps(line);
    const size_t stepsPerBar = line.stepsPerBeat * kBeatsPerBar;
    const float stepLength = score.BarLength() / stepsPerBar;
    // Steps are counted from the start of the piece, so that bars find their own chords. With 8
    // steps to a bar, bars 3 to 4 are steps 16 up to 32, and a line of 8 steps is played twice.
    const size_t first = (line.firstBar - 1) * stepsPerBar;
    const size_t end = line.lastBar > 0 ? line.lastBar * stepsPerBar : first + steps.size();
    const auto wordAt = [&](size_t step) { return steps[(step - first) % steps.size()]; };

    std::vector<Note> notes;
    for (size_t step = first; step < end; ++step) {
        if (wordAt(step) == "." || wordAt(step) == "-") continue;
        // A hold may run on into the line's next repeat, but not past the end. A "-" that follows
        // a rest is silent too.
        size_t held = 1;
        while (step + held < end && wordAt(step + held) == "-") ++held;

        // Words joined by "+", such as "C4+E4", start together and last equally long.
        std::istringstream together(wordAt(step));
        for (std::string word; std::getline(together, word, '+');) {
            notes.push_back({.start = step * stepLength,
                             .length = held * stepLength,
                             .frequency = FrequencyOf(word, line, score, step / stepsPerBar),
                             .strength = word == "o" ? kSoftHit : 1});
        }
    }
    return notes;
}

}  // namespace redoubt::synth
