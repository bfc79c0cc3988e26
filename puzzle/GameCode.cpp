#include "puzzle/GameCode.h"

#include "puzzle/Translation.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace tamri {
namespace {

constexpr std::string_view kCodeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// The fields in the order they are written, most significant bit first, after the version's
// character: the version stands alone so that a later layout can be told apart before it is read.
constexpr int kVersionBits = 5;
constexpr int kDifficultyBits = 4;
constexpr int kSeedBits = 32;
constexpr int kFingerprintBits = 64;
constexpr int kPayloadBits = kVersionBits + kDifficultyBits + kSeedBits + kFingerprintBits;
constexpr std::size_t kPayloadCharacters = kGameCodeCharacters - 1;
static_assert(kPayloadBits == 5 * static_cast<int>(kPayloadCharacters), "every payload bit is used");
static_assert(kPrintedGameCodeLength == kGameCodeCharacters + 2, "three groups, two dashes");

constexpr std::size_t kFirstGroupEnd = 7;
constexpr std::size_t kSecondGroupEnd = 14;

using CodeDigits = std::vector<std::uint8_t>; // each 0..31

// The check is a sum over GF(32), the field of polynomials over GF(2) modulo x^5 + x^2 + 1, in
// which x (called a) generates every non-zero element: a code d_0 .. d_n is sound when
// sum of a^(n-i) d_i is 0, the check character d_n being the one that makes it so. In a field a
// product of non-zero elements is non-zero, and for n < 31 the weights a^(n-i) are distinct and
// non-zero. Hence changing one character by e != 0 changes the sum by a^k e != 0, and swapping
// two different characters b, c at any two places changes it by (a^j + a^k)(b + c) != 0: every
// single substitution and every transposition is caught. A sum modulo 32 could not promise the
// second, since 32 is not prime.
std::uint8_t timesGenerator(std::uint8_t element)
{
    const unsigned shifted = static_cast<unsigned>(element) << 1;
    return static_cast<std::uint8_t>(shifted & 0x20u ? (shifted ^ 0x25u) : shifted);
}

std::uint8_t checkSum(const CodeDigits& digits)
{
    std::uint8_t sum = 0;
    for (const std::uint8_t digit : digits)
        sum = static_cast<std::uint8_t>(timesGenerator(sum) ^ digit);
    return sum;
}

void putBits(CodeDigits& digits, int& at, std::uint64_t value, int width)
{
    for (int k = width - 1; k >= 0; --k, ++at) {
        if ((value >> k & 1u) != 0)
            digits[static_cast<std::size_t>(at / 5)] |= static_cast<std::uint8_t>(1u << (4 - at % 5));
    }
}

std::uint64_t takeBits(const CodeDigits& digits, int& at, int width)
{
    std::uint64_t value = 0;
    for (int k = 0; k < width; ++k, ++at)
        value = value << 1 | (digits[static_cast<std::size_t>(at / 5)] >> (4 - at % 5) & 1u);
    return value;
}

// A character's value, reading the letters people write for 0 and 1 as those digits.
std::optional<std::uint8_t> codeDigit(char c)
{
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if (c == 'O')
        c = '0';
    if (c == 'I' || c == 'L')
        c = '1';
    const std::size_t found = kCodeAlphabet.find(c);
    if (found == std::string_view::npos)
        return std::nullopt;
    return static_cast<std::uint8_t>(found);
}

bool isIgnoredInCode(char c)
{
    return c == '-' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The bytes of the UTF-8 character that starts at `at`, so that a refusal shows what was typed
// rather than part of it. A malformed sequence counts byte by byte.
std::size_t characterBytes(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t expected = 1;
    if (lead >= 0xC0 && lead < 0xE0)
        expected = 2;
    else if (lead >= 0xE0 && lead < 0xF0)
        expected = 3;
    else if (lead >= 0xF0 && lead < 0xF8)
        expected = 4;
    std::size_t bytes = 1;
    while (bytes < expected && at + bytes < text.size() && (static_cast<unsigned char>(text[at + bytes]) & 0xC0) == 0x80)
        ++bytes;
    return bytes;
}

std::variant<CodeDigits, GameCodeRefusal> readDigits(std::string_view text)
{
    CodeDigits digits;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        const std::size_t bytes = characterBytes(text, at);
        if (bytes == 1 && isIgnoredInCode(text[at])) {
            ++at;
            continue;
        }
        const std::optional<std::uint8_t> digit = bytes == 1 ? codeDigit(text[at]) : std::nullopt;
        if (!digit)
            return GameCodeRefusal::foreignCharacter(std::string(text.substr(at, bytes)), characters);
        digits.push_back(*digit);
        at += bytes;
    }
    return digits;
}

} // namespace

