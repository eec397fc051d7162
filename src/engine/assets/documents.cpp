/*
 * Turns YAML files into finished configuration documents. Each file is parsed once into a body,
 * its parameters and its variants; assembling then fills in the parameters, resolves includes and
 * lays a variant over the body. Document keeps each finished result until ForgetDocuments, while
 * includes recurse through Assemble and share only the parsed files. The caches and the counter
 * are statics without a lock, so calls from several threads must not overlap.
 */
#include <cctype>
#include <map>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "base/fields.h"
#include "base/files.h"
#include "engine/assets/data.h"

namespace redoubt::Data {
namespace {

constexpr std::string_view kExtension = ".yaml";
// Depth stands in for cycle detection: the outermost document has depth 0, so 32 nested includes
// pass and the 33rd throws, cycle or not.
constexpr int kMaxIncludeDepth = 32;

// Counts parsed files and assembled documents together; forgetting documents does not reset it.
int made = 0;

/// A file as it was written, taken apart.
struct Source {
    Json body;
    Json parameters;
    Json variants;
};

using Sources = std::map<std::string, Source>;
using Documents = std::map<std::string, Json, std::less<>>;

Sources& ReadSources() {
    static auto& sources = *new Sources;
    return sources;
}

/// Looked up by a view, since many a frame asks for a configuration by a name too long to be kept in place.
Documents& AssembledDocuments() {
    static auto& documents = *new Documents;
    return documents;
}

// Only files that exist are remembered, so a missing one is looked for again on each call. The
// pointer stays good while the map grows, since map nodes do not move.
const Source* FindSource(const std::string& name) {
    Sources& sources = ReadSources();
    if (const auto known = sources.find(name); known != sources.end()) return &known->second;

    const std::string file = name + std::string(kExtension);
    const auto path = FindFile(file);
    if (!path) return nullptr;
    ++made;
    Source source{ReadingFile(file, [&] { return Json::ParseYaml(ReadFile(*path, Json::kMaxBytes)); })};
    source.parameters = source.body.Take("params");
    source.variants = source.body.Take("variants");
    return &(sources[name] = std::move(source));
}

/// Where a document is written: in a file of its own, or as a variant in the file named as its folder.
struct Origin {
    const Source* source = nullptr;
    std::string file;
    std::string variant;
};

// A file of its own wins over a variant: "ui/button/red" tries ui/button/red.yaml, then the
// variant "red" in ui/button.yaml. A null source means that neither exists.
Origin FindOrigin(const std::string& name) {
    if (const Source* source = FindSource(name)) return {source, name + std::string(kExtension)};
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos) return {};
    Origin origin{FindSource(name.substr(0, slash)), name.substr(0, slash) + std::string(kExtension),
                  name.substr(slash + 1)};
    return origin.source != nullptr && origin.source->variants.Find(origin.variant) != nullptr ? origin : Origin{};
}

const Json& Parameter(const Json& parameters, std::string_view name) {
    const Json* value = parameters.Find(name);
    if (value == nullptr) throw DataError(fmt::format("there is no parameter \"{}\"", name));
    return *value;
}

/// The parameter's name if the value is "$name" and nothing else.
std::optional<std::string_view> WholeParameter(const Json& value) {
    if (!value.IsString()) return std::nullopt;
    const std::string_view text = value.AsString();
    const bool whole = text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1])) != 0;
    return whole ? std::optional(text.substr(1)) : std::nullopt;
}

// In "a${x}b" with x = 42, start is 1 and end is 4, so the text becomes "a42b" and the search goes
// on at 3, behind the value; a "${" inside a value is therefore not expanded. An opening without
// "}" stays as written.
std::string Interpolated(std::string text, const Json& parameters) {
    for (size_t start = 0; (start = text.find("${", start)) != std::string::npos;) {
        const size_t end = text.find('}', start);
        if (end == std::string::npos) break;
        const auto value = FromJson<std::string>(Parameter(parameters, text.substr(start + 2, end - start - 2)));
        text.replace(start, end - start + 1, value);
        start += value.size();
    }
    return text;
}

Json Substituted(const Json& value, const Json& parameters) {
    // The parameter is returned as the Json it is, so "$size" can stand for a number, a list or a
    // map, where interpolation gives only text.
    if (const auto name = WholeParameter(value)) return Parameter(parameters, *name);
    if (value.IsString()) return Interpolated(value.AsString(), parameters);
    if (value.IsArray()) {
        Json::Array items;
        for (const Json& item : value.AsArray()) items.push_back(Substituted(item, parameters));
        return items;
    }
    if (!value.IsObject()) return value;

    Json::Members members;
    for (const auto& member : value.AsObject()) {
        Json filled = ReadingField(member.first, [&] { return Substituted(member.second, parameters); });
        // A member whose parameter is null disappears, so a parameter can leave out an optional
        // setting; a null written literally stays.
        const bool unset = filled.IsNull() && !member.second.IsNull();
        if (!unset) members.emplace_back(member.first, std::move(filled));
    }
    return members;
}

void Bind(Json& parameters, const Json& arguments) {
    if (arguments.IsNull()) return;
    for (const auto& [name, value] : arguments.AsObject()) {
        // Called only to throw for a name that is not already among the parameters.
        Parameter(parameters, name);
        parameters.Set(name, value);
    }
}

