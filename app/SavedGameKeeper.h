#pragma once
#include "puzzle/GameSaver.h"

#include <QFuture>
#include <QString>

#include <memory>
#include <optional>

namespace tamri {

class RecordsStore;
class SavedGameStore;
struct OpenedPicture;

// Hands the view's game in progress to the saved game's file, with the picture it was opened
// with. A game in play that a new picture's game replaces, or that is dropped with its picture,
// counts in the records as played and not solved, as a game given up does.
class SavedGameKeeper final : public GameSaver {
public:
    // Without `records` nothing is counted.
    SavedGameKeeper(SavedGameStore& store, RecordsStore* records);

    // The picture of the games to come: its path, the shape it was opened with, and its content's
    // hash, perhaps still under way.
    void setPicture(std::shared_ptr<const OpenedPicture> picture);
    // A game read back from the file that the next new game replaces, unless it is resumed first.
    void keepUntilReplaced(const SavedGame& game);
    // A game read back that cannot be resumed: counted and removed.
    void drop(const SavedGame& game);

    void save(const SavedGame& game) override;
    void discard() override;
    // At the program's end: `game` (none once it has closed) on disk before this returns.
    void saveAtExit(const std::optional<SavedGame>& game);

private:
    struct Kept {
        SavedGame game;
        QFuture<QString> hash;
    };
    SavedGame withPicture(SavedGame game) const;
    QFuture<QString> pictureHash() const;
    void countAsPlayed(const Kept& kept);
    // The file's write problems, on standard error as the settings' are told.
    void tellProblems();

    SavedGameStore& m_store;
    RecordsStore* m_records;
    std::shared_ptr<const OpenedPicture> m_picture;
    std::optional<Kept> m_last; // the last game handed to the file, or read back from it
};

} // namespace tamri
