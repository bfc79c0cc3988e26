#include "app/RecordsJson.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdint>
#include <utility>
#include <variant>

namespace tamri {
namespace {

// The texts of this file, translated under one context.
struct RecordsJsonWords {
    Q_DECLARE_TR_FUNCTIONS(Records)
};

// Another version is refused, and the file moved aside. What was added since ("helped", "hints",
// "otherPicture", the "daily" results) needs none: it is absent while 0 or empty, and a copy of the
// game from before it reads the file still, passing over the keys it does not know.
constexpr int kRecordsFormatVersion = 1;
// JSON numbers are doubles: every count up to here is kept exactly.
constexpr double kLargestCount = 9007199254740992.0; // 2^53

bool validDifficulty(int difficulty)
{
    return difficulty >= 1 && difficulty <= kRecordDifficulties;
}

// Reading is strict: a records file that does not have exactly the expected shape is damaged,
// and writing over a part of it would lose the rest.
class RecordsReader {
public:
    std::optional<std::int64_t> count(const QJsonObject& object, const char* key)
    {
        const QJsonValue value = object.value(QLatin1StringView(key));
        const double number = value.toDouble(-1.0);
        if (!value.isDouble() || !(number >= 0.0 && number <= kLargestCount) || std::floor(number) != number)
            return fail(RecordsJsonWords::tr("\"%1\" is not a count").arg(QLatin1StringView(key)));
        return static_cast<std::int64_t>(number);
    }

    // A count that older files do not hold, nor newer ones while it is 0: absent, it is 0.
    std::optional<std::int64_t> addedCount(const QJsonObject& object, const char* key)
    {
        if (!object.contains(QLatin1StringView(key)))
            return 0;
        return count(object, key);
    }

    // A best that is there only once the picture was solved.
    std::optional<std::int64_t> optionalCount(const QJsonObject& object, const char* key, bool& ok)
    {
        if (!object.contains(QLatin1StringView(key)))
            return std::nullopt;
        const std::optional<std::int64_t> value = count(object, key);
        ok = ok && value.has_value();
        return value;
    }

    std::optional<QJsonObject> object(const QJsonValue& value, const QString& what)
    {
        if (!value.isObject())
            return fail(RecordsJsonWords::tr("%1 is not an object").arg(what));
        return value.toObject();
    }

    std::nullopt_t fail(const QString& why)
    {
        if (m_reason.isEmpty())
            m_reason = why;
        return std::nullopt;
    }

