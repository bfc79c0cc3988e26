// The window changed during a game: the game goes on with the same cells, shifts, moves, looks and
// time, laid out for the new size, and what is on the screen is exactly a fresh fit of the picture
// at that size with the same position of play; drags still land on the cell under the pointer.
#include "tests/support/ViewHarness.h"

#include "picture/CTAMRIDoc.h"
#include "puzzle/GamePlacement.h"
#include "puzzle/Painting.h"
#include "puzzle/Palette.h"
#include "tests/support/Solver.h"
#include "ui/DrawingTypes.h"

#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace tamri::test {
namespace {

enum class Phase { Preview, Play, Instructions, Summary };

// What the screen shows of the game: the preview, or the board, both from a fresh fit.
QImage freshScreen(const ViewHarness& h, const QString& path, bool board)
{
    CTAMRIDoc fresh;
    fresh.setScreenSize(h.view->pictureArea().cx, h.view->pictureArea().cy);
    EXPECT_EQ(openPicture(fresh, path).result, OpenResult::Opened);
    std::vector<std::uint32_t> picture(fresh.pixels().size());
    std::transform(fresh.pixels().begin(), fresh.pixels().end(), picture.begin(), toScreenPixel);
    QImage screen = h.view->canvas().copy();
    PaintTarget target;
    target.surface = {reinterpret_cast<std::uint32_t*>(screen.bits()), fresh.width(), fresh.height(),
                      static_cast<int>(screen.bytesPerLine() / 4), h.view->placement()->factor, 1};
    target.picture = {picture.data(), fresh.width(), fresh.height()};
    if (board)
        paintBoard(target, h.view->state().screen.board, h.view->state().position.board.m_mapShown);
    else
        paintPreview(target);
    return screen;
}

void resize(ViewHarness& h, QSize client)
{
    h.view->setFixedSize(client);
    QCoreApplication::processEvents();
}

// A window point over game point p, wherever the game lies and however large it is drawn.
QPoint windowPoint(const ViewHarness& h, Point p)
{
    const GamePlacement& placed = *h.view->placement();
    return QPoint(placed.origin.x + placed.factor * p.x + placed.factor / 2,
                  placed.origin.y + placed.factor * p.y + placed.factor / 2);
}

struct ResizeCase {
    const char* name;
    Phase phase;
    std::vector<QSize> sizes; // the window's sizes in turn; the first is the start's
};

class Resize : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(Resize, TheGameGoesOnAsAFreshFitWithTheSamePosition)
{
    const ResizeCase& c = GetParam();
    ViewHarness h(c.sizes.front(), 11);
    h.view->setAnyWindowSize(true);
    const QString path = h.writePicture("picture.bmp", 1024, 768);
    h.open(path);
    if (c.phase != Phase::Preview) {
        h.view->handle(Input::previewTick());
        // Two moves made, one look taken.
        const std::vector<Drag> drags = solvingDrags(h.view->state());
        ASSERT_GE(drags.size(), 3u);
        h.drag(toQPoint(drags[0].down), toQPoint(drags[0].up));
        h.drag(toQPoint(drags[1].down), toQPoint(drags[1].up));
        h.key(Qt::Key_P);
        QTest::keyRelease(h.view.get(), Qt::Key_P);
    }
    if (c.phase == Phase::Instructions)
        h.key(Qt::Key_F1);
    const GameState before = h.view->state();

    ModalCloser closer;
    bool resizedUnderTheBox = false;
    const auto resizeAll = [&] {
        for (std::size_t i = 1; i < c.sizes.size(); ++i) {
            resize(h, c.sizes[i]);
            const bool playable = placeGame({c.sizes[i].width(), c.sizes[i].height()}).has_value();
            EXPECT_EQ(h.view->placement().has_value(), playable) << i;
            if (!playable) {
                EXPECT_EQ(h.view->accessibleName(), QStringLiteral("TAMRI: window too small"));
            }
        }
    };
    if (c.phase == Phase::Summary) {
        closer.onSummary = [&] {
            resizeAll();
            resizedUnderTheBox = true;
        };
        h.key(Qt::Key_End);
        ASSERT_TRUE(resizedUnderTheBox);
        EXPECT_FALSE(h.view->state().position.course.m_bGameOn);
        EXPECT_TRUE(h.view->state().ui.flags.m_bHelpShown) << "the home page follows the box";
        return;
    }
    resizeAll();

