// The end-of-game box: the size it has always had while the text fits, taller when it does not,
// so that no line of a long summary is cut; the game's result put on the clipboard by its button
// or Ctrl+C, while Enter and Esc close the box as they always have.
#include "tests/support/ViewHarness.h"

#include <QAccessible>
#include <QClipboard>
#include <QPushButton>
#include <QTextEdit>

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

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

const QString kResult = QStringLiteral("TAMRI\nEASY: solved in 7 moves (least 7) in 1:35\nPeeks: 0. Hints: 0.");
const QString kElsewhere = QStringLiteral("copied elsewhere before");

QPushButton* button(CSummaryDlg& box, const char* name)
{
    return box.findChild<QPushButton*>(QString::fromLatin1(name));
}

// A box open with a game's result, and what the player did to it.
struct OpenBox {
    CSummaryDlg box;
    std::optional<int> closedWith;

    explicit OpenBox(const QString& result = kResult)
    {
        QGuiApplication::clipboard()->setText(kElsewhere);
        QObject::connect(&box, &QDialog::finished, [this](int code) { closedWith = code; });
        box.present(QStringLiteral("DONE!\r\n\r\nScore: 100"), result);
        EXPECT_TRUE(box.isVisible());
    }
    void key(QWidget* at, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        ASSERT_NE(at, nullptr);
        QTest::keyClick(at, key, modifiers);
    }
};

TEST(SummaryBox, CopyResultAndCtrlCPutTheResultOnTheClipboard)
{
    struct Way {
        const char* name;
        std::function<void(OpenBox&)> copy;
    };
    const Way ways[] = {
        {"the button", [](OpenBox& o) { QTest::mouseClick(button(o.box, "copyResult"), Qt::LeftButton); }},
        {"Ctrl+C", [](OpenBox& o) { o.key(o.box.focusWidget(), Qt::Key_C, Qt::ControlModifier); }},
        {"Ctrl+C on the button", [](OpenBox& o) {
             button(o.box, "copyResult")->setFocus();
             o.key(button(o.box, "copyResult"), Qt::Key_C, Qt::ControlModifier);
         }},
        {"Space on the button", [](OpenBox& o) {
             button(o.box, "copyResult")->setFocus();
             o.key(button(o.box, "copyResult"), Qt::Key_Space);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        OpenBox o;
        ASSERT_TRUE(button(o.box, "copyResult")->isVisible());
        EXPECT_EQ(o.box.focusWidget(), button(o.box, "exit")) << "Exit has the focus as the box opens";
        way.copy(o);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), kResult.toStdString());
        EXPECT_NE(button(o.box, "copyResult")->text(), QStringLiteral("Copy Result")) << "the label says it is done";
        EXPECT_FALSE(o.closedWith) << "the box stays open";

        // Shown again, it reads as it did at first and copies again.
        o.box.reject();
        QGuiApplication::clipboard()->setText(kElsewhere);
        o.box.presentAgain();
        EXPECT_EQ(button(o.box, "copyResult")->text().toStdString(), "Copy Result");
        way.copy(o);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), kResult.toStdString());
    }
}

TEST(SummaryBox, EnterMeansExitAndEscClosesWhereverTheFocusIs)
{
    struct Case {
        const char* focus;
        Qt::Key key;
        int closedWith;
    };
    for (const Case& c : {Case{"exit", Qt::Key_Return, QDialog::Accepted},
                          Case{"copyResult", Qt::Key_Return, QDialog::Accepted},
                          Case{"copyResult", Qt::Key_Enter, QDialog::Accepted},
                          Case{"exit", Qt::Key_Escape, QDialog::Rejected},
                          Case{"copyResult", Qt::Key_Escape, QDialog::Rejected}}) {
        SCOPED_TRACE(::testing::Message() << c.focus << " " << c.key);
        OpenBox o;
        button(o.box, c.focus)->setFocus();
        o.key(button(o.box, c.focus), c.key);
        EXPECT_EQ(o.closedWith, c.closedWith);
        EXPECT_TRUE(button(o.box, "exit")->isDefault());
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), kElsewhere.toStdString())
            << "closing copies nothing";
    }
}

TEST(SummaryBox, TheButtonsSideBySideAndExitAloneWithoutAResult)
{
    OpenBox withResult;
    const QRect copy = button(withResult.box, "copyResult")->geometry();
    const QRect exit = button(withResult.box, "exit")->geometry();
    EXPECT_EQ(copy.top(), exit.top());
    EXPECT_LT(copy.right(), exit.left());
    EXPECT_LE(std::abs(copy.left() - (withResult.box.width() - 1 - exit.right())), 1) << "centred on the row";
    // A screen reader names the button and says what it does.
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(button(withResult.box, "copyResult"));
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->text(QAccessible::Name).toStdString(), "Copy Result");
    EXPECT_FALSE(told->text(QAccessible::Description).isEmpty());
    withResult.box.reject();

    // The box before any game has nothing to copy: Exit stands alone, in the middle, as it always has.
    OpenBox empty{QString()};
    EXPECT_FALSE(button(empty.box, "copyResult")->isVisible());
    const QRect alone = button(empty.box, "exit")->geometry();
    EXPECT_EQ(alone.top(), exit.top());
    EXPECT_LE(std::abs(alone.left() - (empty.box.width() - 1 - alone.right())), 1);
    empty.key(empty.box.focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), kElsewhere.toStdString());
}

} // namespace
} // namespace tamri::test