    const QString& reason() const { return m_reason; }

private:
    QString m_reason;
};

std::optional<DifficultyRecord> readDifficulty(RecordsReader& reader, const QJsonObject& json)
{
    DifficultyRecord record;
    const std::optional<std::int64_t> played = reader.count(json, "played");
    const std::optional<std::int64_t> solved = reader.count(json, "solved");
    if (!played || !solved)
        return std::nullopt;
    if (*solved > *played)
        return reader.fail(RecordsJsonWords::tr("more games solved than played"));
    record.played = *played;
    record.solved = *solved;
    const std::optional<std::int64_t> helped = reader.addedCount(json, "helped");
    if (!helped)
        return std::nullopt;
    if (*helped > *solved)
        return reader.fail(RecordsJsonWords::tr("more games helped than solved"));
    record.helped = *helped;
    bool ok = true;
    record.bestScore = reader.optionalCount(json, "bestScore", ok);
    record.fewestMoves = reader.optionalCount(json, "fewestMoves", ok);
    record.fastestSeconds = reader.optionalCount(json, "fastestSeconds", ok);
    const QJsonValue noPeek = json.value(QLatin1StringView("solvedWithoutPeek"));
    if (!noPeek.isUndefined() && !noPeek.isBool())
        return reader.fail(RecordsJsonWords::tr("\"solvedWithoutPeek\" is not true or false"));
    record.solvedWithoutPeek = noPeek.toBool(false);
    if (!ok)
        return std::nullopt;
    return record;
}

std::optional<PictureRecord> readPicture(RecordsReader& reader, const QJsonObject& json)
{
    PictureRecord picture;
    const QJsonValue path = json.value(QLatin1StringView("path"));
    if (!path.isString())
        return reader.fail(RecordsJsonWords::tr("a picture has no path"));
    picture.lastPath = path.toString().toStdString();
    const std::optional<QJsonObject> difficulties =
        reader.object(json.value(QLatin1StringView("difficulties")), QStringLiteral("\"difficulties\""));
    if (!difficulties)
        return std::nullopt;
    for (auto it = difficulties->begin(); it != difficulties->end(); ++it) {
        bool isNumber = false;
        const int difficulty = it.key().toInt(&isNumber);
        if (!isNumber || !validDifficulty(difficulty) || it.key() != QString::number(difficulty))
            return reader.fail(RecordsJsonWords::tr("\"%1\" is not a difficulty").arg(it.key()));
        const std::optional<QJsonObject> entry = reader.object(it.value(), RecordsJsonWords::tr("a difficulty"));
        const std::optional<DifficultyRecord> record = entry ? readDifficulty(reader, *entry) : std::nullopt;
        if (!record)
            return std::nullopt;
        picture.difficulties[static_cast<std::size_t>(difficulty - 1)] = *record;
    }
    return picture;
}

std::optional<DailyResult> readDailyResult(RecordsReader& reader, const QJsonObject& json)
{
    const std::optional<std::int64_t> difficulty = reader.count(json, "difficulty");
    if (!difficulty)
        return std::nullopt;
    if (*difficulty < 1 || *difficulty > kRecordDifficulties)
        return reader.fail(RecordsJsonWords::tr("\"%1\" is not a difficulty").arg(*difficulty));
    const std::optional<std::int64_t> moves = reader.count(json, "moves");
    const std::optional<std::int64_t> leastMoves = reader.count(json, "leastMoves");
    const std::optional<std::int64_t> seconds = reader.count(json, "seconds");
    const std::optional<std::int64_t> peeks = reader.count(json, "peeks");
    const std::optional<std::int64_t> hints = reader.count(json, "hints");
    if (!moves || !leastMoves || !seconds || !peeks || !hints)
        return std::nullopt;
    const QJsonValue helped = json.value(QLatin1StringView("helped"));
    if (!helped.isBool())
        return reader.fail(RecordsJsonWords::tr("\"helped\" of a day is not true or false"));
    return DailyResult{static_cast<int>(*difficulty), *moves, *leastMoves, *seconds, *peeks, *hints, helped.toBool()};
}

// A key of its own, absent until a day's puzzle is solved, so that older copies pass over it.
std::optional<DailyResults> readDaily(RecordsReader& reader, const QJsonObject& root)
{
    const QJsonValue value = root.value(QLatin1StringView("daily"));
    if (value.isUndefined())
        return DailyResults{};
    const std::optional<QJsonObject> days = reader.object(value, QStringLiteral("\"daily\""));
    if (!days)
        return std::nullopt;
    DailyResults results;
    for (auto it = days->begin(); it != days->end(); ++it) {
        const auto date = parseDate(it.key().toStdString());
        if (!std::holds_alternative<CalendarDate>(date))
            return reader.fail(RecordsJsonWords::tr("\"%1\" is not a date").arg(it.key().left(80)));
        const std::optional<QJsonObject> entry = reader.object(it.value(), RecordsJsonWords::tr("a day's result"));
        const std::optional<DailyResult> result = entry ? readDailyResult(reader, *entry) : std::nullopt;
        if (!result)
            return std::nullopt;
        results.emplace(std::get<CalendarDate>(date), *result);
    }
    return results;
}

QJsonObject dailyToJson(const DailyResults& results)
{
    QJsonObject days;
    for (const auto& [date, result] : results)
        days.insert(QString::fromStdString(formatDate(date)),
                    QJsonObject{{"difficulty", result.difficulty},
                                {"moves", double(result.moves)},
                                {"leastMoves", double(result.leastMoves)},
                                {"seconds", double(result.seconds)},
                                {"peeks", double(result.peeks)},
                                {"hints", double(result.hints)},
                                {"helped", result.helped}});
    return days;
}

QJsonObject difficultyToJson(const DifficultyRecord& record)
{
    QJsonObject json{{"played", double(record.played)}, {"solved", double(record.solved)}};
    if (record.bestScore)
        json.insert("bestScore", double(*record.bestScore));
    if (record.fewestMoves)
        json.insert("fewestMoves", double(*record.fewestMoves));
    if (record.fastestSeconds)
        json.insert("fastestSeconds", double(*record.fastestSeconds));
    json.insert("solvedWithoutPeek", record.solvedWithoutPeek);
    if (record.helped > 0)
        json.insert("helped", double(record.helped));
    return json;
}

} // namespace

QByteArray recordsToJson(const Records& records)
{
    QJsonObject pictures;
    for (const auto& [hash, picture] : records.pictures) {
        QJsonObject difficulties;
        for (int d = 1; d <= kRecordDifficulties; ++d) {
            const DifficultyRecord& record = picture.difficulties[static_cast<std::size_t>(d - 1)];
            if (record.played > 0)
                difficulties.insert(QString::number(d), difficultyToJson(record));
        }
        pictures.insert(QString::fromStdString(hash),
                        QJsonObject{{"path", QString::fromStdString(picture.lastPath)}, {"difficulties", difficulties}});
    }
    QJsonObject totals{{"games", double(records.totals.games)},
                       {"solved", double(records.totals.solved)},
                       {"seconds", double(records.totals.secondsPlayed)}};
    if (records.totals.helped > 0)
        totals.insert("helped", double(records.totals.helped));
    if (records.totals.hints > 0)
        totals.insert("hints", double(records.totals.hints));
    if (records.totals.otherPicture > 0)
        totals.insert("otherPicture", double(records.totals.otherPicture));
    QJsonObject root{{"version", kRecordsFormatVersion}, {"totals", totals}, {"pictures", pictures}};
    if (!records.daily.empty())
        root.insert("daily", dailyToJson(records.daily));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<Records> recordsFromJson(const QByteArray& json, QString& reason)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        reason = RecordsJsonWords::tr("not JSON: %1").arg(error.errorString());
        return std::nullopt;
    }
    RecordsReader reader;
    const auto refused = [&] {
        reason = reader.reason();
        return std::nullopt;
    };
    if (!document.isObject()) {
        reader.fail(RecordsJsonWords::tr("the file is not a JSON object"));
        return refused();
    }
    const QJsonObject root = document.object();
    const QJsonValue version = root.value(QLatin1StringView("version"));
    if (version.toDouble(-1.0) != kRecordsFormatVersion) {
        reader.fail(version.isDouble()
                        ? RecordsJsonWords::tr("format version %1, not %2").arg(version.toDouble()).arg(kRecordsFormatVersion)
                        : RecordsJsonWords::tr("no format version"));
        return refused();
    }

