/*
 * Shows the stored records as a sortable table, one row per picture, with lifetime totals and a
 * daily puzzle line below. The constructor fills the table from what the store holds in memory,
 * then asks it to re-read the file; when that future finishes, fill() builds everything again.
 * Clearing goes the same way, after a question. fill() also queues one thumbnail job per row,
 * which a zero-interval timer works off singly on the window's thread. The jobs point at table
 * items, so they must be dropped before the rows are.
 */
#include "app/RecordsWindow.h"

#include "app/RecordsStore.h"
#include "app/Thumbnails.h"
#include "platform/FileContent.h"
#include "platform/SystemClock.h"
#include "puzzle/CalendarDate.h"
#include "puzzle/DailyResults.h"
#include "puzzle/Difficulty.h"
#include "puzzle/DurationText.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tamri {
namespace {

constexpr int kThumbnailSide = 48;
constexpr int kPictureColumnWidth = 260;
constexpr int kWindowHeight = 460;
constexpr int kColumnPadding = 12;
// Keeps the sort key apart from the displayed text, so that a cell can read "1:35" or nothing and
// still compare by its number.
constexpr int kSortKeyRole = Qt::UserRole + 1;
// The key of a missing best where less is better (moves, time): it sorts after any real value.
// Scores use -1 instead, since there more is better.
constexpr qint64 kNone = std::numeric_limits<qint64>::max();

// Sorts by a key of its own, so that numbers sort as numbers and an empty cell sorts as the worst
// value of its column.
class RecordItem final : public QTableWidgetItem {
public:
    RecordItem(const QString& text, const QVariant& key)
        : QTableWidgetItem(text)
    {
        setData(kSortKeyRole, key);
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }

