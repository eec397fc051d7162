/*
 * Reads the YAML recipes of a folder into Recipe values and refuses what is malformed. ReadRecipes
 * loads the shared instruments first and then the entries of the other files; an entry's layers
 * become one part, and each of its written parts is joined with its instrument and its notes.
 * FieldReader maps field names to variables, and the Parse overloads convert the values. Checks
 * throw through Require, and the nested calls of Within add the place to the message on its way
 * out.
 */
#include "tools/sound/recipe.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "tools/sound/notation.h"

namespace redoubt::synth {
namespace {

constexpr std::string_view kInstrumentsFile = "_instruments.yaml";

/// Runs `read`, and puts `place` in front of any error's message.
template <class Read>
auto Within(const std::string& place, Read read) {
    try {
        return read();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
    }
}

void Require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

// For plain values; the overloads below take over for types with a notation of their own. A value
// that does not convert throws.
template <class T>
void Parse(const YAML::Node& node, T& value) {
    value = node.as<T>();
}

template <class T>
void Parse(const YAML::Node& node, std::pair<T&, T&>& pair) {
    Require(node.IsSequence() && node.size() == 2, "two numbers are expected");
    // The pair holds references, so this assignment writes into the two variables that the caller
    // named.
    pair = std::pair(node[0].as<T>(), node[1].as<T>());
}

void Parse(const YAML::Node& node, Wobble& wobble) {
    // Written as [rate, depth]: [5, 0.3] sets the rate to 5 and the depth to 0.3.
    std::pair<float&, float&> both(wobble.rate, wobble.depth);
    Parse(node, both);
}

void Parse(const YAML::Node& node, Wave& wave) {
    static const std::map<std::string, Wave> kWaves{{"sine", Wave::Sine},
                                                    {"triangle", Wave::Triangle},
                                                    {"square", Wave::Square},
                                                    {"saw", Wave::Saw},
                                                    {"noise", Wave::Noise}};
    Require(kWaves.contains(node.Scalar()), "there is no such wave");
    wave = kWaves.at(node.Scalar());
}

// Appends to the sweep: "A4" gives one point, and [A4, 220] gives a glide from 440 to 220.
void Parse(const YAML::Node& node, Sweep& sweep) {
    if (node.IsSequence()) {
        for (const YAML::Node& point : node) Parse(point, sweep);
        return;
    }
    const std::optional<float> note = NoteFrequency(node.Scalar());
    sweep.push_back(note ? *note : node.as<float>());
    // SweepAt divides one point by another, so a 0 would spoil the glide.
    Require(sweep.back() > 0, "a frequency is above 0");
}

/// Reads the fields of one YAML map, and refuses those that nobody asked for.
class FieldReader {
public:
    explicit FieldReader(const YAML::Node& node) : _node(node) { Require(node.IsMap(), "fields are expected"); }

    template <class T>
    FieldReader& operator()(const std::string& name, T&& value) {
        // The name counts as known even if the map lacks it, for Finish to compare with later.
        _known.insert(name);
        // A field that is absent leaves the variable at its default.
        if (_node[name]) Within(name, [&] { Parse(_node[name], value); });
        return *this;
    }

