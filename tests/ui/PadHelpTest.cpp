// The help names what the player holds: once a pad is used, the short help and page 2 name its
// buttons as printed on it, fitted to their place, and a key, a click or a touch brings back the
// keys' help exactly as it was drawn before.
#include "tests/support/PadGame.h"
#include "tests/support/PageTwoFit.h"

#include <QPointingDevice>

namespace tamri::test {
namespace {

class PadHelp : public PadGame {
protected:
    // The home page as the view holds it once every paint asked for has run.
    QImage homePage()
    {
        QCoreApplication::processEvents();
        return g->view->canvas().copy();
    }
    const std::string& shortHelp() const { return g->view->state().screen.texts.m_strShortHelp; }
};

TEST_F(PadHelp, EachFamilysButtonsUntilAKeyAClickOrATouch)
{
    const struct {
        const char* name;
        VirtualPadModel model;
        const char* confirm;
        const char* turns;
    } pads[] = {
        {"Xbox", kXbox360Pad, "press A,", "LB and RB"},
        {"PlayStation", kPs4Pad, "press Cross,", "L1 and R1"},
        {"Nintendo", kSwitchProPad, "press B,", "L and R"},
    };
    const QImage withKeys = homePage();
    const std::string keysHelp = shortHelp();
    static QPointingDevice* const screen = QTest::createTouchDevice(); // Qt keeps every device to the end
    const std::function<void()> backToKeys[] = {
        [&] { QTest::keyClick(g->view, Qt::Key_Shift); },
        [&] { QTest::mouseClick(g->view, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20)); },
        [&] {
            QTest::touchEvent(g->view, screen).press(0, QPoint(20, 20));
            QTest::touchEvent(g->view, screen).release(0, QPoint(20, 20));
        },
    };
    for (std::size_t i = 0; i < std::size(pads); ++i) {
        const auto& p = pads[i];
        SCOPED_TRACE(p.name);
        VirtualPad held;
        plugIn(held, p.model);
        EXPECT_EQ(shortHelp(), keysHelp) << "a pad only plugged in changes nothing";
        tap(PadButton::North, held); // a hint, which the home page has none of
        EXPECT_NE(shortHelp().find(p.confirm), std::string::npos) << shortHelp();
        EXPECT_NE(g->view->state().screen.texts.m_strHelp[1].find(p.turns), std::string::npos);
        EXPECT_NE(homePage(), withKeys) << "the home page shows the pad's help";
        expectPageTwoFits(g->view->state());

        backToKeys[i]();
        EXPECT_EQ(shortHelp(), keysHelp);
        EXPECT_EQ(homePage(), withKeys) << "the keys' help, pixel for pixel";
        unplug(held);
    }
}

TEST_F(PadHelp, PageTwoNamesThePadsButtonsInItsOwnFittedFont)
{
    tap(PadButton::DPadDown);
    ASSERT_EQ(g->view->state().ui.flags.m_nHelpPage, 1) << "the D-pad turns the page";
    const GameState& state = g->view->state();
    EXPECT_NE(state.screen.texts.m_strHelp[1].find("Controller: View changes the difficulty"), std::string::npos);
    expectPageTwoFits(state);
    tap(PadButton::DPadUp);
    EXPECT_EQ(g->view->state().ui.flags.m_nHelpPage, 0);
}

} // namespace
} // namespace tamri::test
