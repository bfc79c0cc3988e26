// The end-of-game box: the size it has always had while the text fits, taller when it does not,
// so that no line of a long summary is cut.
#include "tests/support/ViewHarness.h"

#include <QTextEdit>

#include <QTest>

#include <gtest/gtest.h>

namespace tamri::test {
namespace {

struct Shown {
    QSize box;
    bool allTextVisible = false;
};

Shown show(CSummaryDlg& box, const QString& text)
{
    Shown shown;
    ModalCloser closer;
    closer.onSummary = [&] {
        const auto* edit = box.findChild<QTextEdit*>(QStringLiteral("summaryText"));
        shown.box = box.size();
        shown.allTextVisible = edit->document()->size().height() <= edit->viewport()->height();
    };
    bool closed = false;
    const QMetaObject::Connection done = QObject::connect(&box, &QDialog::finished, [&closed] { closed = true; });
    box.present(text);
    EXPECT_TRUE(QTest::qWaitFor([&closed] { return closed; })) << "the box was shown and closed";
    QObject::disconnect(done);
    return shown;
}

TEST(SummaryBox, GrowsOnlyForATextLongerThanItHolds)
{
    CSummaryDlg box;
    const Shown empty = show(box, QString());
    const Shown seedLength = show(box, QStringLiteral("DONE!\r\n\r\nScore: 100\r\n\r\nYou Have Played: 1 Game"));
    EXPECT_EQ(seedLength.box, empty.box) << "the box keeps its size";
    EXPECT_TRUE(seedLength.allTextVisible);

    QString longText = QStringLiteral("DONE!");
    for (int line = 1; line <= 20; ++line)
        longText += QStringLiteral("\r\n\r\nLine %1 of a long run's summary").arg(line);
    const Shown tall = show(box, longText);
    EXPECT_GT(tall.box.height(), empty.box.height());
    EXPECT_EQ(tall.box.width(), empty.box.width());
    EXPECT_TRUE(tall.allTextVisible) << "no line is cut";

    EXPECT_EQ(show(box, QStringLiteral("short again")).box, empty.box);
}

} // namespace
} // namespace tamri::test