    // The type of this item's key decides the comparison, so all cells of a column must hold the
    // same kind: strings in the picture column, whole numbers in the others. The static type of
    // `other` has no key accessor, hence the role lookup on both sides.
    bool operator<(const QTableWidgetItem& other) const override
    {
        const QVariant mine = data(kSortKeyRole);
        const QVariant theirs = other.data(kSortKeyRole);
        if (mine.typeId() == QMetaType::QString)
            return QString::localeAwareCompare(mine.toString(), theirs.toString()) < 0;
        return mine.toLongLong() < theirs.toLongLong();
    }
};

QString durationOf(Seconds seconds)
{
    return QString::fromStdString(durationText(seconds));
}

QString labelOf(int difficulty)
{
    return QString::fromStdString(difficultyLabel(difficulty));
}

RecordItem* countItem(qint64 count)
{
    auto* item = new RecordItem(QString::number(count), count);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// A best: its text, or empty when the picture was never solved at that difficulty.
RecordItem* bestItem(const std::optional<std::int64_t>& value, qint64 keyWhenNone, const QString& text)
{
    auto* item = new RecordItem(value ? text : QString(), qint64{value.value_or(keyWhenNone)});
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// The tooltip of a difficulty's three cells. With 5 played, 3 solved, 1 helped and no solve
// without a peek it reads, after the label, "5 played, 3 solved, 1 helped, always with a peek or a
// hint's move". Without any solve it ends before the part on peeking.
QString difficultySummary(int difficulty, const DifficultyRecord& record)
{
    QString text = RecordsWindow::tr("%1: %2 played, %3 solved")
                       .arg(labelOf(difficulty))
                       .arg(record.played)
                       .arg(record.solved);
    if (record.helped > 0)
        text += RecordsWindow::tr(", %1 helped").arg(record.helped);
    if (record.solved == 0)
        return text;
    // A helped solve never counts as one without a peek, whether or not the player peeked.
    if (record.solvedWithoutPeek)
        text += RecordsWindow::tr(", once without a peek");
    else if (record.helped > 0)
        text += RecordsWindow::tr(", always with a peek or a hint's move");
    else
        text += RecordsWindow::tr(", always with a peek");
    return text;
}

QString totalsText(const Records& records)
{
    if (records.totals.games == 0)
        return RecordsWindow::tr("No games recorded yet.");
    QString text = RecordsWindow::tr("Games played: %1     Solved: %2     Time played: %3")
                       .arg(records.totals.games)
                       .arg(records.totals.solved)
                       .arg(durationOf(records.totals.secondsPlayed));
    // The line stays as it was for a player who never asks for a hint.
    if (records.totals.hints > 0 || records.totals.helped > 0)
        text += QStringLiteral("     ") + RecordsWindow::tr("Helped: %1     Hints used: %2")
                                               .arg(records.totals.helped)
                                               .arg(records.totals.hints);
    if (records.totals.otherPicture > 0)
        text += QStringLiteral("     ") +
                RecordsWindow::tr("Played from another picture's code: %1").arg(records.totals.otherPicture);
    return text;
}

// Empty until a day's puzzle is solved, so that the window stays as it was for those who never
// play one.
QString dailyText(const DailyResults& results, CalendarDate today)
{
    if (results.empty())
        return {};
    const DailyRuns runs = dailyRuns(results, today);
    return RecordsWindow::tr("Daily puzzles solved: %1     Days in a row now: %2     Most days in a row: %3")
        .arg(results.size())
        .arg(runs.current)
        .arg(runs.longest);
}

// The picture as it is now at `path`, small; a null image when the file is gone, unreadable or
// holds another picture than the one recorded.
QImage readThumbnail(const QString& path, const QString& hash)
{
    const FileContent content = readRegularFile(path, kLargestThumbnailFile);
    // The hash is taken from the same bytes that are then decoded, so the image shown is the one
    // checked, even if the file is replaced meanwhile.
    if (!content.bytes || hashBytes(*content.bytes) != hash)
        return {};
    return thumbnailOf(*content.bytes, kThumbnailSide);
}

// The order here must match the column constants and scoreColumn(), movesColumn() and
// timeColumn(), by which fill() places its cells. Four fixed columns come first, then three per
// difficulty: four difficulties make 4 + 3 * 4 = 16.
QStringList columnTitles()
{
    QStringList titles{RecordsWindow::tr("Picture"), RecordsWindow::tr("Games"), RecordsWindow::tr("Solved"),
                       RecordsWindow::tr("Helped")};
    for (int d = 1; d <= kRecordDifficulties; ++d) {
        const QString label = labelOf(d);
        titles << RecordsWindow::tr("%1\nscore").arg(label)
               << RecordsWindow::tr("%1\nmoves").arg(label)
               << RecordsWindow::tr("%1\ntime").arg(label);
    }
    return titles;
}

} // namespace

RecordsWindow::RecordsWindow(RecordsStore& store, QWidget* parent, Confirm confirm, Today today)
    : QDialog(parent)
    , m_store(store)
    , m_confirm(std::move(confirm))
    , m_today(today ? std::move(today) : Today(utcToday))
{
    setWindowTitle(RecordsWindow::tr("TAMRI Records"));

    const QStringList titles = columnTitles();
    m_table = new QTableWidget(0, static_cast<int>(titles.size()), this);
    m_table->setObjectName(QStringLiteral("records"));
    m_table->setAccessibleName(RecordsWindow::tr("Records per picture"));
    m_table->setHorizontalHeaderLabels(titles);
    m_table->verticalHeader()->hide();
    // Row height is fixed at 48 + 6 = 54 pixels, so rows do not jump when thumbnails arrive.
    m_table->verticalHeader()->setDefaultSectionSize(kThumbnailSide + 6);
    m_table->setIconSize(QSize(kThumbnailSide, kThumbnailSide));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setTextElideMode(Qt::ElideMiddle);
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->horizontalHeader()->setStretchLastSection(false);

    m_totals = new QLabel(this);
    m_totals->setObjectName(QStringLiteral("totals"));
    m_daily = new QLabel(this);
    m_daily->setObjectName(QStringLiteral("daily"));
    auto* legend = new QLabel(RecordsWindow::tr("A score in bold: solved at least once without a peek at that "
                                                "difficulty."),
                              this);
    // Disabled just to be drawn greyed, as a label takes no input anyway.
    legend->setEnabled(false);
    auto* helpedLegend = new QLabel(RecordsWindow::tr("Helped: solved with a move a hint made. Such a solve counts as "
                                                      "solved, but sets no best and no bold score."),
                                    this);
    helpedLegend->setObjectName(QStringLiteral("helpedLegend"));
    helpedLegend->setEnabled(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_clear = buttons->addButton(RecordsWindow::tr("Clear Records..."), QDialogButtonBox::ActionRole);
    m_clear->setObjectName(QStringLiteral("clear"));
    // Enter must never start clearing.
    m_clear->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The question box opens after the click has been handled.
    connect(m_clear, &QPushButton::clicked, this, &RecordsWindow::askToClear, Qt::QueuedConnection);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(m_totals);
    layout->addWidget(m_daily);
    layout->addWidget(legend);
    layout->addWidget(helpedLegend);
    layout->addWidget(buttons);

    // An interval of 0 fires once per turn of the event loop, so input and painting get their turn
    // between two thumbnails.
    m_thumbnailTimer.setInterval(0);
    connect(&m_thumbnailTimer, &QTimer::timeout, this, &RecordsWindow::loadNextThumbnail);

    // Connected before the first setFuture() below, so that the end of a read that is very quick
    // is not missed. m_upToDate is set after fill(), so whoever sees it true finds the new rows in
    // place.
    connect(&m_fileRead, &QFutureWatcher<void>::finished, this, [this] {
        fill();
        m_upToDate = true;
    });
    // Shows what is already in memory, then again once the refresh is done. Sorting comes after
    // this first fill, which sets the column widths that sizeHint() needs further down.
    fill();
    fillOnceDone(m_store.refresh());
    m_table->sortByColumn(kPictureColumn, Qt::AscendingOrder);

    // The close button has the focus, so that the table shows no cell cursor until it is tabbed to.
    buttons->button(QDialogButtonBox::Close)->setFocus();
    const QScreen* screen = this->screen();
    // At most nine tenths of the usable screen; the table scrolls when its columns need more.
    const QSize room = screen ? screen->availableGeometry().size() * 9 / 10 : sizeHint();
    resize(sizeHint().boundedTo(room));
}

// Wide enough for all columns plus a vertical scroll bar, so that no horizontal one is needed if
// the screen has room. It depends on the current column widths and so means little before fill()
// has run.
QSize RecordsWindow::sizeHint() const
{
    const QMargins margins = layout()->contentsMargins();
    const int width = m_table->horizontalHeader()->length() + 2 * m_table->frameWidth() +
                      m_table->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
    return QSize(width, kWindowHeight);
}

// Returns at once: open() does not block, and the answer comes through `finished`. The box deletes
// itself on closing, and `clear` with it, so `clear` runs at most once and only on Yes.
void RecordsWindow::askBeforeClearing(QWidget* parent, std::function<void()> clear)
{
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("TAMRI"),
                                RecordsWindow::tr("Clear all records?\n\nThe bests of every picture and the lifetime "
                                                  "totals are deleted for good."),
                                QMessageBox::Yes | QMessageBox::No, parent);
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, [clear = std::move(clear)](int answer) {
        if (answer == QMessageBox::Yes)
            clear();
    });
    box->open();
}

void RecordsWindow::fill()
{
    // The jobs hold raw pointers to items that setRowCount(0) deletes, so the timer and the queue
    // go first.
    m_thumbnailTimer.stop();
    m_thumbnailJobs.clear();
    // With sorting on, setItem() could move the row being filled as soon as its sort cell is set,
    // and the remaining cells would land in another row.
    m_table->setSortingEnabled(false);
    m_table->setRowCount(0);

    // Never waits for the store's first read: the window fills again once its own read is done.
    const Records records = m_store.loaded().isFinished() ? m_store.records() : Records{};
    m_table->setRowCount(static_cast<int>(records.pictures.size()));
    QPixmap blank(kThumbnailSide, kThumbnailSide);
    blank.fill(Qt::transparent);
    int row = 0;
    for (const auto& [hash, picture] : records.pictures) {
        const QString path = QString::fromStdString(picture.lastPath);
        const QFileInfo file(path);
        // For "/home/me/Pictures/Beach.bmp" the cell shows "Beach.bmp" above "/home/me/Pictures"
        // and sorts by "beach.bmp", so case and folder do not affect the order.
        auto* name = new RecordItem(file.fileName() + u'\n' + file.path(), file.fileName().toLower());
        // A transparent icon holds the thumbnail's place, so the text does not shift when the
        // picture arrives, and stays if none can be shown.
        name->setIcon(QIcon(blank));
        name->setToolTip(path);
        m_table->setItem(row, kPictureColumn, name);
        // The job keeps the item, not the row number, which changes whenever the player sorts.
        m_thumbnailJobs.push_back(ThumbnailJob{name, path, QString::fromStdString(hash)});

        qint64 played = 0;
        qint64 solved = 0;
        qint64 helped = 0;
        for (int d = 1; d <= kRecordDifficulties; ++d) {
            // Difficulties count from 1, the array from 0.
            const DifficultyRecord& record = picture.difficulties[static_cast<std::size_t>(d - 1)];
            played += record.played;
            solved += record.solved;
            helped += record.helped;
            // -1 puts a picture without a score below one that scored 0.
            auto* score = bestItem(record.bestScore, -1, QString::number(record.bestScore.value_or(0)));
            if (record.solvedWithoutPeek) {
                QFont bold = score->font();
                bold.setBold(true);
                score->setFont(bold);
            }
            auto* moves = bestItem(record.fewestMoves, kNone, QString::number(record.fewestMoves.value_or(0)));
            auto* time = bestItem(record.fastestSeconds, kNone, durationOf(record.fastestSeconds.value_or(0)));
            const QString summary = record.played > 0 ? difficultySummary(d, record) : QString();
            for (RecordItem* item : {score, moves, time})
                item->setToolTip(summary);
            m_table->setItem(row, scoreColumn(d), score);
            m_table->setItem(row, movesColumn(d), moves);
            m_table->setItem(row, timeColumn(d), time);
        }
        m_table->setItem(row, kGamesColumn, countItem(played));
        m_table->setItem(row, kSolvedColumn, countItem(solved));
        m_table->setItem(row, kHelpedColumn, countItem(helped));
        ++row;
    }
    shadeColumns();
    // Sized once: sizing to contents at every change would measure every row again each time
    // a thumbnail arrives.
    m_table->resizeColumnsToContents();
    for (int c = kGamesColumn; c < m_table->columnCount(); ++c)
        m_table->setColumnWidth(c, m_table->columnWidth(c) + kColumnPadding);
    // The picture column is left out of the sizing to contents, as one long folder path would push
    // the others out of view; the text is elided in the middle and the tooltip has the full path.
    m_table->setColumnWidth(kPictureColumn, kPictureColumnWidth);
    // Turning sorting on sorts at once by the header's current column and order, so the player's
    // choice survives a refill.
    m_table->setSortingEnabled(true);
    m_totals->setText(totalsText(records));
    m_daily->setText(dailyText(records.daily, m_today()));
    m_daily->setHidden(m_daily->text().isEmpty());
    // Compares the whole records, not the row count: games can be in the totals without a picture
    // row. Before the store's first read is done `records` is empty, so the button stays off.
    m_clear->setEnabled(records != Records{});
    if (!m_thumbnailJobs.empty())
        m_thumbnailTimer.start();
}

// The shade is stored in each item, so it must be set again after every fill and when the palette
// changes. With four difficulties, 2 and 4 are shaded.
void RecordsWindow::shadeColumns()
{
    // Every other difficulty on a shade, so that the three columns of each read as one.
    for (int row = 0; row < m_table->rowCount(); ++row)
        for (int d = 2; d <= kRecordDifficulties; d += 2)
            for (const int column : {scoreColumn(d), movesColumn(d), timeColumn(d)})
                if (QTableWidgetItem* item = m_table->item(row, column))
                    item->setBackground(palette().alternateBase());
}

void RecordsWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Another look: the shaded columns take its shade.
    if (event->type() == QEvent::PaletteChange)
        shadeColumns();
}