    const GameState& after = h.view->state();
    const QSize last = c.sizes.back();
    EXPECT_EQ(toQRect(after.screen.layout.m_rcLayout).size(),
              QSize(h.view->placement()->area.cx, h.view->placement()->area.cy));
    EXPECT_EQ(after.position.board.m_anRowShift, before.position.board.m_anRowShift);
    EXPECT_EQ(after.position.board.m_anColShift, before.position.board.m_anColShift);
    EXPECT_EQ(after.position.board.m_mapShown, before.position.board.m_mapShown);
    EXPECT_EQ(after.position.scramble.m_anRowOrder, before.position.scramble.m_anRowOrder);
    EXPECT_EQ(after.position.course.m_nMoves, before.position.course.m_nMoves);
    EXPECT_EQ(after.position.facts.startedAt, before.position.facts.startedAt);
    EXPECT_EQ(after.position.facts.peeks, before.position.facts.peeks);
    EXPECT_EQ(after.position.course.m_bGameOn, before.position.course.m_bGameOn);

    switch (c.phase) {
    case Phase::Preview:
        // The three seconds go on: no fresh scramble, no new start of the timer.
        EXPECT_TRUE(h.view->previewTimerActive());
        EXPECT_EQ(h.view->canvas(), freshScreen(h, path, false)) << "the preview at " << last.width();
        h.view->handle(Input::previewTick());
        break;
    case Phase::Instructions:
        EXPECT_TRUE(after.ui.flags.m_bHelpShown);
        h.key(Qt::Key_Space);
        break;
    case Phase::Play:
    case Phase::Summary:
        break;
    }
    ASSERT_TRUE(h.view->state().position.course.m_bGameOn);
    EXPECT_EQ(h.view->canvas(), freshScreen(h, path, true)) << "the board at " << last.width();

    // The rest of the game at the new size, by drags on the cells under the pointer.
    for (const Drag& drag : solvingDrags(h.view->state())) {
        QTest::mousePress(h.view.get(), Qt::LeftButton, {}, windowPoint(h, drag.down));
        QTest::mouseRelease(h.view.get(), Qt::LeftButton, {}, windowPoint(h, drag.up));
        h.settle();
    }
    ASSERT_EQ(closer.summaries.size(), 1u);
    EXPECT_TRUE(closer.summaries[0].startsWith(QStringLiteral("DONE!")));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Resize,
    ::testing::Values(ResizeCase{"PlayLarger", Phase::Play, {{1024, 768}, {1899, 1040}}},
                      ResizeCase{"PlaySmaller", Phase::Play, {{1899, 1040}, {1024, 768}}},
                      ResizeCase{"PlayBelowTheSmallestAndBack", Phase::Play, {{1024, 768}, {700, 500}, {1280, 1024}}},
                      ResizeCase{"PlayAtTwiceThePixels", Phase::Play, {{1024, 768}, {2560, 1380}}},
                      ResizeCase{"PreviewLarger", Phase::Preview, {{1024, 768}, {1600, 1200}}},
                      ResizeCase{"InstructionsDuringPlay", Phase::Instructions, {{1280, 1024}, {1366, 705}}},
                      ResizeCase{"UnderTheSummary", Phase::Summary, {{1024, 768}, {1899, 1040}, {800, 600}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Resize, AroundTheGameIsThePagesBackground)
{
    ViewHarness h(QSize(1024, 768), 3);
    resize(h, QSize(1920, 1020));
    ASSERT_TRUE(h.view->placement());
    EXPECT_EQ(h.view->placement()->origin, (Point{10, 0}));
    const QImage window = h.view->grab().toImage();
    EXPECT_EQ(window.pixel(3, 500), rgbOf(kCreamBrush));
    EXPECT_EQ(window.pixel(1915, 500), rgbOf(kCreamBrush));
}

} // namespace
} // namespace tamri::test
