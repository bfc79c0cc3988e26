#include "puzzle/GameCode.h"

#include <gtest/gtest.h>

#include <random>

namespace tamri {
namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

GameCode decoded(std::string_view text)
{
    const auto result = decodeGameCode(text);
    if (const auto* refusal = std::get_if<GameCodeRefusal>(&result)) {
        ADD_FAILURE() << "refused " << text << ": " << gameCodeRefusalText(*refusal);
        return {};
    }
    return std::get<GameCode>(result);
}

GameCodeRefusal refusal(std::string_view text)
{
    const auto result = decodeGameCode(text);
    if (!std::holds_alternative<GameCodeRefusal>(result)) {
        ADD_FAILURE() << "accepted " << text;
        return {};
    }
    return std::get<GameCodeRefusal>(result);
}

std::vector<GameCode> seededCodes(int count)
{
    std::mt19937_64 random(20261224);
    std::vector<GameCode> codes;
    for (int i = 0; i < count; ++i)
        codes.push_back(GameCode{kGameCodeVersion, static_cast<int>(random() % 4) + 1,
                                 static_cast<std::uint32_t>(random()), random()});
    return codes;
}

std::string withoutDashes(std::string printed)
{
    std::erase(printed, '-');
    return printed;
}

// Worked out apart from the game, so that a change of the layout, the alphabet or the check fails
// here: every code handed out before would deal another game.
TEST(GameCode, FixedCodes)
{
    const struct {
        GameCode code;
        const char* printed;
    } cases[] = {
        {{1, kHard, 0xDEADBEEFu, 0x0123456789ABCDEFu}, "17QNDQV-QG28T5C-Y4TQKFFC"},
        {{1, kEasy, 0, 0}, "1200000-0000000-00000000"},
        {{1, kXtra, 0xFFFFFFFFu, 0xFFFFFFFFFFFFFFFFu}, "19ZZZZZ-ZZZZZZZ-ZZZZZZZ1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeGameCode(c.code), c.printed);
        EXPECT_EQ(decoded(c.printed), c.code) << c.printed;
    }
}

TEST(GameCode, EveryCodeComesBackAsPrinted)
{
    for (const GameCode& code : seededCodes(2000)) {
        const std::string printed = encodeGameCode(code);
        ASSERT_EQ(printed.size(), kPrintedGameCodeLength) << printed;
        EXPECT_EQ(printed[7], '-');
        EXPECT_EQ(printed[15], '-');
        EXPECT_EQ(withoutDashes(printed).find_first_not_of(kAlphabet), std::string::npos) << printed;
        EXPECT_EQ(decoded(printed), code) << printed;
    }
}

// The check's promise, tried in full on many codes: any one character typed as any other, the
// check character included, is refused as mistyped rather than read as another game.
TEST(GameCode, EverySingleCharacterChangeIsCaught)
{
    for (const GameCode& code : seededCodes(300)) {
        const std::string sound = withoutDashes(encodeGameCode(code));
        for (std::size_t at = 0; at < sound.size(); ++at) {
            for (const char other : kAlphabet) {
                if (other == sound[at])
                    continue;
                std::string typed = sound;
                typed[at] = other;
                ASSERT_EQ(refusal(typed).fault, GameCodeFault::WrongCheck) << sound << " as " << typed;
            }
        }
    }
}

TEST(GameCode, EverySwapOfTwoDifferentCharactersIsCaught)
{
    for (const GameCode& code : seededCodes(300)) {
        const std::string sound = withoutDashes(encodeGameCode(code));
        for (std::size_t i = 0; i < sound.size(); ++i) {
            for (std::size_t j = i + 1; j < sound.size(); ++j) {
                if (sound[i] == sound[j])
                    continue;
                std::string typed = sound;
                std::swap(typed[i], typed[j]);
                ASSERT_EQ(refusal(typed).fault, GameCodeFault::WrongCheck) << sound << " as " << typed;
            }
        }
    }
}

TEST(GameCode, ReadsWhatPlayersTypeForTheSameCharacters)
{
    const GameCode code{1, kEasy, 0, 0};
    ASSERT_EQ(encodeGameCode(code), "1200000-0000000-00000000");
    for (const std::string_view typed : {
             "1200000000000000000000",
             "12ooooo-OOOOOOO-oooOOOoo",
             "i200000-0000000-00000000",
             "l200000-0000000-00000000",
             "L200000-0000000-00000000",
             "1200 0000 0000 0000 0000 00",
             "  1200000-0000000-00000000\n",
             "1-2-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0",
         }) {
        EXPECT_EQ(decoded(typed), code) << typed;
    }
    EXPECT_EQ(decoded("17qndqv-qg28t5c-y4tqkffc"), (GameCode{1, kHard, 0xDEADBEEFu, 0x0123456789ABCDEFu}));
}

TEST(GameCode, RefusalsSayWhatIsWrong)
{
    const struct {
        std::string_view typed;
        GameCodeRefusal refusal;
    } cases[] = {
        {"", GameCodeRefusal::wrongLength(0)},
        {" - ", GameCodeRefusal::wrongLength(0)},
        {"17QNDQV-QG28T5C-Y4TQKFF", GameCodeRefusal::wrongLength(21)},
        {"17QNDQV-QG28T5C-Y4TQKFFCC", GameCodeRefusal::wrongLength(23)},
        // Version 1 with a sound check, one character short: the length, not the version, is wrong.
        {"1ABCDEFGHJKMNPQRSTVWM", GameCodeRefusal::wrongLength(21)},
        // U is left out of the alphabet, as no letter can be read for it safely.
        {"17QNDQV-QG28T5C-Y4TQKFFU", GameCodeRefusal::foreignCharacter("U", 23)},
        {"17QNDQV_QG28T5C-Y4TQKFFC", GameCodeRefusal::foreignCharacter("_", 7)},
        // A foreign character is named whole, and counts as one, whatever its length in bytes.
        {"\xC3\xA9\xE2\x82\xAC" "7QNDQV", GameCodeRefusal::foreignCharacter("\xC3\xA9", 0)},
        {"17\xE2\x82\xAC\xC3\xA9", GameCodeRefusal::foreignCharacter("\xE2\x82\xAC", 2)},
        // A malformed sequence counts byte by byte.
        {"1\xC3(", GameCodeRefusal::foreignCharacter("\xC3", 1)},
        {"17QNDQV-QG28T5C-Y4TQKFFD", GameCodeRefusal::wrongCheck()},
        {"2200000-2G00000-0000005B", GameCodeRefusal::unknownVersion(2)},
        // A newer game's code of another length, its own check sound.
        {"3ABCDEFGHJKMNPQRSTP", GameCodeRefusal::unknownVersion(3)},
        {"1000000-2G00000-0000005Y", GameCodeRefusal::noSuchDifficulty(0)},
        {"1A00000-2G00000-00000059", GameCodeRefusal::noSuchDifficulty(5)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refusal(c.typed), c.refusal) << c.typed << ": " << gameCodeRefusalText(refusal(c.typed));
}

TEST(GameCode, WritesWhatItsFieldsHoldAndNothingElse)
{
    // Codes this version refuses can still be written, so a later version's can be tried.
    const struct {
        GameCode code;
        GameCodeRefusal refusal;
    } refused[] = {
        {{0, kEasy, 5, 5}, GameCodeRefusal::unknownVersion(0)},
        {{31, kEasy, 5, 5}, GameCodeRefusal::unknownVersion(31)},
        {{1, 0, 5, 5}, GameCodeRefusal::noSuchDifficulty(0)},
        {{1, 15, 5, 5}, GameCodeRefusal::noSuchDifficulty(15)},
    };
    for (const auto& c : refused) {
        const std::string printed = encodeGameCode(c.code);
        EXPECT_EQ(printed.size(), kPrintedGameCodeLength) << printed;
        EXPECT_EQ(refusal(printed), c.refusal) << printed;
    }
    for (const GameCode& unwritable : {GameCode{-1, kEasy, 5, 5}, GameCode{32, kEasy, 5, 5}, GameCode{1, -1, 5, 5},
                                       GameCode{1, 16, 5, 5}}) {
        EXPECT_EQ(encodeGameCode(unwritable), "") << unwritable.version << " " << unwritable.difficulty;
    }
}

TEST(GameCode, RefusalTextsCarryTheirDetail)
{
    const struct {
        GameCodeRefusal refusal;
        const char* text;
    } cases[] = {
        {GameCodeRefusal::foreignCharacter("U", 23), "A game code has no \"U\" (character 24)."},
        {GameCodeRefusal::wrongLength(21), "The game code has 21 letters and digits; a game code has 22."},
        {GameCodeRefusal::wrongCheck(), "The game code is mistyped: its last character does not match the others."},
        {GameCodeRefusal::unknownVersion(2), "The game code is of version 2, which this game cannot play."},
        {GameCodeRefusal::noSuchDifficulty(5), "The game code asks for difficulty 5; the game has 1 to 4."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gameCodeRefusalText(c.refusal), c.text);
}

} // namespace
} // namespace tamri
