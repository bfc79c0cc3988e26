#pragma once
#include <QDialog>
#include <QFutureWatcher>
#include <QTimer>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace tamri {

// Declared only: moc cannot read the standard headers CalendarDate.h brings in.
class CalendarDate;
class RecordsStore;

// The records window: a sortable table with one row per picture (thumbnail, file name as last
// seen, games, solves and helped solves, and the best score, fewest moves and fastest time per
// difficulty), the lifetime totals under it, the daily puzzles solved and their runs of days once
// there is one, and Clear Records. It re-reads the records file when it opens, so games of other
// copies of the game show; problems with the file wait in store.takeProblem().
class RecordsWindow final : public QDialog {
    Q_OBJECT
public:
    // Asked before the records are cleared; calls `clear` if the player agrees.
    using Confirm = std::function<void(QWidget* parent, std::function<void()> clear)>;
    // The day the runs of daily puzzles are counted to; by default the system clock's (utcToday).
    using Today = std::function<CalendarDate()>;

    explicit RecordsWindow(RecordsStore& store, QWidget* parent = nullptr, Confirm confirm = askBeforeClearing,
                           Today today = {});

    // Wide enough for every column.
    QSize sizeHint() const override;

    // The question box "Clear all records?", No by default, window-modal.
    static void askBeforeClearing(QWidget* parent, std::function<void()> clear);


    // Column numbers: the picture, its games, solves and helped solves over all difficulties, then
    // three per difficulty.
    static constexpr int kPictureColumn = 0;
    static constexpr int kGamesColumn = 1;
    static constexpr int kSolvedColumn = 2;
    static constexpr int kHelpedColumn = 3;
    static int scoreColumn(int difficulty) { return kHelpedColumn + 1 + (difficulty - 1) * 3; }
    static int movesColumn(int difficulty) { return scoreColumn(difficulty) + 1; }
    static int timeColumn(int difficulty) { return scoreColumn(difficulty) + 2; }

    // Thumbnails are read after the window shows, one per turn of the event loop, so that many
    // rows do not hold up opening it.
    bool thumbnailsPending() const { return !m_thumbnailJobs.empty(); }

    // The window opens on what this copy knows and fills again once the file has been read (or
    // cleared) on the store's worker.
    bool upToDate() const { return m_upToDate; }

Q_SIGNALS:
    void thumbnailsLoaded();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct ThumbnailJob {
        QTableWidgetItem* item;
        QString path;
        QString hash;
    };

    void fill();
    void shadeColumns();
    void fillOnceDone(QFuture<void> fileRead);
    void askToClear();
    void loadNextThumbnail();

    RecordsStore& m_store;
    Confirm m_confirm;
    Today m_today;
    QTableWidget* m_table = nullptr;
    QLabel* m_totals = nullptr;
    QLabel* m_daily = nullptr;
    QPushButton* m_clear = nullptr;
    std::vector<ThumbnailJob> m_thumbnailJobs;
    QTimer m_thumbnailTimer;
    QFutureWatcher<void> m_fileRead;
    bool m_upToDate = false;
};

// Opens the records window over `parent`, window-modal; `closed` follows when the player closes it.
void openRecordsWindow(RecordsStore& store, QWidget* parent, std::function<void()> closed);

} // namespace tamri