/// Turns the child "Panel/Title" into the child "Title" of the child "Panel".
Json WithPathsUnfolded(Json children) {
    Json unfolded = Json::Members{};
    for (auto& [path, child] : children.AsObject()) {
        std::string rest = path;
        // Wraps from the back: for "A/B/C", C goes into a "children" map first, then B around
        // that, until rest is "A".
        for (size_t slash = 0; (slash = rest.rfind('/')) != std::string::npos; rest.erase(slash)) {
            child = Json::Members{{"children", Json::Members{{rest.substr(slash + 1), child}}}};
        }
        // Merged, not set, so that "Panel" and "Panel/Title" meet in one child.
        unfolded.Merge(Json::Members{{rest, child}});
    }
    return unfolded;
}

Json Assemble(const std::string& name, const Json& arguments, int depth);

Json WithIncludes(Json value, int depth) {
    if (value.IsArray()) {
        for (Json& item : value.AsArray()) item = WithIncludes(std::move(item), depth);
    }
    if (!value.IsObject()) return value;

    const Json included = value.Take("use");
    const Json arguments = included.IsNull() ? Json() : value.Take("with");
    for (auto& member : value.AsObject()) {
        member.second = ReadingField(member.first, [&] { return WithIncludes(std::move(member.second), depth); });
        if (member.first == "children" && member.second.IsObject()) {
            member.second = WithPathsUnfolded(std::move(member.second));
        }
    }
    if (included.IsNull()) return value;

    // The members resolved above are laid over the included document, so the including side wins.
    Json base = Assemble(included.AsString(), arguments, depth + 1);
    if (!value.AsObject().empty()) base.Merge(std::move(value));
    return base;
}

Json Assemble(const std::string& name, const Json& arguments, int depth) {
    if (depth > kMaxIncludeDepth) throw DataError(fmt::format("\"{}\" includes itself", name));
    const Origin origin = FindOrigin(name);
    if (origin.source == nullptr) throw DataError(fmt::format("there is no document \"{}\"", name));

    Json parameters = origin.source->parameters;
    Json overrides;
    if (!origin.variant.empty()) {
        overrides = origin.source->variants.At(origin.variant);
        parameters.Set("variant", origin.variant);
        // In a file without parameters, a variant's arguments can only be meant for its own include.
        if (!origin.source->parameters.IsNull() || overrides.Find("use") == nullptr) {
            // The test above asks the file's own parameters, because the copy already holds
            // "variant". Bound before the caller's arguments, these values act as new defaults:
            // with a default of 1, a variant's 2 and a caller's 3, the result is 3.
            ReadingFile(origin.file, [&] { Bind(parameters, Substituted(overrides.Take("with"), parameters)); });
        }
    }
    // Outside the file's name: a wrong argument is the mistake of the file that gives it.
    ReadingField("with", [&] { Bind(parameters, arguments); });

    return ReadingFile(origin.file, [&] {
        // Parameters are filled in before includes are resolved, so they can choose what "use"
        // names and reach into "with", while the included document sees only its own parameters.
        Json document = WithIncludes(Substituted(origin.source->body, parameters), depth);
        if (!overrides.IsNull()) document.Merge(WithIncludes(Substituted(overrides, parameters), depth));
        return document;
    });
}

// The name must have a file, as the result is dereferenced. A file with variants is listed by
// these alone, not by its own name.
void AppendDocuments(std::vector<std::string>& names, const std::string& name) {
    const Source& source = *FindSource(name);
    if (source.variants.IsNull()) return names.push_back(name);
    for (const auto& variant : source.variants.AsObject()) names.push_back(name + "/" + variant.first);
}

}  // namespace

bool HasDocument(const std::string& name) {
    return FindOrigin(name).source != nullptr;
}

const Json& Document(std::string_view name) {
    Documents& documents = AssembledDocuments();
    if (const auto known = documents.find(name); known != documents.end()) return known->second;
    std::string owned(name);
    ++made;
    // If this throws, nothing is stored and the next call tries again.
    Json document = Assemble(owned, {}, 0);
    return documents.emplace(std::move(owned), std::move(document)).first->second;
}

void ForgetDocuments() {
    // Templates and assets point into documents and are known by their addresses, which must stay taken.
    static auto& forgotten = *new std::vector<std::pair<Sources, Documents>>;
    forgotten.emplace_back(std::move(ReadSources()), std::move(AssembledDocuments()));
    // A moved-from map has no promised content, so both are emptied explicitly.
    ReadSources().clear();
    AssembledDocuments().clear();
}

int DocumentsMade() {
    return made;
}

std::vector<std::string> DocumentsIn(const std::string& folder) {
    std::vector<std::string> names;
    if (FindSource(folder) != nullptr) AppendDocuments(names, folder);
    for (const std::string& file : FilesIn(folder, kExtension)) {
        // An underscore at the start of the file's name or of a folder within its path keeps it
        // off the list, as in "ui/_parts/frame.yaml"; "use" can still name it.
        const bool fragment = file.starts_with('_') || file.find("/_") != std::string::npos;
        if (!fragment) AppendDocuments(names, file.substr(0, file.size() - kExtension.size()));
    }
    return names;
}

}  // namespace redoubt::Data
