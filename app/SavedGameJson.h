#pragma once
#include "puzzle/SavedGame.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tamri {

// The saved game's file: game.json beside the records, UTF-8 JSON:
//
//   { "version": 1,
//     "picture":  { "path": "/home/me/Pictures/beach.bmp", "sha256": "<64 lowercase hex>",
//                   "shape": "showWhole" | "cropToFit" | "onlyFitting" },
//     "phase": "preview" | "play",
//     "difficulty": 4,                                   (1 EASY .. 4 XTRA, the game's own)
//     "scramble": { "leastMoves": 14, "rowShifted": 3, "colShifted": 2,
//                   "rowOrder": [13 stripes], "colOrder": [13 stripes] },  (as applied; 0s in a preview)
//     "board":    { "rowShift": [20], "colShift": [20],
//                   "shown": [400: position a*20+b shows cell a'*20+b'],
//                   "painted": [400: likewise, what the screen showed] },
//     "moves": 5, "seconds": 63, "peeks": 1, "hints": 2, "hintMoves": 1,
//     "instructions": { "shown": false, "page": 0 },
//     "history":  { "done": [{ "stripe": "row" | "column", "index": 6, "direction": 1 | -1 }, ...],
//                   "undone": [likewise, the last taken back at the end],
//                   "firstLook": "scrambled" | "rowsFirst" | "columnsFirst" } }
//
// Files written before the game kept hints and its history lack those three keys and are still
// version 1: they load with no hints, and a history that begins at the board as it was left.
// A document of another version or shape, or one that no play could have made, is refused with
// the reason in `reason`.
QByteArray savedGameToJson(const SavedGame& game);
std::optional<SavedGame> savedGameFromJson(const QByteArray& json, QString& reason);

} // namespace tamri
