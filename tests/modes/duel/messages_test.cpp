/*
 * Pins the bytes of the duel messages and how their reader takes bad input. A table of well-formed
 * messages runs through one helper that reads and rewrites them as a client would. The tests
 * expect whole rows back unchanged, and use cut, padded and noisy copies of the same rows to
 * provoke refusals. The last test stands apart and checks the pace that NetcodeManager chooses.
 */
#include <gtest/gtest.h>

#include "engine/scene/random.h"
#include "modes/duel/network/netcode_manager.h"
#include "modes/duel/network/network_inputs.h"
#include "modes/duel/network/network_lobby.h"
#include "modes/duel/network/wire.h"

namespace redoubt {
namespace {

using namespace std::string_literals;

std::string BytesOf(const auto& message) {
    WireWriter writer;
    message.Serialize(writer);
    return writer.Bytes();
}

/// Reads it as a client does and writes it again; nothing if it is refused.
std::optional<std::string> Echo(const std::string& bytes) {
    // Only BadMessage counts as a refusal; any other exception escapes, and that is what the noise
    // test looks for.
    try {
        WireReader reader(bytes);
        uint8_t channel = 0;
        reader.Read(channel);
        return channel == 1 ? BytesOf(*NetworkInputs::Read(reader)) : BytesOf(*NetworkLobby::Read(reader));
    } catch (const BadMessage&) {
        return std::nullopt;
    }
}

// Numbers are little-endian and texts follow a two-byte length. In the first row 1 is the channel,
// 0 the kind, 65 00 00 00 frame 101, 2 the tower, 03 00 the x and fe ff the y of -2. The s suffix
// keeps the NULs, where a plain literal would end.
const std::vector<std::string> kReceivable{"\1\0\x65\0\0\0\2\3\0\xfe\xff"s,
                                           "\1\1\x65\0\0\0\7"s,
                                           "\1\2\x65\0\0\0\7"s,
                                           "\1\3\x65\0\0\0\3\0\xfe\xff"s,
                                           "\1\4\x65\0\0\0\1\3\0\xfe\xff"s,
                                           "\0\0\x0c\0{\"MG\":[1,0]}\x0a\0{\"Mine\":2}"s,
                                           "\0\2\xa3\0\0\0"s,
                                           "\0\4"s,
                                           "\0\5\7\0\0\0"s};

TEST(DuelMessages, HaveTheirFixedBytes) {
    CreateTowerInput create;
    create.frame = 101;
    create.towerType = 2;
    create.posX = 3;
    create.posY = -2;
    EXPECT_EQ(BytesOf(create), kReceivable[0]);

    SnapshotHash hash;
    hash.hash1 = "xy";
    hash.hash2 = "z";
    hash.snapshotIndex = 258;
    EXPECT_EQ(BytesOf(hash), "\0\3\2\0xy\1\0z\2\1"s);
    EXPECT_EQ(BytesOf(SceneLoaded()), "\0\1\2\0{}\2\0{}"s);
    // These two kinds can be written, but a client must refuse to read them.
    EXPECT_FALSE(Echo(BytesOf(hash)));
    EXPECT_FALSE(Echo(BytesOf(SceneLoaded())));

    for (const std::string& bytes : kReceivable) EXPECT_EQ(Echo(bytes), bytes);
}

TEST(DuelMessages, AreRefusedWhenCutOrPaddedAndSurviveNoise) {
    Random random(7);
    for (const std::string& bytes : kReceivable) {
        for (size_t length = 0; length < bytes.size(); ++length) EXPECT_FALSE(Echo(bytes.substr(0, length)));
        EXPECT_FALSE(Echo(bytes + '\0'));
        for (int round = 0; round < 1000; ++round) {
            std::string noisy = bytes;
            for (int hits = random.Range(1, 4); hits > 0; --hits) {
                const auto value = static_cast<char>(random.Range(0, 256));
                random.Pick(noisy) = value;
            }
            // Noise can still spell a valid message, so the result is ignored.
            EXPECT_NO_THROW(Echo(noisy));
        }
    }
}

TEST(DuelPace, ReachesTheFrameInTimeOrStands) {
    EXPECT_EQ(NetcodeManager::RateFor(63, 0), 63);
    EXPECT_EQ(NetcodeManager::RateFor(63, 100), 66);
    // No pace is enough here, so the answer is 0, as it is for a negative frame count.
    EXPECT_EQ(NetcodeManager::RateFor(63, 2000), 0);
    EXPECT_EQ(NetcodeManager::RateFor(-5, 0), 0);
}

}  // namespace
}  // namespace redoubt
