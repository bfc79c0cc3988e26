#include "app/RecordsStore.h"
#include "app/RecordsWindow.h"
#include "platform/FileContent.h"
#include "puzzle/CalendarDate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLockFile>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace tamri {
namespace {

class RecordsWindowTest : public ::testing::Test {
protected:
    void SetUp() override { m_store.emplace(m_dir.filePath(QStringLiteral("records.json"))); }

    // A small picture of its own colours, so that every file has other bytes.
    QString picture(const char* name, QColor sky, QColor sun) const
    {
        QImage image(160, 120, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 0, 120);
        gradient.setColorAt(0, sky);
        gradient.setColorAt(1, sky.darker(250));
        painter.fillRect(image.rect(), gradient);
        painter.setBrush(sun);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(110, 45), 24, 24);
        painter.end();
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    void play(const QString& path, int difficulty, int score, int moves, qint64 seconds, int peeks = 0,
              bool solved = true)
    {
        record(path, FinishedGame{difficulty, solved, score, moves, seconds, peeks});
    }

    void record(const QString& path, const FinishedGame& game)
    {
        const std::optional<QString> hash = hashFileContent(path);
        ASSERT_TRUE(hash);
        m_store->addGame({game, hash->toStdString(), path.toStdString()}).waitForFinished();
    }

    static QTableWidget* table(const RecordsWindow& window)
    {
        return window.findChild<QTableWidget*>(QStringLiteral("records"));
    }

    static int rowOf(const QTableWidget* table, const QString& fileName)
    {
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, RecordsWindow::kPictureColumn)->text().startsWith(fileName + u'\n'))
                return row;
        return -1;
    }

    static QStringList column(const QTableWidget* table, int column)
    {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row)
            texts << table->item(row, column)->text();
        return texts;
    }

    // The file as read (or cleared) on the store's worker, in the table.
    static void waitUntilUpToDate(const RecordsWindow& window)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.upToDate(); }, 60000));
    }

    static void waitForThumbnails(const RecordsWindow& window)
    {
        for (int turn = 0; turn < 1000 && window.thumbnailsPending(); ++turn)
            QCoreApplication::processEvents();
        ASSERT_FALSE(window.thumbnailsPending());
    }

    static int opaquePixels(const QIcon& icon)
    {
        const QImage image = icon.pixmap(48, 48).toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        return count;
    }

    QTemporaryDir m_dir;
    std::optional<RecordsStore> m_store;
};

TEST_F(RecordsWindowTest, ShowsOneRowPerPictureWithItsBestsAndTheTotals)
{
    const QString beach = picture("beach.png", QColor(90, 160, 230), QColor(255, 210, 60));
    const QString garden = picture("garden.png", QColor(60, 140, 70), QColor(230, 80, 120));
    const QString harbour = picture("harbour.png", QColor(40, 60, 120), QColor(250, 250, 220));
    play(beach, 1, 100, 7, 95);
    play(beach, 2, 0, 4, 30, 0, false);
    play(garden, 3, 348, 23, 4000, 2);
    play(garden, 1, 76, 12, 140, 1);
    play(harbour, 4, 500, 11, 59);
    play(harbour, 4, 385, 14, 71);

    RecordsWindow window(*m_store);
    QTableWidget* records = table(window);
    ASSERT_NE(records, nullptr);
    ASSERT_EQ(records->rowCount(), 3);

    const int b = rowOf(records, QStringLiteral("beach.png"));
    ASSERT_GE(b, 0);
    EXPECT_EQ(records->item(b, RecordsWindow::kPictureColumn)->toolTip(), beach);
    EXPECT_EQ(records->item(b, RecordsWindow::kGamesColumn)->text(), "2");
    EXPECT_EQ(records->item(b, RecordsWindow::kSolvedColumn)->text(), "1");
    EXPECT_EQ(records->item(b, RecordsWindow::kHelpedColumn)->text(), "0");
    EXPECT_EQ(records->item(b, RecordsWindow::scoreColumn(1))->text(), "100");
    EXPECT_EQ(records->item(b, RecordsWindow::movesColumn(1))->text(), "7");
    EXPECT_EQ(records->item(b, RecordsWindow::timeColumn(1))->text(), "1:35");
    EXPECT_TRUE(records->item(b, RecordsWindow::scoreColumn(1))->font().bold()) << "solved without a peek";
    EXPECT_EQ(records->item(b, RecordsWindow::scoreColumn(2))->text(), "") << "a quit sets no best";
    EXPECT_FALSE(records->item(b, RecordsWindow::scoreColumn(2))->toolTip().isEmpty()) << "but it was played";

    const int g = rowOf(records, QStringLiteral("garden.png"));
    ASSERT_GE(g, 0);
    EXPECT_EQ(records->item(g, RecordsWindow::scoreColumn(3))->text(), "348");
    EXPECT_EQ(records->item(g, RecordsWindow::timeColumn(3))->text(), "1:06:40");
    EXPECT_FALSE(records->item(g, RecordsWindow::scoreColumn(3))->font().bold());

    const int h = rowOf(records, QStringLiteral("harbour.png"));
    ASSERT_GE(h, 0);
    EXPECT_EQ(records->item(h, RecordsWindow::scoreColumn(4))->text(), "500");
    EXPECT_EQ(records->item(h, RecordsWindow::movesColumn(4))->text(), "11");
    EXPECT_EQ(records->item(h, RecordsWindow::timeColumn(4))->text(), "0:59");

    const QLabel* totals = window.findChild<QLabel*>(QStringLiteral("totals"));
    ASSERT_NE(totals, nullptr);
    EXPECT_EQ(totals->text().toStdString(), "Games played: 6     Solved: 5     Time played: 1:13:15");

    const QString screenshot = qEnvironmentVariable("TAMRI_RECORDS_SCREENSHOT");
    if (!screenshot.isEmpty()) {
        window.resize(window.sizeHint());
        window.show();
        waitForThumbnails(window);
        EXPECT_TRUE(window.grab().save(screenshot));
    }
}

