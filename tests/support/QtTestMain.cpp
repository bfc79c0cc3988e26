// The main of tests that need Qt widgets: one QApplication on the offscreen platform, so the tests
// run without a display, and SDL's silent audio driver, so they run without a sound card.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("TAMRI tests"));
    QApplication::setApplicationName(QStringLiteral("TAMRI"));
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    // What Qt deletes once the event loop turns again (a touch scroller after its widget) goes now:
    // no loop turns after the last test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