// Each timeout takes one job, reads and hashes that file, and sets its icon. With three pictures,
// thumbnailsLoaded() comes at the third timeout, whether or not the images could be read; with no
// pictures the timer is not started and the signal does not come.
void RecordsWindow::loadNextThumbnail()
{
    if (m_thumbnailJobs.empty()) {
        m_thumbnailTimer.stop();
        return;
    }
    // The topmost row first, whichever way the table is sorted now.
    const auto next = std::min_element(m_thumbnailJobs.begin(), m_thumbnailJobs.end(),
                                       [this](const ThumbnailJob& a, const ThumbnailJob& b) {
                                           return m_table->row(a.item) < m_table->row(b.item);
                                       });
    // Copied before erase(), which invalidates the iterator.
    const ThumbnailJob job = *next;
    m_thumbnailJobs.erase(next);
    const QImage image = readThumbnail(job.path, job.hash);
    if (!image.isNull())
        job.item->setIcon(QIcon(QPixmap::fromImage(image)));
    if (m_thumbnailJobs.empty()) {
        m_thumbnailTimer.stop();
        Q_EMIT thumbnailsLoaded();
    }
}

void RecordsWindow::askToClear()
{
    // The answer may come after this window has been deleted, so the callback checks a guarded
    // pointer instead of capturing `this`.
    const QPointer<RecordsWindow> self(this);
    m_confirm(this, [self] {
        if (self)
            self->fillOnceDone(self->m_store.clear().then([](bool) {}));
    });
}

// Watching a new future drops the earlier one. If the player clears while the refresh still runs,
// only the end of the clearing refills the table; the store's worker does its work in order, so
// the refresh is over by then too. The bool of clear() is discarded by its caller because the
// table is refilled either way.
void RecordsWindow::fillOnceDone(QFuture<void> fileRead)
{
    m_upToDate = false;
    m_fileRead.setFuture(fileRead);
}

// The window owns itself and is deleted on closing. `store` is held by reference and must outlive
// it; `closed` is called unchecked and so must not be empty.
void openRecordsWindow(RecordsStore& store, QWidget* parent, std::function<void()> closed)
{
    auto* window = new RecordsWindow(store, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &QDialog::finished, window, [closed = std::move(closed)] { closed(); });
    window->open();
}

} // namespace tamri
