#include "app/SavedGameJson.h"

#include "puzzle/CalendarDate.h"
#include "puzzle/Records.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <variant>

namespace tamri {
namespace {

// The texts of this file, translated under one context.
struct SavedGameJsonWords {
    Q_DECLARE_TR_FUNCTIONS(SavedGameJson)
};

constexpr int kSavedGameFormatVersion = 1;
constexpr int kOrderLength = 13;

constexpr std::array<std::pair<PictureShape, const char*>, 3> kShapeJsonNames{{
    {PictureShape::ShowWhole, "showWhole"},
    {PictureShape::CropToFit, "cropToFit"},
    {PictureShape::OnlyFitting, "onlyFitting"},
}};

constexpr std::array<std::pair<StripeKind, const char*>, 2> kStripeJsonNames{{
    {StripeKind::Row, "row"},
    {StripeKind::Column, "column"},
}};

constexpr std::array<std::pair<BoardLook, const char*>, 3> kLookJsonNames{{
    {BoardLook::Scrambled, "scrambled"},
    {BoardLook::RowsFirst, "rowsFirst"},
    {BoardLook::ColumnsFirst, "columnsFirst"},
}};

// A value's name in one of the tables above, and the value a name stands for: none for a name the
// table lacks, or for what is no name at all.
template <typename Value, std::size_t N>
QLatin1StringView jsonName(const std::array<std::pair<Value, const char*>, N>& names, Value value)
{
    for (const auto& [known, name] : names)
        if (known == value)
            return QLatin1StringView(name);
    return {};
}

template <typename Value, std::size_t N>
std::optional<Value> fromJsonName(const std::array<std::pair<Value, const char*>, N>& names, const QJsonValue& name)
{
    for (const auto& [known, text] : names)
        if (name.isString() && name.toString() == QLatin1StringView(text))
            return known;
    return std::nullopt;
}

QJsonArray numbers(const StripeTable& table, int count)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(table[static_cast<std::size_t>(i)]);
    return array;
}

QJsonArray cells(const CellMap& map)
{
    QJsonArray array;
    for (const auto& row : map)
        for (const CellRef cell : row)
            array.append(cell.a * kGridSize + cell.b);
    return array;
}

QJsonArray moves(const std::vector<StripeMove>& list)
{
    QJsonArray array;
    for (const StripeMove& move : list)
        array.append(QJsonObject{{"stripe", jsonName(kStripeJsonNames, move.stripe.kind)},
                                 {"index", move.stripe.index},
                                 {"direction", move.direction}});
    return array;
}

// Reading is strict: any field missing or of another kind makes the file damaged.
class SavedGameReader {
public:
    // qint64 rather than std::int64_t: lupdate takes "std::int64_t name(" for a scope and would
    // file the first text below under a context the program never asks for.
    qint64 integer(const QJsonValue& value, const QString& what)
    {
        const double number = value.toDouble(std::nan(""));
        if (!value.isDouble() || std::floor(number) != number || std::abs(number) > 1e15)
            fail(SavedGameJsonWords::tr("%1 is not a whole number").arg(what));
        return m_reason.isEmpty() ? static_cast<qint64>(number) : 0;
    }

    int smallInteger(const QJsonValue& value, const QString& what)
    {
        const qint64 number = integer(value, what);
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            fail(SavedGameJsonWords::tr("%1 is out of range").arg(what));
            return 0;
        }
        return static_cast<int>(number);
    }

    QJsonObject object(const QJsonValue& value, const QString& what)
    {
        if (!value.isObject())
            fail(SavedGameJsonWords::tr("%1 is not an object").arg(what));
        return value.toObject();
    }

    QJsonArray array(const QJsonValue& value, qsizetype length, const QString& what)
    {
        if (!value.isArray() || value.toArray().size() != length)
            fail(SavedGameJsonWords::tr("%1 is not a list of %2 numbers").arg(what).arg(length));
        return value.toArray();
    }

    void table(const QJsonValue& value, int count, StripeTable& into, const QString& what)
    {
        const QJsonArray list = array(value, count, what);
        for (int i = 0; i < count && m_reason.isEmpty(); ++i)
            into[static_cast<std::size_t>(i)] = smallInteger(list[i], what);
    }

