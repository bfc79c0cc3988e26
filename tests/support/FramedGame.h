#pragma once
#include "tests/support/ViewHarness.h"

#include "app/CMainFrame.h"
#include "app/RecentFiles.h"

#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tamri::test {

// A view in a shown main window, with its own settings file.
struct FramedGame {
    ViewHarness h{QSize(1024, 768), 9};
    QSettings settings{h.folder.filePath("settings.ini"), QSettings::IniFormat};
    RecentFiles recent{settings};
    CTAMRIView* view = nullptr;
    std::unique_ptr<CMainFrame> frame;

    FramedGame()
    {
        view = h.view.release(); // the frame owns its view
        frame = std::make_unique<CMainFrame>(h.doc, *view, recent);
        frame->keepPreferencesIn(settings);
        frame->show();
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    void shortcut(QKeySequence key)
    {
        QTest::keySequence(view, key);
        QCoreApplication::processEvents();
    }
};

} // namespace tamri::test
