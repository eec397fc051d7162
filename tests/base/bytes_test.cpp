/*
 * Checks the byte-level helpers: text encodings, encryption, digests, signatures and compression.
 * Known inputs are compared with fixed outputs where such exist, and otherwise a value is sent
 * there and back. Damaged input from outside gives an empty result, while a key of the wrong
 * length is a caller's mistake and throws.
 */
#include <gmock/gmock.h>

#include "base/cipher.h"
#include "base/encoding.h"
#include "base/gzip.h"

namespace redoubt {
namespace {

TEST(Encoding, Base64HandlesEveryPaddingAndRefusesOtherText) {
    // The lengths cover two, one and no padding signs. The last case needs its explicit length
    // because it contains a zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xfb\xff\0", 3}, "+/8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // In turn: padding left out, too much padding, text after the padding, and a sign outside the
    // alphabet.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Z!=="}) EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(Encoding, HexAndLinksRefuseOrKeepWhatIsMalformed) {
    EXPECT_EQ(FromHex("00fF"), std::string("\0\xff", 2));
    for (const char* text : {"0", "0g", "-1"}) EXPECT_FALSE(FromHex(text)) << text;
    EXPECT_EQ(UrlEscape("a b+/=&é~"), "a%20b%2B%2F%3D%26%C3%A9~");
    // A plus stays a plus, and escapes that are not two hex digits are kept as written.
    EXPECT_EQ(UrlUnescape("a+b%2b%zz%4"), "a b+%zz%4");
}

TEST(Cipher, MatchesThePublishedVectors) {
    const std::string key = *FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv = *FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = *FromHex("6bc1bee22e409f96e93d7e117393172a");
    const std::string encrypted = AesEncrypt(plain, key, iv);
    // The plain text fills one block of 16 bytes, so padding adds a second. Only the first block
    // is compared.
    EXPECT_THAT(ToHex(encrypted), testing::StartsWith("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
    EXPECT_EQ(AesDecrypt(encrypted, key, iv), plain);
    EXPECT_EQ(AesDecrypt(AesEncrypt("", key, iv), key, iv), "");
    // Nothing at all, a lone block without its padding, and a length that is no multiple of 16 are
    // each refused.
    for (size_t cut : {0, 16, 31}) EXPECT_FALSE(AesDecrypt(encrypted.substr(0, cut), key, iv)) << cut;
    EXPECT_THROW(AesEncrypt(plain, "short", iv), std::invalid_argument);

    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(HmacSha1("Jefe", "what do ya want for nothing?")), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    const std::string privateKey = *FromHex("9d68b2611d09c6f951f6cec145ff2f35cd9047342d34e1508eb9f3485dc22c1f");
    const std::string publicKey = PublicKeyOf(privateKey);
    EXPECT_EQ(ToHex(publicKey), "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    const std::string signature = SignWith(privateKey, "a move");
    EXPECT_TRUE(SignatureHolds(publicKey, "a move", signature));
    // The signature is tied to the exact message, to the key and to its full length.
    EXPECT_FALSE(SignatureHolds(publicKey, "a move!", signature));
    EXPECT_FALSE(SignatureHolds(PublicKeyOf(NewSigningKey()), "a move", signature));
    EXPECT_FALSE(SignatureHolds(publicKey, "a move", signature.substr(1)));
    EXPECT_THROW(SignWith("short", "a move"), std::invalid_argument);
    // The fixed 4 marks a random GUID, and the digit after the next dash can only be 8, 9, a or b.
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(Gzip, UnpacksOnlyWholeDataWithinTheLimit) {
    // Random bytes hardly shrink and a long run shrinks a lot, so both kinds of data are covered.
    const std::string bytes = SecureRandomBytes(100'000) + std::string(100'000, 'x');
    const std::string packed = Gzip(bytes);
    EXPECT_EQ(Gunzip(packed, bytes.size()), bytes);
    EXPECT_EQ(Gunzip(Gzip("")), "");
    // The limit is on the unpacked size: one byte too few refuses everything and returns no
    // partial data.
    EXPECT_FALSE(Gunzip(packed, bytes.size() - 1));
    EXPECT_FALSE(Gunzip(packed.substr(0, packed.size() - 1)));
    EXPECT_FALSE(Gunzip("not gzip"));
}

}  // namespace
}  // namespace redoubt