    void cells(const QJsonValue& value, CellMap& into, const QString& what)
    {
        constexpr int kCells = kGridSize * kGridSize;
        const QJsonArray list = array(value, kCells, what);
        for (int p = 0; p < kCells && m_reason.isEmpty(); ++p) {
            const int cell = smallInteger(list[p], what);
            // Out of the grid stays out of it, for the game's check to refuse.
            into[static_cast<std::size_t>(p / kGridSize)][static_cast<std::size_t>(p % kGridSize)] =
                cell >= 0 && cell < kCells ? CellRef{cell / kGridSize, cell % kGridSize} : CellRef{-1, -1};
        }
    }

    // A list of any length, each entry a move; where it turns is the game's check to judge.
    std::vector<StripeMove> moves(const QJsonValue& value, const QString& what)
    {
        std::vector<StripeMove> list;
        const QJsonArray entries = value.toArray();
        const auto isObject = [](const QJsonValue& entry) { return entry.isObject(); };
        if (!value.isArray() || !std::all_of(entries.begin(), entries.end(), isObject))
            fail(SavedGameJsonWords::tr("%1 is not a list of moves").arg(what));
        for (qsizetype i = 0; i < entries.size() && m_reason.isEmpty(); ++i) {
            const QJsonObject move = entries[i].toObject();
            const std::optional<StripeKind> kind = fromJsonName(kStripeJsonNames, move.value(u"stripe"));
            if (!kind)
                fail(SavedGameJsonWords::tr("\"stripe\" is neither row nor column"));
            const int index = smallInteger(move.value(u"index"), QStringLiteral("\"index\""));
            const int direction = smallInteger(move.value(u"direction"), QStringLiteral("\"direction\""));
            list.push_back(StripeMove{{kind.value_or(StripeKind::Row), index}, direction});
        }
        return list;
    }

    void fail(const QString& why)
    {
        if (m_reason.isEmpty())
            m_reason = why;
    }

    const QString& reason() const { return m_reason; }

private:
    QString m_reason;
};

// The picture the game was played with, and the shape it was opened with.
void readPicture(SavedGameReader& read, const QJsonObject& root, SavedGame& game)
{
    const QJsonObject picture = read.object(root.value(u"picture"), QStringLiteral("\"picture\""));
    game.picturePath = picture.value(u"path").toString().toStdString();
    game.pictureHash = picture.value(u"sha256").toString().toStdString();
    if (game.picturePath.empty())
        read.fail(SavedGameJsonWords::tr("the picture has no path"));
    if (!isPictureHash(game.pictureHash))
        read.fail(SavedGameJsonWords::tr("the picture's hash is not a SHA-256"));
    const std::optional<PictureShape> shape = fromJsonName(kShapeJsonNames, picture.value(u"shape"));
    if (!shape)
        read.fail(SavedGameJsonWords::tr("the picture's shape is not one of the game's"));
    game.pictureShape = shape.value_or(PictureShape::ShowWhole);
}

// What a game code needs of the deal, which a file written before codes lacks: its game then gets
// the code of seed 0, a code no other game claims to match.
void readHowDealt(SavedGameReader& read, const QJsonObject& root, Deal& deal)
{
    if (!root.contains(u"deal"))
        return;
    const QJsonObject object = read.object(root.value(u"deal"), QStringLiteral("\"deal\""));
    const qint64 seed = read.integer(object.value(u"seed"), QStringLiteral("\"seed\""));
    if (seed < 0 || seed > 0xffffffffLL)
        read.fail(SavedGameJsonWords::tr("%1 is out of range").arg(QStringLiteral("\"seed\"")));
    deal.seed = static_cast<std::uint32_t>(seed);
    bool hex = false;
    const QString fingerprint = object.value(u"fingerprint").toString();
    deal.fingerprint = fingerprint.size() == 16 ? fingerprint.toULongLong(&hex, 16) : 0;
    if (!hex)
        read.fail(SavedGameJsonWords::tr("\"fingerprint\" is not 16 hexadecimal digits"));
    if (object.contains(u"daily")) {
        const auto date = parseDate(object.value(u"daily").toString().toStdString());
        if (!std::holds_alternative<CalendarDate>(date))
            read.fail(SavedGameJsonWords::tr("\"daily\" is not a date"));
        else
            deal.daily = std::get<CalendarDate>(date);
    }
    for (const auto& [key, flag] : {std::pair{u"named", &deal.named}, std::pair{u"otherPicture", &deal.otherPicture}}) {
        if (!object.value(key).isBool())
            read.fail(SavedGameJsonWords::tr("\"%1\" is not true or false").arg(QStringView(key).toString()));
        *flag = object.value(key).toBool();
    }
}

