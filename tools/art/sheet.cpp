/*
 * Reads SVG sheets and their shared definitions and palettes, checks them, and builds a
 * self-contained SVG document for each picture. `Commons` must be read first, because a `Sheet`
 * resolves ids against its definitions and colours against its palettes. The constructor of
 * `Sheet` parses the text twice over: as a list of elements for the checks and the drawings, and
 * as plain text that is recoloured once per palette. `Document` and `Fingerprint` work only from
 * what the constructor stored, so they neither change the sheet nor read files.
 */
#include "tools/art/sheet.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <glib.h>
#include <yaml-cpp/yaml.h>

#include "engine/render/sheet_format.h"

namespace redoubt::art {
namespace {

constexpr char kDefaultPalette[] = "default";
constexpr float kDefaultScale = 2;
constexpr int kMostPixelsPerSide = 4094;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// A start tag with its attributes. Nesting and the text between tags are not kept, as the checks
// need neither.
struct Element {
    std::string tag;
    int line = 0;
    std::map<std::string, std::string> attributes;

    std::string Get(const std::string& name, const std::string& otherwise = "") const {
        const auto found = attributes.find(name);
        return found == attributes.end() ? otherwise : found->second;
    }
};

/// In the order of the text, so the root is first.
std::vector<Element> ParseElements(const std::string& xml) {
    std::vector<Element> elements;
    GMarkupParser parser{};
    // GLib takes a plain function here, so the lambda captures nothing and gets the vector through
    // `into`.
    parser.start_element = [](GMarkupParseContext* context, const char* tag, const char** names, const char** values,
                              void* into, GError**) {
        Element& element = static_cast<std::vector<Element>*>(into)->emplace_back(Element{tag});
        g_markup_parse_context_get_position(context, &element.line, nullptr);
        for (; *names; ++names, ++values) element.attributes[*names] = *values;
    };
    g_autoptr(GMarkupParseContext) context = g_markup_parse_context_new(&parser, {}, &elements, nullptr);
    g_autoptr(GError) error = nullptr;
    // The second call finds what is still open at the end of the text, and refuses an empty one.
    if (!g_markup_parse_context_parse(context, xml.data(), std::ssize(xml), &error) ||
        !g_markup_parse_context_end_parse(context, &error)) {
        Fail("{}", error->message);
    }
    if (elements.empty() || elements.front().tag != "svg") Fail("the root element must be <svg>");
    return elements;
}

// The text must have been parsed before, so that every comment is known to be closed. In
// "a<!--b-->c" the comment starts at 1 and its end mark at 6, so 6 + 3 - 1 = 8 characters go and
// "ac" is left.
std::string WithoutComments(std::string xml) {
    for (std::size_t at = 0; (at = xml.find("<!--", at)) != std::string::npos;) {
        xml.erase(at, xml.find("-->", at) + 3 - at);
    }
    return xml;
}

/// What stands between the tags of the root element.
std::string ContentOf(const std::string& svg) {
    const std::string xml = WithoutComments(svg);
    // A root closed in itself, as `<svg/>`, has no end tag and therefore no content.
    const std::size_t begin = xml.find('>', xml.find("<svg")) + 1, end = xml.rfind("</svg");
    return end == std::string::npos ? "" : xml.substr(begin, end - begin);
}

// Stops at the first word that does not read as a T, so "0 0 100 x" gives three numbers and then
// fails the caller's test of the count. Commas count as blanks.
template <class T>
std::vector<T> Words(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<T> words;
    for (T word; stream >> word;) words.push_back(word);
    return words;
}

/// The renderer would silently draw nothing for a misspelt id, or take the first of two.
void CheckIds(const std::vector<Element>& elements, const std::string& shared) {
    std::set<std::string> ids;
    for (const Element& element : elements) {
        const std::string id = element.Get("id");
        if (!id.empty() && !ids.insert(id).second) Fail("line {}: the id '{}' is already taken", element.line, id);
    }
    // A second pass, because an element may refer to an id that comes later in the text.
    for (const Element& element : elements) {
        for (const auto& [name, value] : element.attributes) {
            const std::string_view opening = name.ends_with("href") ? "#" : "url(#";
            const std::size_t at = value.find(opening);
            if (at == std::string::npos) continue;
            // For "url(#glow)" this takes 9 - 0 - 5 = 4 characters, "glow". A plain "#glow" has no
            // bracket, so the length becomes huge and `substr` stops at the end of the text.
            const std::string id = value.substr(at + opening.size(), value.find(')', at) - at - opening.size());
            // Shared definitions are searched as text, so their ids have to stand in double
            // quotes.
            if (!ids.contains(id) && shared.find(fmt::format("id=\"{}\"", id)) == std::string::npos) {
                Fail("line {}: nothing has the id '{}'", element.line, id);
            }
        }
    }
}

Drawing ReadSymbol(const Element& symbol, const Element& root) {
    Drawing drawing{symbol.Get("id"), kDefaultPalette};
    // '@' is kept free because `Name` puts it between symbol and palette.
    if (drawing.symbol.empty() || drawing.symbol.find_first_of("/@ ") != std::string::npos) {
        Fail("line {}: a symbol needs an id without '/', '@' or spaces", symbol.line);
    }
    const auto require = [&](bool holds, std::string_view rule) {
        if (!holds) Fail("line {}: symbol '{}': {}", symbol.line, drawing.symbol, rule);
    };

    const auto box = Words<float>(symbol.Get("viewBox"));
    // The count is tested first, since the other conditions index into the vector. The same holds
    // for the two tests like it below.
    require(box.size() == 4 && box[2] > 0 && box[3] > 0, "viewBox must be 'x y width height'");
    std::tie(drawing.x, drawing.y, drawing.width, drawing.height) = std::tie(box[0], box[1], box[2], box[3]);

    // The symbol's own scale wins over the root's, and the root's over the default.
    const auto scale = Words<float>(symbol.Get("data-scale", root.Get("data-scale", fmt::to_string(kDefaultScale))));
    require(scale.size() == 1 && scale[0] > 0, "data-scale must be a positive number");
    drawing.scale = scale[0];
    // At the default scale of 2, the longer side may measure at most 2047 units.
    require(std::max(drawing.width, drawing.height) * drawing.scale <= kMostPixelsPerSide,
            "too large; lower its data-scale");

    const auto slices = Words<float>(symbol.Get("data-slice", "0 0 0 0"));
    require(slices.size() == 4 && std::ranges::min(slices) >= 0, "data-slice must be 'left top right bottom'");
    require(slices[0] + slices[2] <= drawing.width && slices[1] + slices[3] <= drawing.height,
            "the borders of data-slice overlap");
    std::ranges::copy(slices, drawing.slices.begin());

    // Its presence alone decides, whatever its value.
    drawing.isTile = symbol.attributes.contains("data-tile");
    return drawing;
}

// Puts colours in place of variables: with grass as #4a4, `fill="var(--grass)"` becomes
// `fill="#4a4"`. An unknown name fails.
std::string Recolour(std::string_view svg, const std::map<std::string, std::string>& colours) {
    constexpr std::string_view kOpening = "var(--";
    std::string result;
    for (std::size_t at; (at = svg.find(kOpening)) != std::string::npos;) {
        result += svg.substr(0, at);
        svg.remove_prefix(at + kOpening.size());
        const std::string name(svg.substr(0, svg.find_first_of(")\"")));
        if (!colours.contains(name)) Fail("the default palette has no colour '{}'", name);
        result += colours.at(name);
        // Skips the name and its closing bracket. The minimum covers a text that ends right after
        // the name.
        svg.remove_prefix(std::min(name.size() + 1, svg.size()));
    }
    return result += svg;
}

// Gives each attribute a leading blank, ready to follow `<g` in `Document`. Namespaces are left
// out because `Document` declares its own, and size and viewBox because they describe the sheet's
// canvas. The map is sorted, so reordering attributes in the file does not alter the fingerprint.
std::string InheritedAttributes(const Element& root) {
    static const std::set<std::string> kOfTheCanvas{"width", "height", "viewBox"};
    std::string text;
    for (const auto& [name, value] : root.attributes) {
        if (!name.starts_with("xmlns") && !kOfTheCanvas.contains(name)) text += fmt::format(" {}=\"{}\"", name, value);
    }
    return text;
}

}  // namespace

// Gives an empty text for a file that cannot be opened. Callers that must tell the difference
// check for the file themselves.
std::string ReadText(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

Commons::Commons(const std::filesystem::path& folder) {
    // Names the file being read at the moment, for the message below.
    std::filesystem::path file = folder / "_shared.svg";
    try {
        const std::string shared = ReadText(file);
        // There is nothing further to fall back on, so `_shared.svg` may refer only to its own
        // ids.
        CheckIds(ParseElements(shared), "");
        definitions = ContentOf(shared);

        file = folder / "palettes.yaml";
        palettes = YAML::LoadFile(file).as<decltype(palettes)>();
        // A copy, because the loop also changes the default palette's own entry.
        const auto defaults = palettes[kDefaultPalette];
        // `insert` keeps colours that are already there: if default has grass and sky, and another
        // palette only its own sky, that one keeps its sky and gains the grass.
        for (auto& [name, colours] : palettes) colours.insert(defaults.begin(), defaults.end());
    } catch (const std::exception& error) {
        Fail("{}: {}", file.string(), error.what());
    }
}

std::string Drawing::Name() const {
    return palette == kDefaultPalette ? symbol : symbol + '@' + palette;
}

int Drawing::PixelWidth() const {
    // Rounded up so that no part of a unit is lost: 10.25 units at scale 2 make 21 pixels.
    return static_cast<int>(std::ceil(width * scale));
}

int Drawing::PixelHeight() const {
    return static_cast<int>(std::ceil(height * scale));
}

Sheet::Sheet(const std::string& svg, const Commons& commons) {
    const std::vector<Element> elements = ParseElements(svg);
    const Element& root = elements.front();
    CheckIds(elements, commons.definitions);
    _inherited = InheritedAttributes(root);
    // The sheet's own come first, so that they win over shared ones of the same id.
    const std::string content = ContentOf(svg) + commons.definitions;

    for (const Element& element : elements) {
        if (element.tag != "symbol") continue;
        Drawing drawing = ReadSymbol(element, root);
        const std::string variants = element.Get("data-palettes", root.Get("data-palettes"));
        // The default comes first, so a colour missing everywhere is reported against it. Every
        // other palette contains the default's colours.
        for (const std::string& palette : Words<std::string>(fmt::format("{} {}", kDefaultPalette, variants))) {
            drawing.palette = palette;
            if (!commons.palettes.contains(palette)) Fail("symbol '{}': no palette '{}'", drawing.symbol, palette);
            // Equal length is refused too, as the entry needs room for a closing zero.
            if (drawing.Name().size() >= sizeof(SheetFormat::Entry::name)) Fail("'{}' is too long", drawing.Name());
            // Recolours the whole sheet at once, and the symbols that use the palette share the
            // result.
            if (!_contentByPalette.contains(palette)) {
                _contentByPalette[palette] = Recolour(content, commons.palettes.at(palette));
            }
            _drawings.push_back(drawing);
        }
    }
}

std::string Sheet::Document(const Drawing& drawing, int margin) const {
    // Turns margin pixels into units. At 100 units and 200 pixels, 48 pixels are 24 units, so the
    // viewBox runs from -24 and is 148 wide. The aspect ratio is not preserved because width and
    // height are rounded up separately. A symbol normally clips at its own box, so overflow is
    // made visible to fill the margin.
    const float marginX = static_cast<float>(margin) * drawing.width / static_cast<float>(drawing.PixelWidth());
    const float marginY = static_cast<float>(margin) * drawing.height / static_cast<float>(drawing.PixelHeight());
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="{} {} {} {}")"
        R"( preserveAspectRatio="none"><style>symbol[id="{symbol}"] {{ overflow: visible !important }}</style>)"
        R"(<g{inherited}><defs>{content}</defs><use href="#{symbol}" width="{width}" height="{height}"/></g></svg>)",
        -marginX, -marginY, drawing.width + 2 * marginX, drawing.height + 2 * marginY,
        fmt::arg("symbol", drawing.symbol), fmt::arg("inherited", _inherited),
        fmt::arg("content", _contentByPalette.at(drawing.palette)), fmt::arg("width", drawing.width),
        fmt::arg("height", drawing.height));
}

std::string Sheet::Fingerprint() const {
    // Includes the format's version, so that raising it makes every sheet compile again.
    std::string text = fmt::format("{}{}", SheetFormat::kVersion, _inherited);
    for (const auto& [palette, content] : _contentByPalette) text += palette + content;
    g_autofree char* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA1, text.data(), std::ssize(text));
    return digest;
}

}  // namespace redoubt::art
