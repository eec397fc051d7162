/*
 * Tests the JSON dictionary and converter that the game state is stored with. Most tests compare
 * exact text, because order, escapes and digits are part of the format. Reading is lenient in some
 * places and strict in others: a value of the wrong kind may give a default, give an empty result
 * or throw, depending on the getter. The cases below pin down which.
 */
#include <gmock/gmock.h>

#include "records/item_type.h"
#include "state/json/json_converter.h"
#include "state/json/json_dict.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::Optional;

JsonDict Parsed(std::string_view text) {
    JsonDict dict;
    EXPECT_TRUE(dict.Read(text));
    return dict;
}

TEST(JsonDict, WritesCompactAsciiInTheOrderOfFirstSetting) {
    JsonDict dict;
    dict.Set("a", 1);
    dict.Set("gone", true);
    dict.Set("text", "a\"b\\\n\v/é😀");
    // Setting a key again keeps its place and may change its type; 2 to the power of 40 also needs
    // more than 32 bits.
    dict.Set("a", int64_t{1} << 40);
    dict.Remove("gone");
    // Takes the place that "gone" left free, which is why "f" is written before "text".
    dict.Set("f", 1.5f);
    dict.Set("list", std::vector{2.25f});
    dict.Set("none", nullptr);
    // Does not govern lists: 2.25 is written there as 2.250, where this format would leave one
    // decimal.
    dict.FloatFormatString = "{0:0.0}";
    EXPECT_EQ(dict.ToString(), R"({"a":1099511627776,"f":1.5,"text":"a\"b\\\n\u000B/\u00E9\uD83D\uDE00",)"
                               R"("list":[2.250],"none":null})");
    EXPECT_EQ(Parsed(dict.ToString()).GetString("text"), dict.GetString("text"));
}