// How the game was dealt: its phase, its difficulty and the scramble as applied.
void readDeal(SavedGameReader& read, const QJsonObject& root, SavedGame& game)
{
    const QString phase = root.value(u"phase").toString();
    if (phase != u"preview" && phase != u"play")
        read.fail(SavedGameJsonWords::tr("\"phase\" is neither preview nor play"));
    Position& position = game.position;
    position.course.m_bPreviewTimer = phase == u"preview";
    position.course.m_bGameOn = !position.course.m_bPreviewTimer;
    position.facts.difficulty = read.smallInteger(root.value(u"difficulty"), QStringLiteral("\"difficulty\""));

    const QJsonObject scramble = read.object(root.value(u"scramble"), QStringLiteral("\"scramble\""));
    ScrambleState& dealt = position.scramble;
    dealt.m_nLeastMoves = read.smallInteger(scramble.value(u"leastMoves"), QStringLiteral("\"leastMoves\""));
    dealt.m_nRowShifted = read.smallInteger(scramble.value(u"rowShifted"), QStringLiteral("\"rowShifted\""));
    dealt.m_nColShifted = read.smallInteger(scramble.value(u"colShifted"), QStringLiteral("\"colShifted\""));
    read.table(scramble.value(u"rowOrder"), kOrderLength, dealt.m_anRowOrder, QStringLiteral("\"rowOrder\""));
    read.table(scramble.value(u"colOrder"), kOrderLength, dealt.m_anColOrder, QStringLiteral("\"colOrder\""));
    readHowDealt(read, root, position.facts.deal);
}

// The board as it stands, and as the screen showed it.
void readBoard(SavedGameReader& read, const QJsonObject& root, SavedGame& game)
{
    const QJsonObject board = read.object(root.value(u"board"), QStringLiteral("\"board\""));
    BoardPosition& position = game.position.board;
    read.table(board.value(u"rowShift"), kGridSize, position.m_anRowShift, QStringLiteral("\"rowShift\""));
    read.table(board.value(u"colShift"), kGridSize, position.m_anColShift, QStringLiteral("\"colShift\""));
    read.cells(board.value(u"shown"), position.m_mapShown, QStringLiteral("\"shown\""));
    read.cells(board.value(u"painted"), game.painted, QStringLiteral("\"painted\""));
}

// What the player did so far, and the instructions over the game.
void readProgress(SavedGameReader& read, const QJsonObject& root, SavedGame& game)
{
    game.position.course.m_nMoves = read.smallInteger(root.value(u"moves"), QStringLiteral("\"moves\""));
    game.seconds = read.integer(root.value(u"seconds"), QStringLiteral("\"seconds\""));
    game.position.facts.peeks = read.smallInteger(root.value(u"peeks"), QStringLiteral("\"peeks\""));
    const QJsonObject instructions = read.object(root.value(u"instructions"), QStringLiteral("\"instructions\""));
    if (!instructions.value(u"shown").isBool())
        read.fail(SavedGameJsonWords::tr("\"shown\" is not true or false"));
    game.instructionsShown = instructions.value(u"shown").toBool();
    game.helpPage = read.smallInteger(instructions.value(u"page"), QStringLiteral("\"page\""));
    // Written only for a paused game; its time is that of its own run, so only the fact is kept.
    if (root.contains(u"paused")) {
        if (!root.value(u"paused").isBool())
            read.fail(SavedGameJsonWords::tr("\"%1\" is not true or false").arg(QStringLiteral("paused")));
        if (root.value(u"paused").toBool())
            game.position.facts.pausedAt = 0;
    }
}

// The hints and the moves made and taken back, for undo across the restart. A file written before
// the game kept them has none: no hints, and a history that the caller starts at its board. True
// when the file has the history.
bool readHistory(SavedGameReader& read, const QJsonObject& root, SavedGame& game)
{
    GameFacts& facts = game.position.facts;
    if (root.contains(u"hints"))
        facts.hints = read.smallInteger(root.value(u"hints"), QStringLiteral("\"hints\""));
    if (root.contains(u"hintMoves"))
        facts.hintMoves = read.smallInteger(root.value(u"hintMoves"), QStringLiteral("\"hintMoves\""));
    if (!root.contains(u"history"))
        return false;
    const QJsonObject history = read.object(root.value(u"history"), QStringLiteral("\"history\""));
    game.history.done = read.moves(history.value(u"done"), QStringLiteral("\"done\""));
    game.history.undone = read.moves(history.value(u"undone"), QStringLiteral("\"undone\""));
    const std::optional<BoardLook> look = fromJsonName(kLookJsonNames, history.value(u"firstLook"));
    if (!look)
        read.fail(SavedGameJsonWords::tr("\"firstLook\" is neither scrambled, rowsFirst nor columnsFirst"));
    game.history.firstLook = look.value_or(BoardLook::Scrambled);
    return true;
}