    Records records;
    const std::optional<QJsonObject> totals = reader.object(root.value(QLatin1StringView("totals")), QStringLiteral("\"totals\""));
    if (!totals)
        return refused();
    const std::optional<std::int64_t> games = reader.count(*totals, "games");
    const std::optional<std::int64_t> solved = reader.count(*totals, "solved");
    const std::optional<std::int64_t> seconds = reader.count(*totals, "seconds");
    const std::optional<std::int64_t> helped = reader.addedCount(*totals, "helped");
    const std::optional<std::int64_t> hints = reader.addedCount(*totals, "hints");
    const std::optional<std::int64_t> otherPicture = reader.addedCount(*totals, "otherPicture");
    if (!games || !solved || !seconds || !helped || !hints || !otherPicture)
        return refused();
    if (*solved > *games) {
        reader.fail(RecordsJsonWords::tr("more games solved than played"));
        return refused();
    }
    if (*helped > *solved) {
        reader.fail(RecordsJsonWords::tr("more games helped than solved"));
        return refused();
    }
    if (*otherPicture > *games) {
        reader.fail(RecordsJsonWords::tr("more games from another picture's code than played"));
        return refused();
    }
    records.totals = LifetimeTotals{*games, *solved, *seconds, *helped, *hints, *otherPicture};

    const std::optional<QJsonObject> pictures =
        reader.object(root.value(QLatin1StringView("pictures")), QStringLiteral("\"pictures\""));
    if (!pictures)
        return refused();
    for (auto it = pictures->begin(); it != pictures->end(); ++it) {
        if (!isPictureHash(it.key().toStdString())) {
            reader.fail(RecordsJsonWords::tr("\"%1\" is not a picture's hash").arg(it.key().left(80)));
            return refused();
        }
        const std::optional<QJsonObject> entry = reader.object(it.value(), RecordsJsonWords::tr("a picture"));
        const std::optional<PictureRecord> picture = entry ? readPicture(reader, *entry) : std::nullopt;
        if (!picture)
            return refused();
        records.pictures.emplace(it.key().toStdString(), *picture);
    }
    std::optional<DailyResults> daily = readDaily(reader, root);
    if (!daily)
        return refused();
    records.daily = std::move(*daily);
    return records;
}

} // namespace tamri
