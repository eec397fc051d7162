/*
 * Writes SVG sheets and palettes to a temporary folder, runs the redoubt-art program on them and
 * loads the result through Picture, as a game would. The fixture adds its folder to the data
 * before anything is compiled, so a picture can be named as soon as Compile has succeeded. The
 * tests read pixels, bounds and borders back, and damage a file to see how much of it can still be
 * read.
 */
#include <cstdlib>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/atlas.h"
#include "tests/engine/render/pixels.h"
#include "tests/engine/test_stage.h"
#include "tests/support/expected_errors.h"

namespace redoubt {
namespace {

namespace fs = std::filesystem;

/// Runs the real compiler on a folder of one sheet, "test".
class ArtCompilerTest : public testing::Test {
protected:
    ArtCompilerTest() {
        // The cache is kept inside the temporary folder, so nothing left by an earlier run can
        // stand in for a fresh compilation.
        setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
        fs::create_directory(folder / "source");
        // The shape is defined in a file of its own, and the bush refers to it by id from another
        // sheet.
        WriteFile(folder / "source/_shared.svg", R"svg(<svg><rect id="half" width="4" height="4"/></svg>)svg");
        SetLeafColor("#0f0");
        Data::AddFolder(folder.Path());
    }

    // Only the default palette changes; autumn keeps its red leaf.
    void SetLeafColor(const std::string& color) const {
        WriteFile(folder / "source/palettes.yaml", "{default: {leaf: '" + color + "'}, autumn: {leaf: '#f00'}}");
    }

    /// Gives the complaints, if it fails. A sheet once read stays known to the process, so a test that reads another
    /// picture names another sheet.
    std::string Compile(const std::string& symbols, const std::string& sheet = "test") const {
        WriteFile(folder / "source" / (sheet + ".svg"),
                  "<svg xmlns='http://www.w3.org/2000/svg'>\n" + symbols + "</svg>");
        const std::string command = fmt::format("'{0}/redoubt-art' '{1}/source' --out '{1}/art' 2>'{1}/errors'",
                                                Data::ProgramFolder().string(), folder.Path().string());
        if (std::system(command.c_str()) == 0) return "";
        return "failed: " + ReadFile(folder / "errors");
    }

    const TemporaryFolder folder;
};

TEST_F(ArtCompilerTest, KeepsPivotBordersAndPalettesAndRedoesOnlyWhatChanged) {
    const std::string bush = R"svg(<symbol id="bush" viewBox="-4 -1 8 5" data-slice="1 2 3 0" data-palettes="autumn">
        <use href="#half" fill="var(--leaf)"/></symbol>)svg";
    const fs::path output = folder / "art/test.pictures";
    ASSERT_EQ(Compile(bush), "");
    // Set an hour back, the time would visibly change if the file were written again, however
    // coarse the file system's clock is.
    const auto longAgo = fs::last_write_time(output) - std::chrono::hours(1);
    fs::last_write_time(output, longAgo);
    ASSERT_EQ(Compile(bush), "");
    EXPECT_EQ(fs::last_write_time(output), longAgo);
    // The sheet itself stays the same. The new palette alone has to bring about a new picture,
    // which the blue pixel below confirms.
    SetLeafColor("#00f");
    ASSERT_EQ(Compile(bush), "");

    const Picture picture = Picture::Named("test/bush");
    // SVG counts y downwards from -1 to 4, while the picture counts upwards, so the bounds run
    // from -4 to 1.
    EXPECT_EQ(picture.Bounds(), (Rect{{-4, -4}, {4, 1}}));
    EXPECT_EQ(picture.Slices(), (Borders{1, 2, 3, 0}));
    const Bitmap pixels = picture.Source()->read();
    // A width of 8 units gives 16 pixels, 2 for each. The square starts at the origin, 4 units
    // from the left and 1 from the top, so (8, 2) is its first pixel and the neighbours to the
    // left and above are empty.
    ASSERT_EQ(pixels.width, 16);
    EXPECT_EQ(pixels.At(8, 2), kBlue);
    EXPECT_EQ(pixels.At(7, 2), Pixel{});
    EXPECT_EQ(pixels.At(8, 1), Pixel{});
    EXPECT_EQ(picture.InPalette("autumn").Source()->read().At(8, 2), kRed);
}

TEST_F(ArtCompilerTest, RecordsWhetherAPictureIsOpaqueAndReadsItABandOfRowsAtATime) {
    ASSERT_EQ(Compile(R"(<symbol id="wall" viewBox="0 0 4 5"><rect width="4" height="5" fill="#00f"/></symbol>
        <symbol id="gate" viewBox="0 0 4 5"><rect width="4" height="3" fill="#00f"/></symbol>)",
                      "walls"),
              "");
    // The bands, one after the other.
    const auto banded = [](const Picture& picture) {
        Bitmap whole(static_cast<int>(picture.Source()->pixelSize.x), 0);
        // The 10 rows of a picture come in bands of 3, 3, 3 and 1.
        picture.Source()->readBands(3, [&whole](const Bitmap& band) {
            EXPECT_LE(band.height, 3);
            whole.pixels.insert(whole.pixels.end(), band.pixels.begin(), band.pixels.end());
            whole.height += band.height;
        });
        return whole;
    };
    // The gate fills only 3 of its 5 units of height, so its lower rows are transparent.
    for (const auto& [name, opaque] : {std::pair("walls/wall", true), {"walls/gate", false}}) {
        const Picture picture = Picture::Named(name);
        EXPECT_EQ(picture.Source()->opaque, opaque) << name;
        const Bitmap whole = picture.Source()->read();
        EXPECT_EQ(whole.height, 10) << name;
        EXPECT_TRUE(banded(picture).pixels == whole.pixels) << name;
    }

    // Cut short, the last picture is read as far as it goes, and the rest is transparent.
    const fs::path file = folder / "art/walls.pictures";
    // One byte less damages only the picture stored last. The single logged error below shows that
    // the other one is still read without complaint.
    fs::resize_file(file, fs::file_size(file) - 1);
    for (const char* name : {"walls/wall", "walls/gate"}) {
        // Even the damaged picture must deliver all its rows, so whoever takes the bands can rely
        // on the height.
        EXPECT_EQ(banded(Picture::Named(name)).height, 10) << name;
    }
    EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre(testing::HasSubstr("is damaged")));
}

TEST_F(ArtCompilerTest, NamesTheFileAndTheFault) {
    // The borders of 3 and 3 add up to 6 and do not fit into a width of 4.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<symbol id="a" viewBox="0 0 4"/>)", "symbol 'a': viewBox"},
        {R"(<symbol id="a" viewBox="0 0 4 4" data-slice="3 0 3 0"/>)", "symbol 'a': the borders"},
        {R"(<symbol id="a" viewBox="0 0 4000 4"/>)", "symbol 'a': too large"},
        {R"(<symbol id="a" viewBox="0 0 4 4" data-palettes="lava"/>)", "no palette 'lava'"},
        {R"svg(<symbol id="a" viewBox="0 0 4 4" fill="var(--moss)"/>)svg", "no colour 'moss'"},
        {R"svg(<g fill="url(#rust)"/>)svg", "line 2: nothing has the id 'rust'"},
        {R"(<g id="a"/><g id="a"/>)", "'a' is already taken"},
        {"<g>", "line 2"},
    };
    for (const auto& [symbols, complaint] : cases) {
        // The complaint must name the sheet's file as well as the fault.
        EXPECT_THAT(Compile(symbols), AllOf(testing::HasSubstr("test.svg"), testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace redoubt