QJsonObject dealJson(const Deal& deal)
{
    QJsonObject object{{"seed", static_cast<qint64>(deal.seed)},
                       {"fingerprint", QStringLiteral("%1").arg(deal.fingerprint, 16, 16, QLatin1Char('0'))},
                       {"named", deal.named},
                       {"otherPicture", deal.otherPicture}};
    if (deal.daily)
        object[u"daily"] = QString::fromStdString(formatDate(*deal.daily));
    return object;
}

} // namespace

QByteArray savedGameToJson(const SavedGame& game)
{
    QJsonObject picture;
    picture[u"path"] = QString::fromStdString(game.picturePath);
    picture[u"sha256"] = QString::fromStdString(game.pictureHash);
    picture[u"shape"] = jsonName(kShapeJsonNames, game.pictureShape);

    const Position& position = game.position;
    QJsonObject scramble;
    scramble[u"leastMoves"] = position.scramble.m_nLeastMoves;
    scramble[u"rowShifted"] = position.scramble.m_nRowShifted;
    scramble[u"colShifted"] = position.scramble.m_nColShifted;
    scramble[u"rowOrder"] = numbers(position.scramble.m_anRowOrder, kOrderLength);
    scramble[u"colOrder"] = numbers(position.scramble.m_anColOrder, kOrderLength);

    QJsonObject board;
    board[u"rowShift"] = numbers(position.board.m_anRowShift, kGridSize);
    board[u"colShift"] = numbers(position.board.m_anColShift, kGridSize);
    board[u"shown"] = cells(position.board.m_mapShown);
    board[u"painted"] = cells(game.painted);

    QJsonObject root;
    root[u"version"] = kSavedGameFormatVersion;
    root[u"picture"] = picture;
    root[u"phase"] = game.inPreview() ? QStringLiteral("preview") : QStringLiteral("play");
    root[u"difficulty"] = position.facts.difficulty;
    root[u"scramble"] = scramble;
    root[u"deal"] = dealJson(position.facts.deal);
    root[u"board"] = board;
    root[u"moves"] = position.course.m_nMoves;
    root[u"seconds"] = static_cast<qint64>(game.seconds);
    root[u"peeks"] = position.facts.peeks;
    root[u"hints"] = position.facts.hints;
    root[u"hintMoves"] = position.facts.hintMoves;
    root[u"history"] = QJsonObject{{"done", moves(game.history.done)},
                                   {"undone", moves(game.history.undone)},
                                   {"firstLook", jsonName(kLookJsonNames, game.history.firstLook)}};
    QJsonObject instructions;
    instructions[u"shown"] = game.instructionsShown;
    instructions[u"page"] = game.helpPage;
    root[u"instructions"] = instructions;
    if (position.facts.pausedAt)
        root[u"paused"] = true;
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<SavedGame> savedGameFromJson(const QByteArray& json, QString& reason)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        reason = error.error != QJsonParseError::NoError ? error.errorString() : SavedGameJsonWords::tr("it is not an object");
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    SavedGameReader read;
    if (read.integer(root.value(u"version"), QStringLiteral("\"version\"")) != kSavedGameFormatVersion || !read.reason().isEmpty()) {
        reason = SavedGameJsonWords::tr("it is not of version %1").arg(kSavedGameFormatVersion);
        return std::nullopt;
    }

    // Each part in turn: the first fault found is the reason given.
    SavedGame game;
    readPicture(read, root, game);
    readDeal(read, root, game);
    readBoard(read, root, game);
    readProgress(read, root, game);
    const bool hasHistory = readHistory(read, root, game);
    if (read.reason().isEmpty())
        if (const std::string problem = checkSavedGame(game); !problem.empty())
            read.fail(QString::fromStdString(problem));
    if (!read.reason().isEmpty()) {
        reason = read.reason();
        return std::nullopt;
    }
    // Only a checked board can be drawn again to find its look; a preview has no board yet.
    if (!hasHistory && !game.inPreview())
        game.history = startHistory(game.position);
    return game;
}

} // namespace tamri
