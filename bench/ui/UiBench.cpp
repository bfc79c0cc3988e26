// The game as the player meets it: start-up to the home page against an empty Qt window, a
// move from the mouse release to the updated canvas, and the whole board repainted, on the
// largest layout.
#include "app/SavedGameJson.h"
#include "app/SavedGameKeeper.h"
#include "app/SavedGameStore.h"
#include "bench/ui/RunProgram.h"
#include "opening/OpenCommand.h"
#include "picture/CTAMRIDoc.h"
#include "platform/SoundPlayer.h"
#include "platform/SystemClock.h"
#include "puzzle/Mouse.h"
#include "tests/support/BmpWriter.h"
#include "ui/CSummaryDlg.h"
#include "ui/CTAMRIView.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <QTimer>

#include <chrono>
#include <cstdlib>

namespace tamri {
namespace {

void StartToHomePage(benchmark::State& state, std::string program)
{
    setenv("TAMRI_QUIT_AFTER_START", "1", 1);
    // A first start in a folder of its own: never the player's records, settings or saved game,
    // which a start would resume.
    QTemporaryDir home;
    setenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))).constData(), 1);
    setenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))).constData(), 1);
    double toExit = 0;
    for (auto _ : state) {
        const bench::StartTimes times = bench::runToFirstScreen({program});
        if (times.toFirstScreen < 0) {
            state.SkipWithError("cannot start the program, or it never reported its first screen");
            return;
        }
        state.SetIterationTime(times.toFirstScreen);
        toExit += times.toExit;
    }
    // The whole run to the program's end as well, its teardown included.
    state.counters["to_exit_ms"] = benchmark::Counter(toExit * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(StartToHomePage, Tamri, std::string(TAMRI_PROGRAM))->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(StartToHomePage, EmptyQtWindow, std::string(TAMRI_MINIMAL_WINDOW))->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

class SilentSound final : public SoundPlayer {
public:
    void play(SoundId, std::function<void()> finished) override
    {
        if (finished)
            QTimer::singleShot(0, std::move(finished));
    }
};

// A game in play on the 1899 x 1559 layout.
struct LargeGame {
    LargeGame()
    {
        const QString path = folder.filePath(QStringLiteral("large.bmp"));
        test::writeFile(path.toStdString(), test::writeBmp(test::patternImage(1600, 1200, 9)));
        view.setFixedSize(1899, 1559);
        view.show();
        view.handle(Input::redraw());
        picture = openPicture(doc, path, OpenOptions{PictureShape::ShowWhole, view.pictureArea()}).picture;
        view.showPicture(picture);
        view.handle(Input::previewTick());
    }

    void release(QPoint from, QPoint to)
    {
        QMouseEvent press(QEvent::MouseButtonPress, from, view.mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent up(QEvent::MouseButtonRelease, to, view.mapToGlobal(to), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(&view, &press);
        QApplication::sendEvent(&view, &up);
    }

    QTemporaryDir folder;
    CTAMRIDoc doc;
    CSummaryDlg summary;
    SilentSound sound;
    SystemClock clock;
    CTAMRIView view{summary, sound, clock, 1};
    std::shared_ptr<const OpenedPicture> picture;
};

// The long row stripe through the middle, turned one way and back, so the game never ends.
void turnBackAndForth(LargeGame& game, benchmark::State& state)
{
    const BoardGeometry& board = game.view.state().screen.board;
    const Point vertex = board.m_ptCell[8][6];
    const QPoint centre(vertex.x + board.m_nCellHalf, vertex.y);
    int direction = 1;
    for (auto _ : state) {
        game.release(centre, centre + QPoint(20 * direction, 10 * direction));
        direction = -direction;
    }
    state.counters["moves"] = game.view.state().position.course.m_nMoves;
}

void MoveOnLargestLayout(benchmark::State& state)
{
    LargeGame game;
    turnBackAndForth(game, state);
}
BENCHMARK(MoveOnLargestLayout)->Unit(benchmark::kMicrosecond);

// The same move with the game kept after it: what the window's thread pays for the save (the
// position taken, compared with the last and queued; the file is written on the store's worker).
// The difference from MoveOnLargestLayout is the save's cost per move.
void MoveOnLargestLayoutSaved(benchmark::State& state)
{
    LargeGame game;
    SavedGameStore store(game.folder.filePath(QStringLiteral("game.json")));
    SavedGameKeeper keeper(store, nullptr);
    OpenedPicture picture = *game.picture;
    picture.hash = knownHash(QString(64, u'a'));
    keeper.setPicture(std::make_shared<const OpenedPicture>(std::move(picture)));
    game.view.setGameSaver(&keeper);
    turnBackAndForth(game, state);
    game.view.setGameSaver(nullptr);
}
BENCHMARK(MoveOnLargestLayoutSaved)->Unit(benchmark::kMicrosecond);

// The bytes of one save, as the worker makes them before it writes: for scale against the move.
void SavedGameToBytes(benchmark::State& state)
{
    LargeGame game;
    const std::optional<SavedGame> saved = game.view.gameInProgress();
    if (!saved) {
        state.SkipWithError("no game in play");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(savedGameToJson(*saved));
}
BENCHMARK(SavedGameToBytes)->Unit(benchmark::kMicrosecond);

// The game's paint during play: the title, the frozen layout's check and the whole board.
void WholeBoardOnLargestLayout(benchmark::State& state)
{
    LargeGame game;
    for (auto _ : state)
        game.view.handle(Input::redraw());
}
BENCHMARK(WholeBoardOnLargestLayout)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tamri

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