TEST(JsonDict, ReadsOnlyAnObjectAndKeepsWhatCameBeforeAFault) {
    // Reading stops at the closing brace and ignores what follows. The second "a" replaces the
    // value but keeps the first one's place.
    JsonDict dict = Parsed(R"({"a":1,"b":{"c":[1,{}]},"a":2} and more)");
    EXPECT_EQ(dict.ToString(), R"({"a":2,"b":{"c":[1,{}]}})");
    for (const char* text : {"", "[1]", " {}"}) EXPECT_FALSE(dict.Read(text));

    EXPECT_THROW(dict.Read(R"({"d":4,"e":})"), JsonException);
    // Read adds to what the dictionary already holds, so "a" and "b" remain, and "d" came before
    // the fault.
    EXPECT_THAT(dict.Keys(), ElementsAre("a", "b", "d"));
    // Nesting this deep has to end in an exception, not in an exhausted stack.
    EXPECT_THROW(dict.Read("{\"deep\":" + std::string(100'000, '[')), JsonException);
}

TEST(JsonDict, ConvertsToIntegersButNotToOtherKinds) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A number beyond the range of
    // int gives the default instead of wrapping around.
    const std::pair<std::string, int> cases[] = {
        {R"(" 12")", 12}, {"2.5", 2},  {"3.5", 4},         {"true", 1},   {R"("abc")", -1},
        {"null", -1},     {"[1]", -1}, {"3000000000", -1}, {"1e300", -1}, {"18446744073709551615", -1}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(Parsed("{\"v\":" + value + "}").GetInt("v", -1), expected);

    const JsonDict dict = Parsed(R"({"n":1,"minus":-1,"mixed":["1",2.0,true],"bad":[{}],"when":"12/31/2020 23:59:59",
                                     "whole":[1,0,0,1],"red":[1.0,0.0,0.0,1.0]})");
    EXPECT_EQ(dict.GetString("n"), "");
    EXPECT_FALSE(dict.GetBool("n"));
    EXPECT_EQ(dict.GetFloat("n"), 1);
    EXPECT_THAT(dict.GetIntList("mixed"), Optional(ElementsAre(1, 2, 1)));
    EXPECT_EQ(dict.GetDateTime("when"), DateTime(2020, 12, 31, 23, 59, 59));
    // Whole numbers are not taken as colour parts, so all four become 0, while the same values
    // with a decimal point are read.
    EXPECT_EQ(dict.GetColor("whole"), Color(0, 0, 0, 0));
    EXPECT_EQ(dict.GetColor("red"), Color(1, 0, 0, 1));
    EXPECT_THROW(dict.GetDouble("n"), DataError);
    EXPECT_THROW(dict.GetJsonDict("n"), DataError);
    EXPECT_THROW(dict.GetUlong("minus"), DataError);
    EXPECT_THROW(dict.GetIntList("bad"), DataError);
    // The list holds a single element, so index 1 is past its end.
    EXPECT_THROW(dict.GetJsonList("bad")->GetInt(1), std::out_of_range);
}

TEST(JsonDict, CarriesEnumeratorsAndRecords) {
    const SetObjectDelegate<int> write = [](int number, JsonDict& target) { target.Set("n", number); };
    const GetObjectDelegate<int> read = [](const JsonDict& source, int& number) { number = source.GetInt("n"); };
    using Counts = OrderedMap<int, int>;
    JsonDict dict;
    dict.SetEnumList("cards", std::vector{ItemType::Nuke});
    // The keys given last choose the order of the values, so 20 comes before 10. The keys
    // themselves are not written, and reading needs the same list to match them up again.
    dict.SetObjectArrayFromDictValues("counts", Counts{{1, 10}, {2, 20}}, write, {2, 1});
    EXPECT_EQ(dict.ToString(), R"({"cards":["Nuke"],"counts":[{"n":20},{"n":10}]})");
    EXPECT_THAT(dict.GetEnumList<ItemType>("cards"), Optional(ElementsAre(ItemType::Nuke)));
    EXPECT_EQ(dict.GetObjectArrayFromDictValues("counts", read, std::vector{2, 1}), (Counts{{2, 20}, {1, 10}}));

    dict = Parsed(R"({"rows":[{"n":1},5],"map":{"3":"4"}})");
    // The 5 is no object and is left out instead of failing the whole list.
    EXPECT_THAT(dict.GetObjectList("rows", read), Optional(ElementsAre(1)));
    EXPECT_EQ((dict.GetDictFromObject<int, int>("map")), (Counts{{3, 4}}));
    EXPECT_EQ(dict.GetObject("missing", read), std::nullopt);
}

TEST(JsonConverter, ReshapesTextAndReadsTimeSpans) {
    EXPECT_EQ(JsonConverter::Strip(R"({ "a": "\u00E9" })"), R"({"a":"é"})");
    EXPECT_EQ(JsonConverter::Prettify(R"({"a":[1],"b":{}})"), "{\n    \"a\": [\n        1\n    ],\n    \"b\": {}\n}");
    // An escape with too few digits stays as it was.
    EXPECT_EQ(JsonConverter::UnescapeUnicodeChars(R"(\u0041 \uD83D\uDE00 \u12)"), R"(A 😀 \u12)");

    const auto span = JsonConverter::DeserializeObject<TimeSpan>(R"("-1.02:03:04.5")");
    // One day, 2 hours, 3 minutes and 4.5 seconds are 86400 + 7200 + 180 + 4.5 = 93784.5 seconds,
    // and the sign covers them all.
    EXPECT_EQ(span, TimeSpan::FromSeconds(-93'784.5));
    EXPECT_EQ(FromJson<TimeSpan>(ToJson(span)), span);
    EXPECT_THROW(FromJson<TimeSpan>("25:00"), JsonException);
}

TEST(JsonConverter, WritesFractionsAndTextsAsTheSaveFileHasAlwaysHeldThem) {
    // At most seven significant digits, so a third is 0.3333333, and an eighth digit before the
    // point brings in an exponent. The smallest float is about 1.401298e-45 yet is written 1e-45,
    // so rounding the exact value to seven digits would not do.
    const std::pair<float, std::string_view> fractions[] = {{0.f, "0"},
                                                            {-0.f, "-0"},
                                                            {0.1f, "0.1"},
                                                            {1.f / 3, "0.3333333"},
                                                            {100.f, "100"},
                                                            {1234567.f, "1234567"},
                                                            {12345678.f, "1.234568e+07"},
                                                            {0.0001f, "0.0001"},
                                                            {0.00001f, "1e-05"},
                                                            {0.12345675f, "0.1234568"},
                                                            {9.9999995f, "9.999999"},
                                                            {3.4028235e38f, "3.402823e+38"},
                                                            {1e-45f, "1e-45"},
                                                            {999999.95f, "999999.9"}};
    for (const auto& [value, text] : fractions) EXPECT_EQ(JsonConverter::SerializeObject(value), text) << text;

    // Each at every place in a text of more than two words of eight bytes.
    const std::pair<std::string_view, std::string_view> characters[] = {
        {"\"", R"(\")"},       {"\\", R"(\\)"},    {"\n", R"(\n)"}, {"\x1f", R"(\u001F)"},
        {"\x7f", R"(\u007F)"}, {"é", R"(\u00E9)"}, {" ", " "},      {"~", "~"}};
    // Two words of eight bytes and one byte more, so the character also falls at both word edges
    // and in the remainder. The two bytes of é even straddle an edge when it stands at 7.
    constexpr size_t kLength = 17;
    for (const auto& [character, written] : characters) {
        for (size_t at = 0; at < kLength; ++at) {
            const std::string before(at, 'a');
            const std::string after(kLength - at - 1, 'b');
            EXPECT_EQ(JsonConverter::SerializeObject(before + std::string(character) + after),
                      '"' + before + std::string(written) + after + '"');
        }
    }
}

}  // namespace
}  // namespace redoubt
