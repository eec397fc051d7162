/*
 * Checks how described structs are read from JSON or YAML and written back, and how the parser
 * treats bad text. A struct lists its fields once in Describe, and both directions use that list.
 * Reading starts from the struct's defaults, so only what the text gives is changed.
 */
#include "base/fields.h"

#include <gmock/gmock.h>

namespace redoubt {
namespace {

// Gold follows Iron = 5 and so is 6.
NAMED_ENUM(Metal, Tin, Iron = 5, Gold);

struct Purse {
    int64_t Ticks = 0;
    uint8_t _hearts = 3;
    float Rate = 0.1f;
    Metal Kind = Metal::Gold;
    std::optional<std::vector<int>> Stars;
    OrderedMap<Metal, Vec2> Spots;
    std::shared_ptr<Purse> Inner;

    // The leading underscore of _hearts is left out of the stored name.
    void Describe(Fields& fields) { FIELDS(Ticks, _hearts, Rate, Kind, Stars, Spots, Inner); }
};

TEST(Fields, MergeOntoDefaultsAndComeBackExactly) {
    // A null keeps the default, and the unknown New is ignored because reading is not strict here.
    // The key "5" means Iron, and a single 3 fills both parts of a Vec2. The tick count is beyond
    // what a double holds exactly, so it must stay an integer throughout.
    const auto purse = FromJson<Purse>(Json::Parse(
        R"({"Spots":{"Gold":[1,2],"5":3},"Ticks":639000000000000001,"Kind":"Iron","Stars":[],"Rate":null,"New":1})"));
    EXPECT_EQ(ToJson(purse).Text(), R"({"Ticks":639000000000000001,"hearts":3,"Rate":0.1,"Kind":5,"Stars":[],)"
                                    R"("Spots":{"Gold":{"x":1.0,"y":2.0},"Iron":{"x":3.0,"y":3.0}},"Inner":null})");
}

TEST(Fields, ErrorsNameTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {"Inner: {hearts: 256}", "Inner.hearts: 256 is out of range"},
        {"Stars: [1, many]", "Stars.1: expected a whole number"},
        {"Kind: Lead", "Kind: \"Lead\" is none of: Tin Iron Gold"},
        {"Tick: 1", "Tick: unknown field"},
        {"Rate: 1\nRate: 2", "line 2: \"Rate\" is given twice"},
    };
    for (const auto& [yaml, message] : cases) {
        // Strict reading turns an unknown field into an error, and the path in the message leads
        // to the nested value.
        EXPECT_THAT([text = yaml] { FromJson<Purse>(Json::ParseYaml(text), {.strict = true}); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith(message)));
    }
}

TEST(Json, RefusesBadText) {
    // Empty text, an object cut short, a second value, nesting 100 deep and a text one byte over
    // the limit.
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string(100, '[') + std::string(100, ']'),
          std::string(Json::kMaxBytes, ' ') + "1"}) {
        EXPECT_THROW(Json::Parse(text), DataError);
    }
}

TEST(Json, AlwaysWritesWhatItCanReadBack) {
    const Json awkward = Json::Array{"س\"\n\x01\xff\xed\xa0", std::numeric_limits<float>::infinity(), UINT64_MAX};
    const Json::Array back = Json::Parse(awkward.Text()).AsArray();
    // Each byte that is not valid UTF-8 becomes one replacement character, so three bad bytes give
    // three.
    EXPECT_EQ(back[0].AsString(), "س\"\n\x01\ufffd\ufffd\ufffd");
    EXPECT_TRUE(std::isinf(FromJson<float>(back[1])));
    EXPECT_EQ(FromJson<uint64_t>(back[2]), UINT64_MAX);
}

}  // namespace
}  // namespace redoubt