GameCodeRefusal GameCodeRefusal::foreignCharacter(std::string character, std::size_t position)
{
    GameCodeRefusal refusal;
    refusal.fault = GameCodeFault::ForeignCharacter;
    refusal.character = std::move(character);
    refusal.position = position;
    return refusal;
}

GameCodeRefusal GameCodeRefusal::wrongLength(std::size_t length)
{
    GameCodeRefusal refusal;
    refusal.fault = GameCodeFault::WrongLength;
    refusal.length = length;
    return refusal;
}

GameCodeRefusal GameCodeRefusal::wrongCheck()
{
    GameCodeRefusal refusal;
    refusal.fault = GameCodeFault::WrongCheck;
    return refusal;
}

GameCodeRefusal GameCodeRefusal::unknownVersion(int version)
{
    GameCodeRefusal refusal;
    refusal.fault = GameCodeFault::UnknownVersion;
    refusal.version = version;
    return refusal;
}

GameCodeRefusal GameCodeRefusal::noSuchDifficulty(int difficulty)
{
    GameCodeRefusal refusal;
    refusal.fault = GameCodeFault::NoSuchDifficulty;
    refusal.difficulty = difficulty;
    return refusal;
}

std::string encodeGameCode(const GameCode& code)
{
    if (code.version < 0 || code.version >= 1 << kVersionBits || code.difficulty < 0 ||
        code.difficulty >= 1 << kDifficultyBits)
        return {};
    CodeDigits digits(kPayloadCharacters, 0);
    int at = 0;
    putBits(digits, at, static_cast<std::uint64_t>(code.version), kVersionBits);
    putBits(digits, at, static_cast<std::uint64_t>(code.difficulty), kDifficultyBits);
    putBits(digits, at, code.seed, kSeedBits);
    putBits(digits, at, code.fingerprint, kFingerprintBits);
    digits.push_back(timesGenerator(checkSum(digits)));

    std::string printed;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i == kFirstGroupEnd || i == kSecondGroupEnd)
            printed += '-';
        printed += kCodeAlphabet[digits[i]];
    }
    return printed;
}

std::variant<GameCode, GameCodeRefusal> decodeGameCode(std::string_view text)
{
    auto read = readDigits(text);
    if (const auto* refusal = std::get_if<GameCodeRefusal>(&read))
        return *refusal;
    const CodeDigits& digits = std::get<CodeDigits>(read);

    const bool checkHolds = digits.size() >= 2 && checkSum(digits) == 0;
    // A newer game's code may be of another length; when its own check holds, its version is the
    // reason that helps the player.
    if (checkHolds && digits.front() > kGameCodeVersion && digits.size() != kGameCodeCharacters)
        return GameCodeRefusal::unknownVersion(digits.front());
    if (digits.size() != kGameCodeCharacters)
        return GameCodeRefusal::wrongLength(digits.size());
    if (!checkHolds)
        return GameCodeRefusal::wrongCheck();

    int at = 0;
    GameCode code;
    code.version = static_cast<int>(takeBits(digits, at, kVersionBits));
    if (code.version != kGameCodeVersion)
        return GameCodeRefusal::unknownVersion(code.version);
    code.difficulty = static_cast<int>(takeBits(digits, at, kDifficultyBits));
    if (code.difficulty < kEasy || code.difficulty > kXtra)
        return GameCodeRefusal::noSuchDifficulty(code.difficulty);
    code.seed = static_cast<std::uint32_t>(takeBits(digits, at, kSeedBits));
    code.fingerprint = takeBits(digits, at, kFingerprintBits);
    return code;
}

std::string gameCodeRefusalText(const GameCodeRefusal& refusal)
{
    switch (refusal.fault) {
    case GameCodeFault::ForeignCharacter:
        return withArguments(translated(TAMRI_TRANSLATABLE("GameCode", "A game code has no \"%1\" (character %2).")),
                             {refusal.character, std::to_string(refusal.position + 1)});
    case GameCodeFault::WrongLength:
        return withArguments(translated(TAMRI_TRANSLATABLE(
                                 "GameCode", "The game code has %1 letters and digits; a game code has %2.")),
                             {std::to_string(refusal.length), std::to_string(kGameCodeCharacters)});
    case GameCodeFault::WrongCheck:
        return translated(TAMRI_TRANSLATABLE(
            "GameCode", "The game code is mistyped: its last character does not match the others."));
    case GameCodeFault::UnknownVersion:
        return withArguments(translated(TAMRI_TRANSLATABLE(
                                 "GameCode", "The game code is of version %1, which this game cannot play.")),
                             {std::to_string(refusal.version)});
    case GameCodeFault::NoSuchDifficulty:
        return withArguments(translated(TAMRI_TRANSLATABLE(
                                 "GameCode", "The game code asks for difficulty %1; the game has 1 to 4.")),
                             {std::to_string(refusal.difficulty)});
    }
    return {};
}

} // namespace tamri