// A hint that made a move helped: the solve shows as solved and helped, and never as a best, not
// even one better than every other; the bold score and the tooltips tell only what is true of it.
TEST_F(RecordsWindowTest, HelpedSolvesCountApartAndNeverShowAsABest)
{
    const QString path = picture("lighthouse.png", QColor(120, 170, 220), QColor(250, 240, 200));
    // {difficulty, solved, score, moves, seconds, peeks, hints, hintMoves}
    record(path, FinishedGame{1, true, 100, 9, 60, 0, 0, 0});
    record(path, FinishedGame{1, true, 700, 2, 4, 0, 2, 1});
    record(path, FinishedGame{2, true, 150, 12, 90, 1, 1, 0}); // a hint that made no move leaves it clean
    record(path, FinishedGame{2, true, 900, 3, 5, 0, 3, 2});
    record(path, FinishedGame{3, true, 400, 6, 40, 0, 1, 1});
    record(path, FinishedGame{4, true, 300, 14, 100, 2, 0, 0});
    record(path, FinishedGame{4, false, 0, 4, 20, 0, 3, 2}); // a quit is never helped

    RecordsWindow window(*m_store);
    const QTableWidget* records = table(window);
    ASSERT_EQ(records->rowCount(), 1);
    EXPECT_EQ(records->item(0, RecordsWindow::kGamesColumn)->text(), "7");
    EXPECT_EQ(records->item(0, RecordsWindow::kSolvedColumn)->text(), "6");
    EXPECT_EQ(records->item(0, RecordsWindow::kHelpedColumn)->text(), "3");

    const struct {
        int difficulty;
        const char* score;
        const char* moves;
        const char* time;
        bool bold;
        const char* toolTip;
    } cases[] = {
        {1, "100", "9", "1:00", true, "EASY: 2 played, 2 solved, 1 helped, once without a peek"},
        {2, "150", "12", "1:30", false, "MED.: 2 played, 2 solved, 1 helped, always with a peek or a hint's move"},
        {3, "", "", "", false, "HARD: 1 played, 1 solved, 1 helped, always with a peek or a hint's move"},
        {4, "300", "14", "1:40", false, "XTRA: 2 played, 1 solved, always with a peek"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        const QTableWidgetItem* score = records->item(0, RecordsWindow::scoreColumn(c.difficulty));
        EXPECT_EQ(score->text(), c.score);
        EXPECT_EQ(records->item(0, RecordsWindow::movesColumn(c.difficulty))->text(), c.moves);
        EXPECT_EQ(records->item(0, RecordsWindow::timeColumn(c.difficulty))->text(), c.time);
        EXPECT_EQ(score->font().bold(), c.bold);
        EXPECT_EQ(score->toolTip().toStdString(), c.toolTip);
    }

    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("totals"))->text().toStdString(),
              "Games played: 7     Solved: 6     Time played: 5:19     Helped: 3     Hints used: 10");
    const QLabel* legend = window.findChild<QLabel*>(QStringLiteral("helpedLegend"));
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(legend->text().startsWith(QStringLiteral("Helped: "))) << legend->text().toStdString();
}