    // Call it after the last field has been read: a name not asked for by then is refused, so a
    // misspelt field cannot pass unnoticed.
    void Finish() const {
        for (const auto& field : _node) {
            Require(_known.contains(field.first.Scalar()), field.first.Scalar() + ": there is no such field");
        }
    }

private:
    const YAML::Node _node;
    std::set<std::string> _known;
};

Layer ReadLayer(const YAML::Node& node) {
    Layer layer;
    FieldReader read(node);
    read("wave", layer.wave)("pitch", layer.pitch)("ratio", layer.ratio)("detune", layer.detune);
    read("fm", layer.fm)("vibrato", layer.vibrato)("tremolo", layer.tremolo);
    read("at", layer.at)("length", layer.length)("sweep", layer.sweep)("repeat", layer.repeat)("every", layer.every);
    read("attack", layer.attack)("decay", layer.decay)("sustain", layer.sustain)("release", layer.release);
    read("lowpass", layer.lowpass)("highpass", layer.highpass)("bandpass", layer.bandpass);
    read("resonance", layer.resonance)("drive", layer.drive)("gain", layer.gain).Finish();
    // The envelope divides by attack and release, and the filter by resonance.
    Require(layer.attack > 0 && layer.release > 0 && layer.resonance > 0, "attack, release and resonance are above 0");
    // A 0 is allowed, because for length, decay and sweep it means that a fallback applies.
    Require(std::min({layer.at, layer.length, layer.every, layer.decay, layer.sweep}) >= 0, "no time is below 0");
    return layer;
}

std::vector<Layer> ReadLayers(const std::vector<YAML::Node>& nodes) {
    std::vector<Layer> layers;
    layers.reserve(nodes.size());
    for (const YAML::Node& node : nodes) layers.push_back(ReadLayer(node));
    return layers;
}

/// The layers that stand in the recipe itself: they sound once, at its start.
Part ReadEffect(const std::vector<YAML::Node>& layers, float room) {
    // A single default note sets the layers off. It comes from no notation, which is why the
    // checks below want a length and a pitch from the layers themselves; noise needs no pitch.
    Part part{.layers = ReadLayers(layers), .notes = {Note{}}, .room = room};
    for (const Layer& layer : part.layers) {
        Require(layer.length > 0, "a layer needs a length");
        Require(layer.wave == Wave::Noise || !layer.pitch.empty(), "a layer needs a pitch");
    }
    return part;
}

Part ReadPart(const YAML::Node& node, const YAML::Node& instruments, const Score& score, float room) {
    Part part{.room = room};
    // Unless `bars` says otherwise, the line repeats up to the last chord's bar. Without chords
    // this is 0, and the line plays once.
    Line line{.lastBar = static_cast<int>(score.chords.size())};
    std::string instrument;
    FieldReader read(node);
    read("instrument", instrument)("gain", part.gain)("pan", part.pan)("room", part.room);
    read("notes", line.text)("steps", line.stepsPerBeat)("octave", line.octave);
    read("bars", std::pair<int&, int&>(line.firstBar, line.lastBar)).Finish();

    // ReadNotes subtracts 1 from the first bar and divides by the steps of a bar, so neither may
    // be 0.
    Require(line.stepsPerBeat > 0 && line.firstBar > 0, "steps and bars count from 1");
    Require(instruments[instrument].IsDefined(), instrument + ": there is no such instrument");
    Within(instrument, [&] {
        part.layers = ReadLayers(instruments[instrument].as<std::vector<YAML::Node>>());
        part.notes = ReadNotes(line, score);
    });
    return part;
}

Recipe ReadRecipe(const std::string& name, const YAML::Node& node, const YAML::Node& instruments) {
    // The source is the text whose hash tells the sound compiler whether the sound must be made
    // again.
    Recipe recipe{.name = name, .source = YAML::Dump(node)};
    Score score;
    std::string chords;
    std::vector<YAML::Node> layers;
    std::vector<YAML::Node> parts;
    float room = 0;
    FieldReader read(node);
    read("also", recipe.otherNames)("level", recipe.level)("loop", recipe.loopLength)("room", room);
    // The temporary pair only refers to the recipe's fields, so what is parsed lands in the
    // recipe.
    read("echo", std::pair<float&, float&>(recipe.echoDelay, recipe.echoFeedback));
    read("layers", layers)("parts", parts)("tempo", score.tempo)("chords", chords).Finish();

    Require(!layers.empty() || !parts.empty(), "a sound needs layers or parts");
    Require(score.tempo > 0, "tempo: it is above 0");
    // With a feedback of 1 or more the repeats would not fade.
    Require(recipe.echoDelay >= 0 && recipe.echoFeedback >= 0 && recipe.echoFeedback < 1, "echo: it must die away");
    score.chords = Words(chords);
    std::erase(score.chords, "|");
    // Chords set the loop and override a written `loop`. Four chords at tempo 120 have bars of 4 *
    // 60 / 120 = 2 seconds, so the loop is 8 seconds long.
    if (!score.chords.empty()) recipe.loopLength = score.chords.size() * score.BarLength();

    if (!layers.empty()) recipe.parts.push_back(Within("layers", [&] { return ReadEffect(layers, room); }));
    for (const YAML::Node& part : parts) {
        recipe.parts.push_back(Within("parts", [&] { return ReadPart(part, instruments, score, room); }));
        // The instrument's text belongs to the source too, so that a changed instrument renews the
        // sounds that play it. ReadPart has already made sure that it exists.
        recipe.source += YAML::Dump(instruments[part["instrument"].Scalar()]);
    }
    return recipe;
}

// Main names and other names share one set, because both become files in the same folder. A slash
// would lead out of that folder.
void ClaimName(const std::string& name, std::set<std::string>& taken) {
    Require(!name.empty() && name.find('/') == name.npos, fmt::format("'{}' cannot be a file's name", name));
    Require(taken.insert(name).second, fmt::format("the name '{}' is taken", name));
}

}  // namespace

std::vector<Recipe> ReadRecipes(const std::filesystem::path& folder) {
    const auto load = [](const std::string& file) { return Within(file, [&] { return YAML::LoadFile(file); }); };
    const YAML::Node instruments = load(folder / kInstrumentsFile);

    std::vector<Recipe> recipes;
    std::set<std::string> names;
    for (const std::filesystem::directory_entry& item : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path& file = item.path();
        // The instruments are no sounds, and were loaded above.
        if (file.extension() != ".yaml" || file.filename() == kInstrumentsFile) continue;
        for (const auto& entry : load(file)) {
            const std::string name = entry.first.Scalar();
            // With the places added further in, a message reads like "FILE: click: parts: pan:
            // ...".
            Within(file.string() + ": " + name, [&] {
                recipes.push_back(ReadRecipe(name, entry.second, instruments));
                // Claimed across all files of the folder, so two files cannot define the same
                // sound.
                ClaimName(name, names);
                for (const std::string& other : recipes.back().otherNames) ClaimName(other, names);
            });
        }
    }
    return recipes;
}

}  // namespace redoubt::synth
