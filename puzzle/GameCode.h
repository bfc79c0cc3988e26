#pragma once
#include "puzzle/Deal.h"
#include "puzzle/Difficulty.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace tamri {

// What a code promises is that the same picture at the same difficulty and seed scrambles the same
// for every player. The scramble's generator (puzzle/RandomGenerator.h), the way a scramble draws
// from it (puzzle/Scramble.cpp) and the bundled sample pictures are therefore part of a version:
// change any of them, or the layout below, and the version goes up, so that an old code is refused
// rather than quietly dealing another board.
inline constexpr int kGameCodeVersion = 1;

// A game as players pass it on: enough to deal the same board again from the same picture.
struct GameCode {
    int version = kGameCodeVersion;
    int difficulty = kEasy;
    std::uint32_t seed = 0;
    std::uint64_t fingerprint = 0; // the picture's, so that another picture is not taken for it

    friend bool operator==(const GameCode&, const GameCode&) = default;
};

// The code of a game dealt so at that difficulty.
inline GameCode gameCodeFor(int difficulty, const Deal& deal)
{
    return GameCode{kGameCodeVersion, difficulty, deal.seed, deal.fingerprint};
}

// A code is 22 characters of Crockford's base 32, which has no O, I, L or U, so that nothing in
// it reads as another: the version, then the difficulty, seed and fingerprint, then a check
// character. It is printed in three groups, "1ABCDEF-GHJKMNP-QRSTVWXY".
inline constexpr std::size_t kGameCodeCharacters = 22;
inline constexpr std::size_t kPrintedGameCodeLength = 24;

// The printed code. Version 0..31 and difficulty 0..15 fit its fields, so a later version's code
// can be written too; a value outside them gives an empty text rather than a code for another game.
std::string encodeGameCode(const GameCode& code);

enum class GameCodeFault {
    ForeignCharacter, // a character no code has
    WrongLength,      // too few or too many characters, dashes and spaces not counted
    WrongCheck,       // mistyped: the check character disagrees with the rest
    UnknownVersion,   // a code of another version of the game
    NoSuchDifficulty, // a difficulty outside 1..4
};

// Why a code was refused, with what the player needs to find the mistake.
struct GameCodeRefusal {
    GameCodeFault fault = GameCodeFault::WrongCheck;
    std::string character;  // ForeignCharacter: the character as typed, in UTF-8
    std::size_t position = 0; // ForeignCharacter: how many characters come before it as typed
    std::size_t length = 0;   // WrongLength: the code characters found
    int version = 0;          // UnknownVersion
    int difficulty = 0;       // NoSuchDifficulty

    static GameCodeRefusal foreignCharacter(std::string character, std::size_t position);
    static GameCodeRefusal wrongLength(std::size_t length);
    static GameCodeRefusal wrongCheck();
    static GameCodeRefusal unknownVersion(int version);
    static GameCodeRefusal noSuchDifficulty(int difficulty);

    friend bool operator==(const GameCodeRefusal&, const GameCodeRefusal&) = default;
};

// The code as a player typed or pasted it. Forgiving where no mistake can come of it: lower case,
// O read as 0 and I or L as 1, spaces and dashes anywhere.
std::variant<GameCode, GameCodeRefusal> decodeGameCode(std::string_view text);

// The refusal as one line, in the language of the core's texts.
std::string gameCodeRefusalText(const GameCodeRefusal& refusal);

} // namespace tamri
