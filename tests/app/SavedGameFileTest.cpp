// The saved game's file: every game in progress comes back from its bytes as it was, the last save
// asked for is the one on disk, and a file that is not a saved game is moved aside, told once.
#include "app/SavedGameJson.h"
#include "app/SavedGameStore.h"
#include "puzzle/Pause.h"
#include "tests/app/RecordsTestSupport.h"
#include "tests/support/GamesInProgress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPromise>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <functional>

namespace tamri {
namespace {

using test::hashOf;
using test::readBytes;

// Dereferences what saveGame returns without a check, so the state must be one that can be saved.
// The picture's path, hash and shape are filled in here. The hash is made from the path's text, so
// games with the same path share a hash, and the default path puts a space and a non-ASCII letter
// through each round trip.
SavedGame savedFrom(const GameState& state, const char* path = "/pictures/ä b.bmp")
{
    SavedGame game = *saveGame(state, test::kGameStart + 61);
    game.picturePath = path;
    game.pictureHash = hashOf(path);
    game.pictureShape = PictureShape::CropToFit;
    return game;
}

// The flags and the peek count are written straight into the state, not reached by play, so the
// file has values other than zero and false to carry.
SavedGame instructionsOverGame()
{
    GameState state = test::playAt(kHard, 10, 2);
    state.ui.flags.m_bHelpShown = true;
    state.ui.flags.m_nHelpPage = 1;
    state.position.facts.peeks = 2;
    return savedFrom(state);
}

// Hints taken, one of them a move, and moves taken back that could still be redone.
SavedGame hintsAndMovesTakenBack(int difficulty)
{
    // Hint moves must not exceed hints: the reader refuses a file where they do, and the
    // malformed-history test raises the 1 to 4 to show it.
    GameState state = test::playAt(difficulty, 20, 5);
    state.position.facts.hints = 3;
    state.position.facts.hintMoves = 1;
    // Two of the five moves are taken back, which leaves moves both done and undone. The
    // malformed-history test needs both lists filled, as it damages the first move of each.
    undoMove(state.position, state.history);
    undoMove(state.position, state.history);
    return savedFrom(state);
}

// A day's puzzle dealt from a code made for another picture: every field of the deal set, the
// seed and fingerprint past what a double or an int holds exactly.
SavedGame dealtAsNamed(GameState state)
{
    // The seed is 4275878552, above the largest int, 2147483647. The fingerprint needs 64 bits
    // where a double keeps 53, so a file that stored it as a JSON number would bring back a
    // different one.
    state.position.facts.deal = Deal{0xfedcba98u, 0xfedcba9876543210ULL, CalendarDate::of(2026, 12, 24), true, true};
    return savedFrom(state);
}

// A game paused when its controller went, with its clock stopped.
SavedGame pausedAt(int moves)
{
    GameState state = test::playAt(kEasy, 12, moves);
    // The pause comes 30 after the start while savedFrom saves at 61, so the saved time must be
    // 30; a clock that ran on through the pause would show here.
    pauseGame(state, test::kGameStart + 30);
    return savedFrom(state);
}

// A game resumed from a file that had no history: its own begins at the board as it was left,
// drawn by a row or a column last.
SavedGame historyBegunAfter(int moves)
{
    GameState state = test::playAt(kMedium, 21, moves);
    // A new history forgets the moves made so far and takes its first look from the last of them:
    // after 2 moves the columns come first, after 3 the rows. The first test asserts both, so a
    // change to the order of sampleMoves() can break it. The move that follows gives the new
    // history an entry of its own.
    state.history = startHistory(state.position);
    test::makeMove(state, test::sampleMoves()[0]);
    return savedFrom(state);
}

// The same bytes as the file was before it kept hints and the history.
QByteArray writtenBeforeHistory(const SavedGame& game)
{
    // Removing a key that is not there does nothing, so these names must match the ones the writer
    // uses. If one were renamed there, its value would stay in the bytes and the test for older
    // files would no longer see it as absent.
    QJsonObject root = QJsonDocument::fromJson(savedGameToJson(game)).object();
    for (const char* key : {"hints", "hintMoves", "history"})
        root.remove(QLatin1StringView(key));
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Uses EXPECT because gtest's ASSERT macros can only leave a function that returns void. After a
// failed read the caller goes on with an empty game, and the reason is already in the test's
// output.
SavedGame readBack(const QByteArray& bytes)
{
    QString reason;
    std::optional<SavedGame> back = savedGameFromJson(bytes, reason);
    EXPECT_TRUE(back) << reason.toStdString();
    return back.value_or(SavedGame{});
}

// The game put back at the next start, as the program does it.
GameState resumedFrom(const SavedGame& game)
{
    // The new game starts and the resume happens at times well after the save, as after a real
    // restart. The fixed random seed keeps each run the same.
    GameState state = newGameState(test::kGameStart + 5000);
    RandomGenerator random(99);
    resumeGame(state, game, random, test::kGameStart + 9000);
    return state;
}

// The future is finished before it is handed over, so a save given it has nothing to wait for.
QFuture<QString> readyHash(const std::string& hash)
{
    return QtFuture::makeReadyFuture(QString::fromStdString(hash));
}

// Compares whole games, so a field dropped from the file shows only if some game here holds a
// value other than the one the reader falls back on. A new saved field therefore needs a game in
// this list that sets it.
TEST(SavedGameJson, EveryGameInProgressComesBackAsItWas)
{
    const SavedGame games[] = {
        savedFrom(test::previewAt(kEasy, 1)),   savedFrom(test::previewAt(kXtra, 2)),
        savedFrom(test::playAt(kEasy, 3, 2)),   savedFrom(test::playAt(kMedium, 4, 3)),
        savedFrom(test::playAt(kHard, 5, 5)),   savedFrom(test::playAt(kXtra, 6, 0)),
        savedFrom(test::playAt(kXtra, 7, 4)),   instructionsOverGame(),
        hintsAndMovesTakenBack(kHard),          hintsAndMovesTakenBack(kXtra),
        historyBegunAfter(2),                   historyBegunAfter(3),
        dealtAsNamed(test::playAt(kHard, 8, 3)), dealtAsNamed(test::previewAt(kMedium, 9)),
        pausedAt(2),
    };
    // These checks go by place in the list: 14 is the paused game, 10 and 11 the two whose history
    // began late. A game added before them moves the numbers. They prove the builders made the
    // cases meant, before the round trip is tried.
    ASSERT_TRUE(games[14].position.facts.pausedAt);
    EXPECT_EQ(games[14].seconds, 30) << "the time played up to the pause";
    ASSERT_EQ(games[10].history.firstLook, BoardLook::ColumnsFirst);
    ASSERT_EQ(games[11].history.firstLook, BoardLook::RowsFirst);
    for (const SavedGame& game : games) {
        QString reason;
        const std::optional<SavedGame> back = savedGameFromJson(savedGameToJson(game), reason);
        ASSERT_TRUE(back) << reason.toStdString();
        EXPECT_EQ(*back, game) << savedGameToJson(game).toStdString();
    }
}

// Play, save to the file, start again from it: every move made before the restart can be taken
// back to the scramble, and made again, the board drawn exactly as each move left it.
TEST(SavedGameJson, AResumedGameUndoesPastTheRestartToTheScrambleAndRedoesBack)
{
    for (int difficulty = kEasy; difficulty <= kXtra; ++difficulty)
        for (std::uint32_t seed : {30u, 31u, 32u}) {
            SCOPED_TRACE(::testing::Message() << "difficulty " << difficulty << " seed " << seed);
            // The same difficulty and seed with no moves gives the scramble that the five-move
            // game below began from, which is where the undoing has to end.
            const BoardPosition scrambled = test::playAt(difficulty, seed, 0).position.board;
            const GameState played = test::playAt(difficulty, seed, 5);
            // The game goes through the file's bytes on its way, so the history being undone below
            // is the one read back and not the one in memory.
            GameState resumed = resumedFrom(readBack(savedGameToJson(savedFrom(played))));
            ASSERT_EQ(resumed.position.board, played.position.board);

            // Counts by the history of the game as played, not the resumed one, so a history cut
            // short in the file fails at the first move it lacks.
            for (std::size_t k = 0; k < played.history.done.size(); ++k)
                ASSERT_TRUE(undoMove(resumed.position, resumed.history)) << "undo " << k;
            // The shown map is compared by itself before the whole board, so a failure tells
            // whether the picture on the board is wrong or only the rest of its state.
            EXPECT_EQ(resumed.position.board.m_mapShown, scrambled.m_mapShown);
            EXPECT_EQ(resumed.position.board, scrambled);
            EXPECT_FALSE(undoMove(resumed.position, resumed.history)) << "nothing before the scramble";

            while (redoMove(resumed.position, resumed.history)) {
            }
            EXPECT_EQ(resumed.position.board, played.position.board);
            // Taking back and redoing each count as a move: 5 undone and 5 redone add 10, though
            // the board is the same as before. The undo refused at the scramble and the last,
            // refused redo add nothing.
            EXPECT_EQ(resumed.position.course.m_nMoves, played.position.course.m_nMoves + 10);
        }
}

TEST(SavedGameJson, AFileWrittenBeforeTheHistoryLoadsWithNoHintsAndUndoesBackToItsBoard)
{
    const struct {
        const char* name;
        GameState state;
    } games[] = {
        {"a preview", test::previewAt(kXtra, 40)},
        {"a fresh scramble", test::playAt(kEasy, 41, 0)},
        {"a column moved last", test::playAt(kMedium, 42, 2)},
        {"a row moved last", test::playAt(kHard, 43, 3)},
        {"XTRA after moves", test::playAt(kXtra, 44, 4)},
    };
    for (const auto& [name, state] : games) {
        SCOPED_TRACE(name);
        GameState hinted = state;
        // The game is given hints before it is saved, so the zeros expected below can only come
        // from the missing keys.
        hinted.position.facts.hints = 2;
        hinted.position.facts.hintMoves = 1;
        const SavedGame saved = savedFrom(hinted);
        const SavedGame old = readBack(writtenBeforeHistory(saved));
        EXPECT_EQ(old.position.facts.hints, 0);
        EXPECT_EQ(old.position.facts.hintMoves, 0);
        EXPECT_EQ(old.position.board, saved.position.board);
        EXPECT_TRUE(old.history.done.empty());
        EXPECT_TRUE(old.history.undone.empty());

        GameState resumed = resumedFrom(old);
        const BoardPosition left = resumed.position.board;
        // With no history in the file, undoing can go back only as far as the board that was
        // loaded. The moves made here are all taken back, and the loop must stop at that board,
        // not before it and not past it.
        for (const StripeMove& move : test::sampleMoves())
            test::makeMove(resumed, move);
        while (undoMove(resumed.position, resumed.history)) {
        }
        EXPECT_EQ(resumed.position.board, left);
    }
}

// One way to spoil a good file: the name goes into the failure message, and apply edits the parsed
// root in place.
struct Damage {
    const char* name;
    std::function<void(QJsonObject&)> apply;
};

// Begins with a file the reader would take and spoils one thing at a time, so each refusal can be
// laid to that one change. Here any reason that is not empty will do; the tests after this one
// check the wording.
TEST(SavedGameJson, RefusesAnotherVersionOrShapeOrABoardNoPlayMakes)
{
    const QJsonObject good = QJsonDocument::fromJson(savedGameToJson(savedFrom(test::playAt(kXtra, 8, 3)))).object();
    // Builds a change to one key of a nested object. toObject() returns a copy, so the changed
    // object has to be put back into the root, or the file would stay as it was.
    const auto set = [](const char* outer, const char* key, QJsonValue value) {
        return [=](QJsonObject& root) {
            QJsonObject inner = root[QLatin1StringView(outer)].toObject();
            inner[QLatin1StringView(key)] = value;
            root[QLatin1StringView(outer)] = inner;
        };
    };
    const Damage damages[] = {
        {"version 2", [](QJsonObject& r) { r[u"version"] = 2; }},
        {"no version", [](QJsonObject& r) { r.remove(u"version"); }},
        {"no board", [](QJsonObject& r) { r.remove(u"board"); }},
        {"moves as text", [](QJsonObject& r) { r[u"moves"] = QStringLiteral("5"); }},
        {"moves not whole", [](QJsonObject& r) { r[u"moves"] = 2.5; }},
        {"moves past any int", [](QJsonObject& r) { r[u"moves"] = 1e12; }},
        {"an unknown phase", [](QJsonObject& r) { r[u"phase"] = QStringLiteral("over"); }},
        {"an unknown shape", set("picture", "shape", QStringLiteral("stretch"))},
        {"a hash that is no SHA-256", set("picture", "sha256", QStringLiteral("abc"))},
        {"no picture path", set("picture", "path", QString())},
        {"a short shown map", set("board", "shown", QJsonArray{1, 2, 3})},
        {"a shift out of its stripe", set("board", "rowShift", QJsonArray{0, 0, 0, 0, 0, 0, 0, 0, 99, 0, 0, 0, 0, 0,
                                                                           0, 0, 0, 0, 0, 0})},
        {"an order with a stripe twice", set("scramble", "rowOrder", QJsonArray{0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
        {"instructions shown as a number", set("instructions", "shown", 1)},
        {"a solved board",
         [](QJsonObject& r) {
             // Puts each of the 400 numbers at its own place, 0 to 399, which is the finished
             // picture. A saved game is one still in progress, so the reader must refuse it even
             // though the list has the right length and no repeats.
             QJsonArray identity;
             for (int p = 0; p < 400; ++p)
                 identity.append(p);
             QJsonObject board = r[u"board"].toObject();
             board[u"shown"] = identity;
             r[u"board"] = board;
         }},
    };
    for (const Damage& damage : damages) {
        // Each change works on a fresh copy, so the damage of one case does not carry over into
        // the next.
        QJsonObject root = good;
        damage.apply(root);
        QString reason;
        EXPECT_FALSE(savedGameFromJson(QJsonDocument(root).toJson(), reason)) << damage.name;
        EXPECT_FALSE(reason.isEmpty()) << damage.name;
    }
    // Four ways to be no JSON object at all: nothing, text that is not JSON, a valid list, and an
    // object cut off before its closing brace.
    for (const char* bytes : {"", "garbage", "[1, 2]", "{\"version\": 1"}) {
        QString reason;
        EXPECT_FALSE(savedGameFromJson(QByteArray(bytes), reason)) << bytes;
        EXPECT_FALSE(reason.isEmpty()) << bytes;
    }
}

// Like Damage, with the exact words the reader must give as its reason.
struct SaidDamage {
    const char* name;
    std::function<void(QJsonObject&)> apply;
    const char* reason;
};

// The reason is compared in full, so rewording a message in the reader means changing it here too.
// The file comes from a game with hints and with moves both done and undone, so that there is
// something in each part to spoil.
TEST(SavedGameJson, RefusesAMalformedHistoryOrHintCountSayingWhy)
{
    const QJsonObject good = QJsonDocument::fromJson(savedGameToJson(hintsAndMovesTakenBack(kMedium))).object();
    // Each change is made to the history's object, or to the first move of one of its lists.
    const auto history = [](std::function<void(QJsonObject&)> change) {
        return [=](QJsonObject& root) {
            QJsonObject inner = root[u"history"].toObject();
            change(inner);
            root[u"history"] = inner;
        };
    };
    // Spoils one key of the first move in "done" or "undone"; the list must hold a move. An
    // undefined value stands for taking the key away, so one helper covers both wrong and missing
    // values.
    const auto firstMove = [&history](const char* list, const char* key, QJsonValue value) {
        return history([=](QJsonObject& inner) {
            QJsonArray moves = inner[QLatin1StringView(list)].toArray();
            QJsonObject move = moves[0].toObject();
            if (value.isUndefined())
                move.remove(QLatin1StringView(key));
            else
                move[QLatin1StringView(key)] = value;
            // Each level was taken out as a copy, so the move goes back into the list, the list
            // into the history, and history() puts that back into the root.
            moves[0] = move;
            inner[QLatin1StringView(list)] = moves;
        });
    };
    const auto set = [&history](const char* key, QJsonValue value) {
        return history([=](QJsonObject& inner) { inner[QLatin1StringView(key)] = value; });
    };
    // The direction cases show the order of the checks: 0.5 fails as not whole, 1e12 is whole but
    // fits no int, and 2 fits an int but is no move a stripe can make. Each has its own message,
    // so a check done out of turn would give the wrong one.
    const SaidDamage damages[] = {
        {"history as a list", [](QJsonObject& r) { r[u"history"] = QJsonArray{}; }, "\"history\" is not an object"},
        {"no list of moves done", history([](QJsonObject& h) { h.remove(u"done"); }), "\"done\" is not a list of moves"},
        {"moves undone as text", set("undone", QStringLiteral("row 6")), "\"undone\" is not a list of moves"},
        {"a number among the moves", set("done", QJsonArray{3}), "\"done\" is not a list of moves"},
        {"a diagonal stripe", firstMove("done", "stripe", QStringLiteral("diagonal")), "\"stripe\" is neither row nor column"},
        {"a move with no stripe", firstMove("undone", "stripe", QJsonValue::Undefined), "\"stripe\" is neither row nor column"},
        {"an index as text", firstMove("done", "index", QStringLiteral("6")), "\"index\" is not a whole number"},
        {"a direction not whole", firstMove("undone", "direction", 0.5), "\"direction\" is not a whole number"},
        {"a direction past any int", firstMove("done", "direction", 1e12), "\"direction\" is out of range"},
        {"two cells at once", firstMove("done", "direction", 2), "the history holds a move no stripe can make"},
        {"a stripe past those that turn", firstMove("undone", "index", 15), "the history holds a move no stripe can make"},
        {"no first look", history([](QJsonObject& h) { h.remove(u"firstLook"); }),
         "\"firstLook\" is neither scrambled, rowsFirst nor columnsFirst"},
        {"an unknown first look", set("firstLook", QStringLiteral("shuffled")),
         "\"firstLook\" is neither scrambled, rowsFirst nor columnsFirst"},
        {"hints as text", [](QJsonObject& r) { r[u"hints"] = QStringLiteral("3"); }, "\"hints\" is not a whole number"},
        {"hint moves not whole", [](QJsonObject& r) { r[u"hintMoves"] = 1.5; }, "\"hintMoves\" is not a whole number"},
        {"negative hints", [](QJsonObject& r) { r[u"hints"] = -1; }, "a count is negative"},
        {"more hint moves than hints", [](QJsonObject& r) { r[u"hintMoves"] = 4; },
         "more moves were made by hints than hints were given"},
        {"paused as a number", [](QJsonObject& r) { r[u"paused"] = 1; }, "\"paused\" is not true or false"},
    };
    for (const SaidDamage& damage : damages) {
        QJsonObject root = good;
        damage.apply(root);
        QString reason;
        EXPECT_FALSE(savedGameFromJson(QJsonDocument(root).toJson(), reason)) << damage.name;
        EXPECT_EQ(reason.toStdString(), damage.reason) << damage.name;
    }
}

// The deal a game code is copied from: a file without it loads with none, one with a malformed
// part is refused with what is wrong.
TEST(SavedGameJson, ReadsTheDealOrRefusesAMalformedOneSayingWhy)
{
    const QJsonObject good = QJsonDocument::fromJson(savedGameToJson(dealtAsNamed(test::playAt(kEasy, 5, 2)))).object();
    QJsonObject withoutDeal = good;
    withoutDeal.remove(u"deal");
    QString reason;
    const std::optional<SavedGame> old = savedGameFromJson(QJsonDocument(withoutDeal).toJson(), reason);
    ASSERT_TRUE(old) << reason.toStdString();
    // A missing deal is not an error: the game loads with a default one. The cases below show that
    // a deal that is there must be right in all the parts they spoil.
    EXPECT_EQ(old->position.facts.deal, Deal{});

    const auto set = [](const char* key, QJsonValue value) {
        return [=](QJsonObject& root) {
            QJsonObject deal = root[u"deal"].toObject();
            if (value.isUndefined())
                deal.remove(QLatin1StringView(key));
            else
                deal[QLatin1StringView(key)] = value;
            root[u"deal"] = deal;
        };
    };
    // The values sit just past what is allowed. 4294967296 is one more than the largest 32-bit
    // seed, "0123456789abcdeg" has the right 16 characters with only the last not hexadecimal, and
    // 2026-02-30 has the form of a date but names no day.
    const SaidDamage damages[] = {
        {"deal as a list", [](QJsonObject& r) { r[u"deal"] = QJsonArray{}; }, "\"deal\" is not an object"},
        {"a negative seed", set("seed", -1), "\"seed\" is out of range"},
        {"a seed past 32 bits", set("seed", 4294967296.0), "\"seed\" is out of range"},
        {"a seed as text", set("seed", QStringLiteral("7")), "\"seed\" is not a whole number"},
        {"a short fingerprint", set("fingerprint", QStringLiteral("abc")), "\"fingerprint\" is not 16 hexadecimal digits"},
        {"a fingerprint not hexadecimal", set("fingerprint", QStringLiteral("0123456789abcdeg")),
         "\"fingerprint\" is not 16 hexadecimal digits"},
        {"no fingerprint", set("fingerprint", QJsonValue::Undefined), "\"fingerprint\" is not 16 hexadecimal digits"},
        {"a day the calendar lacks", set("daily", QStringLiteral("2026-02-30")), "\"daily\" is not a date"},
        {"no named", set("named", QJsonValue::Undefined), "\"named\" is not true or false"},
        {"other picture as a number", set("otherPicture", 1), "\"otherPicture\" is not true or false"},
    };
    for (const SaidDamage& damage : damages) {
        QJsonObject root = good;
        damage.apply(root);
        EXPECT_FALSE(savedGameFromJson(QJsonDocument(root).toJson(), reason)) << damage.name;
        EXPECT_EQ(reason.toStdString(), damage.reason) << damage.name;
    }
}

// Each test gets a temporary folder of its own, deleted with the fixture. Stores are made inside
// the test bodies, so they are gone before the folder is.
class SavedGameStoreTest : public ::testing::Test {
protected:
    // In a folder that does not exist yet: the store makes it.
    QString gamePath() const { return m_dir.filePath(QStringLiteral("data/game.json")); }

    // What the next start finds in the file.
    static SavedGameStore::Loaded loadedFrom(const QString& path) { return SavedGameStore(path).loaded().result(); }

    QTemporaryDir m_dir;
};

TEST_F(SavedGameStoreTest, TheLastSaveAskedForIsOnDiskWithItsPicturesHash)
{
    const SavedGame first = savedFrom(test::playAt(kMedium, 11, 1));
    SavedGame last = savedFrom(test::playAt(kMedium, 11, 4));
    // The hash comes later than the save: the write waits for it on the worker.
    QPromise<QString> hash;
    // A promise must be started before it can take a result. It is finished only after the last
    // save has been asked for.
    hash.start();
    {
        SavedGameStore store(gamePath());
        for (int i = 0; i < 20; ++i)
            store.save(first, readyHash(first.pictureHash));
        // The hash is delivered by the next lines on this same thread, so save has to return
        // without waiting for it; a save that waited here would never come back.
        store.save(last, hash.future());
        hash.addResult(QString::fromStdString(hashOf("the picture")));
        hash.finish();
    }
    // The first store has been destroyed by now, with no flush asked for. Its destructor must have
    // seen the queued saves through, or this store would not find the last one.
    SavedGameStore store(gamePath());
    // The file is read before any work asked for after the store was made.
    store.save(first, readyHash(first.pictureHash));
    const SavedGameStore::Loaded loaded = store.loaded().result();
    ASSERT_TRUE(loaded.game) << loaded.problem.toStdString();
    // The saved game came with a hash made from its path. The file must hold the one the future
    // delivered instead.
    last.pictureHash = hashOf("the picture");
    EXPECT_EQ(*loaded.game, last);
    EXPECT_TRUE(loaded.problem.isEmpty());
}

TEST_F(SavedGameStoreTest, AnEndedGameLeavesNoFileAndASaveAtTheEndOvertakesWhatWasQueued)
{
    const SavedGame game = savedFrom(test::playAt(kEasy, 12, 2));
    SavedGameStore store(gamePath());
    store.save(game, readyHash(game.pictureHash));
    store.remove();
    // Saving and removing are queued, so the disk can be looked at only once the queue has been
    // worked off.
    store.flush();
    EXPECT_FALSE(QFileInfo::exists(gamePath()));
    EXPECT_FALSE(loadedFrom(gamePath()).game);

    const SavedGame atExit = savedFrom(test::playAt(kEasy, 12, 3));
    store.save(game, readyHash(game.pictureHash));
    // No flush follows: saveNow must have written the file by the time it returns, and the save
    // queued just before must not replace it afterwards.
    store.saveNow(atExit, readyHash(atExit.pictureHash));
    EXPECT_EQ(loadedFrom(gamePath()).game, atExit);
}

TEST_F(SavedGameStoreTest, ASaveThatCannotBeWrittenIsToldOnceUntilOneIsAndTheLastGoodSaveStays)
{
    // Atomic because the store's worker reads it while the test changes it. It is declared before
    // the store, so it outlives the worker that uses it.
    std::atomic<bool> diskFull = true;
    const auto replace = [&diskFull](const QString& path, const QByteArray& bytes, QString& error) {
        if (!diskFull)
            return replaceWhole(path, bytes, error);
        error = QStringLiteral("No space left on device");
        return false;
    };
    SavedGameStore store(gamePath(), FileWrites{.replace = replace});
    // Flushes after each save, so that its success or failure is settled before the test asks for
    // the problem.
    const auto saved = [&store](int moves) {
        const SavedGame game = savedFrom(test::playAt(kHard, 15, moves));
        store.save(game, readyHash(game.pictureHash));
        store.flush();
        return game;
    };

    // Save 1 fails and is told, 2 fails in silence, 3 succeeds and clears the problem, 4 fails and
    // is told again. The file must then still hold the game of save 3.
    saved(1);
    const QString problem = store.takeProblem();
    EXPECT_TRUE(problem.contains(QStringLiteral("could not be saved to ") + gamePath())) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QStringLiteral("No space left on device"))) << problem.toStdString();
    saved(2);
    EXPECT_EQ(store.takeProblem(), QString()) << "said once";
    EXPECT_FALSE(QFileInfo::exists(gamePath()));

    diskFull = false;
    const SavedGame good = saved(3);
    EXPECT_EQ(store.takeProblem(), QString());
    diskFull = true;
    saved(4);
    EXPECT_FALSE(store.takeProblem().isEmpty()) << "cleared up by the good save, so said again";
    EXPECT_EQ(loadedFrom(gamePath()).game, good);
}

// Something put at the saved game's path before a store is made for it; make gets the full path.
struct BrokenFile {
    const char* name;
    std::function<void(const QString& path)> make;
};

TEST_F(SavedGameStoreTest, WhatIsNoSavedGameIsMovedAsideAndToldOnce)
{
    const auto write = [](const QByteArray& bytes) {
        // The bytes are captured by value, since the parameter is gone by the time the returned
        // function runs. The ASSERT inside ends only that function, not the test.
        return [bytes](const QString& path) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
    };
    QByteArray otherVersion = savedGameToJson(savedFrom(test::playAt(kEasy, 13, 1)));
    // Works only while the writer puts no space after the colon. If the text were not found, the
    // file would stay a good game and the check that none is loaded would fail.
    otherVersion.replace("\"version\":1", "\"version\":7");
    // The last two are no regular files. Opening a FIFO to read normally blocks until something
    // opens it to write, so a store that did just that would hang the test at result() below.
    const BrokenFile broken[] = {
        {"garbage", write("\x89PNG not a game")},
        {"another version", write(otherVersion)},
        {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }},
        {"a FIFO", [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
    };
    for (const BrokenFile& file : broken) {
        SCOPED_TRACE(file.name);
        // A new folder for each case, so a .broken file left by the one before cannot satisfy the
        // checks.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("game.json"));
        file.make(path);
        SavedGameStore store(path);
        const SavedGameStore::Loaded first = store.loaded().result();
        EXPECT_FALSE(first.game);
        EXPECT_TRUE(first.problem.contains(path + QStringLiteral(".broken"))) << first.problem.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path)) << "moved, not left to be read again";
        EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral(".broken")));
        // A second store plays the next start. The path is now empty, which is the ordinary state
        // with no game in progress, so there is nothing to report.
        const SavedGameStore::Loaded second = loadedFrom(path);
        EXPECT_FALSE(second.game);
        EXPECT_TRUE(second.problem.isEmpty()) << "told once";

        // The next game is saved in its place.
        const SavedGame game = savedFrom(test::playAt(kEasy, 14, 1));
        // Saves through the store that met the broken file, which must still be usable after
        // moving it aside.
        store.save(game, readyHash(game.pictureHash));
        store.flush();
        EXPECT_EQ(loadedFrom(path).game, game);
    }
}

} // namespace
} // namespace tamri