CalendarDate dateOf(const char* text)
{
    const auto date = parseDate(text);
    EXPECT_TRUE(std::holds_alternative<CalendarDate>(date)) << text;
    return std::holds_alternative<CalendarDate>(date) ? std::get<CalendarDate>(date) : CalendarDate{};
}

// A player who never plays a day's puzzle nor from another picture's code sees the window as it
// was; once they do, a line tells the days solved and their runs up to the day the window names.
TEST_F(RecordsWindowTest, ShowsTheDailyPuzzlesAndTheirRunsOnceOneIsSolved)
{
    const QString path = picture("balloons.png", QColor(200, 220, 250), QColor(220, 40, 40));
    const auto daily = [](const char* date, bool solved) {
        FinishedGame game{2, solved, solved ? 150 : 0, 10, 60, 0};
        game.leastMoves = 8;
        game.deal.daily = dateOf(date);
        return game;
    };
    const auto open = [&](const char* today) {
        auto window = std::make_unique<RecordsWindow>(*m_store, nullptr, RecordsWindow::askBeforeClearing,
                                                      [today] { return dateOf(today); });
        waitUntilUpToDate(*window);
        return window;
    };
    const auto dailyLine = [](const RecordsWindow& window) {
        const QLabel* line = window.findChild<QLabel*>(QStringLiteral("daily"));
        EXPECT_NE(line, nullptr);
        return line && line->isVisibleTo(&window) ? line->text().toStdString() : std::string("(hidden)");
    };
    const auto totals = [](const RecordsWindow& window) {
        return window.findChild<QLabel*>(QStringLiteral("totals"))->text().toStdString();
    };

    play(path, 2, 150, 10, 60);
    record(path, daily("2026-12-09", false));
    EXPECT_EQ(dailyLine(*open("2026-12-10")), "(hidden)") << "a quit is no result";
    EXPECT_EQ(totals(*open("2026-12-10")), "Games played: 2     Solved: 1     Time played: 2:00");

    for (const char* date : {"2026-12-01", "2026-12-02", "2026-12-08", "2026-12-09", "2026-12-09", "2026-12-10"})
        record(path, daily(date, true));
    FinishedGame fromOtherCode{1, false, 0, 3, 20, 0};
    fromOtherCode.deal.otherPicture = true;
    record(path, fromOtherCode);

    const struct {
        const char* today;
        const char* line;
    } cases[] = {
        {"2026-12-10", "Daily puzzles solved: 5     Days in a row now: 3     Most days in a row: 3"},
        {"2026-12-11", "Daily puzzles solved: 5     Days in a row now: 3     Most days in a row: 3"},
        {"2026-12-12", "Daily puzzles solved: 5     Days in a row now: 0     Most days in a row: 3"},
        {"2026-12-02", "Daily puzzles solved: 5     Days in a row now: 2     Most days in a row: 3"},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<RecordsWindow> window = open(c.today);
        EXPECT_EQ(dailyLine(*window), c.line) << c.today;
        EXPECT_EQ(totals(*window), "Games played: 9     Solved: 7     Time played: 8:20     "
                                   "Played from another picture's code: 1");
    }
}

