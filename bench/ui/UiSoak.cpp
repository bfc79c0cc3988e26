// Long play through the real view on the offscreen platform: 200 games with opens, repaints,
// drags, End, F1, Space, F2 and difficulty changes mixed in. Every game must end as it should;
// the resident memory is sampled every 20 games and must stay flat.
#include "puzzle/Difficulty.h"
#include "puzzle/GameHost.h"
#include "tests/support/MemoryUse.h"
#include "tests/support/Solver.h"
#include "tests/support/ViewHarness.h"
#include "ui/DrawingTypes.h"

#include <QTest>

#include <cstdio>
#include <random>

namespace tamri::test {
namespace {

long residentKb()
{
    return test::residentKilobytes().value_or(-1);
}

constexpr long kGrowthLimitKb = 1024;

bool fail(int game, const char* what)
{
    std::fprintf(stderr, "ui soak: game %d: %s\n", game, what);
    return false;
}

// The view, its boxes and the dice of one soak run.
struct Soak {
    ViewHarness h{QSize(1024, 768), 2026};
    ModalCloser closer;
    std::mt19937 random{7};
    QRect button = toQRect(h.view->state().screen.layout.m_rcButton);
};

// A picture opened and its game under way, with a repaint and the instructions now and then: what
// went wrong, or nothing.
const char* startGame(Soak& s, const QString& picture)
{
    for (int clicks = int(s.random() % 3); clicks > 0; --clicks)
        QTest::mouseClick(s.h.view.get(), Qt::LeftButton, {}, s.button.center());
    if (s.h.open(picture) != OpenResult::Opened || !s.h.view->previewTimerActive())
        return "the picture did not open";
    if (s.random() % 4 == 0)
        s.h.view->handle(Input::redraw()); // a repaint during the preview chooses again
    s.h.view->handle(Input::previewTick());
    if (!s.h.view->state().position.course.m_bGameOn)
        return "no game after the tick";
    if (s.random() % 3 == 0) {
        s.h.key(Qt::Key_F1);
        s.h.key(Qt::Key_PageDown);
        s.h.key(Qt::Key_Space);
    }
    return nullptr;
}

// The game solved, or given up one time in four, to its summary, which is then put away and shown
// again: what went wrong, or nothing.
const char* endGame(Soak& s, int game)
{
    ViewHarness& h = s.h;
    const std::size_t summariesBefore = s.closer.summaries.size();
    const bool quit = s.random() % 4 == 0;
    if (quit) {
        h.key(Qt::Key_End);
    } else {
        for (const Drag& drag : solvingDrags(h.view->state()))
            h.drag(QPoint(drag.down.x, drag.down.y), QPoint(drag.up.x, drag.up.y));
    }
    if (s.closer.summaries.size() != summariesBefore + 1)
        return "no summary box";
    const QString expected = quit ? QStringLiteral("QUIT!") : QStringLiteral("DONE!\n\nScore: %1").arg(
                                                                    100 * difficultyFactor(h.view->state().ui.flags.m_nDifficulty));
    if (!s.closer.summaries.back().startsWith(expected))
        return "a wrong summary";
    if (h.view->state().position.course.m_bGameOn || h.view->state().run.m_nGamesPlayed != game)
        return "the counters are off";
    if (h.sound.played.back() != (quit ? SoundId::Quit : SoundId::Gong) && h.sound.played.back() != SoundId::Reached300)
        return "a wrong sound";
    h.key(Qt::Key_Space);
    h.key(Qt::Key_F2);
    h.key(Qt::Key_F1);
    h.clock.time += 60;
    // The harness keeps what it saw; let go of it so only the game's memory is measured.
    h.sound.played.clear();
    s.closer.summaries.clear();
    return nullptr;
}

// The resident memory sampled every 20 games, after the first 20 against the end.
bool memoryStaysFlat(const std::vector<long>& samples, int games)
{
    if (samples.size() < 3) {
        std::printf("ui soak: %d games, too few to judge the memory\n", games);
        return true;
    }
    const long growth = samples.back() - samples[1];
    std::printf("ui soak: %d games; resident %ld kB after the first 20, %ld kB at the end (%+ld kB)\n", games,
                samples[1], samples.back(), growth);
    // Allocator and font caches settle in the first games; a leak of a game's worth per game
    // (its picture copy alone is 3 MB) would pass this at once.
    if (growth > kGrowthLimitKb)
        return fail(games, "the resident memory grows");
    return true;
}

bool playGames(int games)
{
    Soak s;
    const QString pictures[] = {s.h.writePicture("a.bmp", 1024, 768), s.h.writePicture("b.bmp", 1100, 800, true),
                                s.h.writePicture("c.bmp", 960, 720)};
    std::vector<long> samples{residentKb()};
    for (int game = 1; game <= games; ++game) {
        const char* fault = startGame(s, pictures[game % 3]);
        if (!fault)
            fault = endGame(s, game);
        if (fault)
            return fail(game, fault);
        if (game % 20 == 0) {
            samples.push_back(residentKb());
            std::printf("ui soak: %d games, resident %ld kB\n", game, samples.back());
        }
    }
    return memoryStaysFlat(samples, games);
}

} // namespace
} // namespace tamri::test

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::atoi(argv[1]) : 200;
    return tamri::test::playGames(games) ? 0 : 1;
}