TEST_F(RecordsWindowTest, SortsNumbersAsNumbersAndEmptyCellsAsTheWorst)
{
    // As text, "10" would come before "9" and "10:00" before "1:05".
    struct Game { const char* file; int score; qint64 seconds; int games; };
    const Game games[] = {{"a.png", 9, 59, 2}, {"b.png", 100, 600, 10}, {"c.png", 10, 65, 1}};
    int shade = 0;
    for (const Game& game : games) {
        const QString path = picture(game.file, QColor(shade, 100, 200), Qt::white);
        shade += 60;
        for (int i = 0; i < game.games; ++i)
            play(path, 1, game.score, 9, game.seconds);
    }
    play(picture("never-solved.png", Qt::black, Qt::red), 1, 0, 3, 20, 0, false);

    RecordsWindow window(*m_store);
    QTableWidget* records = table(window);
    records->sortByColumn(RecordsWindow::scoreColumn(1), Qt::AscendingOrder);
    EXPECT_EQ(column(records, RecordsWindow::scoreColumn(1)), (QStringList{"", "9", "10", "100"}));
    records->sortByColumn(RecordsWindow::scoreColumn(1), Qt::DescendingOrder);
    EXPECT_EQ(column(records, RecordsWindow::scoreColumn(1)), (QStringList{"100", "10", "9", ""}));
    records->sortByColumn(RecordsWindow::timeColumn(1), Qt::AscendingOrder);
    EXPECT_EQ(column(records, RecordsWindow::timeColumn(1)), (QStringList{"0:59", "1:05", "10:00", ""}));

    // By a click on the column's title, as the player sorts.
    window.show();
    QHeaderView* header = records->horizontalHeader();
    const QPoint onGames(header->sectionViewportPosition(RecordsWindow::kGamesColumn) + 4, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onGames);
    const QStringList clicked = column(records, RecordsWindow::kGamesColumn);
    const QStringList ascending{"1", "1", "2", "10"};
    const QStringList descending{"10", "2", "1", "1"};
    EXPECT_TRUE(clicked == ascending || clicked == descending) << clicked.join(u',').toStdString();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onGames);
    EXPECT_EQ(column(records, RecordsWindow::kGamesColumn), clicked == ascending ? descending : ascending);
}

TEST_F(RecordsWindowTest, ThumbnailsShowOnlyWhereTheSamePictureIsStillThere)
{
    const QString kept = picture("kept.png", Qt::blue, Qt::yellow);
    const QString removed = picture("removed.png", Qt::green, Qt::red);
    const QString changed = picture("changed.png", Qt::gray, Qt::white);
    const QString fifo = picture("fifo.png", Qt::cyan, Qt::magenta);
    for (const QString& path : {kept, removed, changed, fifo})
        play(path, 1, 100, 7, 10);
    ASSERT_TRUE(QFile::remove(removed));
    picture("changed.png", Qt::darkRed, Qt::white);
    ASSERT_TRUE(QFile::remove(fifo));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    RecordsWindow window(*m_store);
    window.show();
    waitForThumbnails(window);
    const QTableWidget* records = table(window);
    const auto icon = [&](const char* name) {
        return records->item(rowOf(records, QString::fromLatin1(name)), RecordsWindow::kPictureColumn)->icon();
    };
    EXPECT_GT(opaquePixels(icon("kept.png")), 48 * 30) << "a 4:3 picture fills 48 x 36";
    EXPECT_LE(icon("kept.png").availableSizes().value(0).width(), 48);
    EXPECT_EQ(opaquePixels(icon("removed.png")), 0);
    EXPECT_EQ(opaquePixels(icon("changed.png")), 0) << "another picture under the old name";
    EXPECT_EQ(opaquePixels(icon("fifo.png")), 0);
}

TEST_F(RecordsWindowTest, ClearAsksFirstAndClearsOnlyOnYes)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        m_store.reset();
        QFile::remove(m_dir.filePath(QStringLiteral("records.json")));
        m_store.emplace(m_dir.filePath(QStringLiteral("records.json")));
        play(picture("a.png", Qt::blue, Qt::white), 1, 100, 7, 10);
        play(picture("b.png", Qt::red, Qt::white), 2, 200, 7, 10);

        int asked = 0;
        RecordsWindow window(*m_store, nullptr, [&](QWidget*, const std::function<void()>& clear) {
            ++asked;
            if (yes)
                clear();
        });
        window.show();
        QPushButton* clear = window.findChild<QPushButton*>(QStringLiteral("clear"));
        ASSERT_NE(clear, nullptr);
        ASSERT_TRUE(clear->isEnabled());
        waitUntilUpToDate(window);
        QTest::mouseClick(clear, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(asked, 1);
        waitUntilUpToDate(window);

        const int rowsLeft = yes ? 0 : 2;
        EXPECT_EQ(table(window)->rowCount(), rowsLeft);
        EXPECT_EQ(RecordsStore(m_store->filePath()).records().pictures.size(), static_cast<std::size_t>(rowsLeft));
        EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("totals"))->text().startsWith(QStringLiteral("No games")), yes);
        EXPECT_EQ(clear->isEnabled(), !yes) << "nothing left to clear";
        EXPECT_TRUE(window.isVisible());
    }
}

TEST_F(RecordsWindowTest, OpensWithoutWaitingAndItsQuestionDefaultsToNo)
{
    play(picture("a.png", Qt::blue, Qt::white), 1, 100, 7, 10);
    QWidget parent;
    parent.show();
    bool closed = false;
    openRecordsWindow(*m_store, &parent, [&] { closed = true; });
    auto* window = parent.findChild<RecordsWindow*>();
    ASSERT_NE(window, nullptr) << "the window is open when the call returns";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowModality(), Qt::WindowModal);

    // The question answered with its default keeps the records; Yes clears them.
    for (const bool yes : {false, true}) {
        QMetaObject::invokeMethod(window->findChild<QPushButton*>(QStringLiteral("clear")), "click");
        QMessageBox* box = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (box = window->findChild<QMessageBox*>()) && box->isVisible(); }));
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        (yes ? box->button(QMessageBox::Yes) : box->defaultButton())->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->findChild<QMessageBox*>() == nullptr; }));
        waitUntilUpToDate(*window);
        EXPECT_EQ(m_store->records().totals.games, yes ? 0 : 1);
    }
    window->reject();
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }));
}

TEST_F(RecordsWindowTest, EscapeAndEnterCloseTheWindowAndNeverClear)
{
    play(picture("a.png", Qt::blue, Qt::white), 1, 100, 7, 10);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        int asked = 0;
        RecordsWindow window(*m_store, nullptr, [&](QWidget*, const std::function<void()>& clear) {
            ++asked;
            clear();
        });
        window.show();
        QTest::keyClick(&window, key);
        QCoreApplication::processEvents();
        EXPECT_FALSE(window.isVisible()) << key;
        EXPECT_EQ(window.result(), QDialog::Rejected) << key;
        EXPECT_EQ(asked, 0) << key;
    }
    EXPECT_EQ(m_store->records().totals.games, 1);
}

TEST_F(RecordsWindowTest, OpensOnTheGamesOfOtherCopiesToo)
{
    RecordsStore otherCopy(m_store->filePath());
    const QString path = picture("elsewhere.png", Qt::darkGreen, Qt::white);
    otherCopy.addGame({FinishedGame{2, true, 200, 7, 30, 0}, hashFileContent(path)->toStdString(), path.toStdString()})
        .waitForFinished();

    RecordsWindow window(*m_store);
    waitUntilUpToDate(window);
    EXPECT_EQ(table(window)->rowCount(), 1);
    EXPECT_GE(rowOf(table(window), QStringLiteral("elsewhere.png")), 0);
}

TEST_F(RecordsWindowTest, OpensOnAGameThatWaitedForAnotherCopysLock)
{
    m_store.reset();
    m_store.emplace(m_dir.filePath(QStringLiteral("records.json")), std::chrono::minutes(1));
    const QString path = picture("queued.png", Qt::darkBlue, Qt::white);
    QLockFile otherCopy(m_store->filePath() + QStringLiteral(".lock"));
    ASSERT_TRUE(otherCopy.tryLock(0));
    QFuture<PictureBests> queued = m_store->addGame(
        {FinishedGame{1, true, 100, 7, 10, 0}, hashFileContent(path)->toStdString(), path.toStdString()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_store->waitingForLock(); }, 60000));

    // The window opens at once and reads the file after the game queued before it, once the other
    // copy lets go.
    RecordsWindow window(*m_store);
    EXPECT_FALSE(window.upToDate());
    otherCopy.unlock();
    waitUntilUpToDate(window);
    EXPECT_TRUE(queued.isFinished());
    EXPECT_GE(rowOf(table(window), QStringLiteral("queued.png")), 0);
    EXPECT_EQ(m_store->takeProblem(), QString());
}

} // namespace
} // namespace tamri
