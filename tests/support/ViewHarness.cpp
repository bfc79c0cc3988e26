/*
 * Drives one view as a player would and collects what comes out of it: sounds, quit statuses and
 * the texts of boxes. A picture is opened through the document first and then handed to the view;
 * mouse and key input goes straight to the view and is followed by settle(), which runs the event
 * loop until no ending is pending. A modal box needs a live ModalCloser, whose timer goes on
 * ticking inside the box's own event loop.
 */
#include "tests/support/ViewHarness.h"

#include "tests/support/BmpWriter.h"
#include "ui/DrawingTypes.h"

#include <QMessageBox>
#include <QTest>

namespace tamri::test {

QRgb rgbOf(Colour c)
{
    return toQColor(c).rgb();
}

void runProgram(QProcess& game, const QStringList& arguments, const QString& configFolder, bool quitAfterStart,
                int timeoutMs)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", configFolder);
    environment.insert("XDG_DATA_HOME", configFolder + "/data"); // the records, kept apart likewise
    if (quitAfterStart)
        environment.insert("TAMRI_QUIT_AFTER_START", "1");
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(TAMRI_PROGRAM), arguments);
    game.waitForFinished(timeoutMs);
}

ModalCloser::ModalCloser()
{
    m_poll.setInterval(5);
    QObject::connect(&m_poll, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        // The order of the casts matters: a QMessageBox is a QDialog too, so the general case,
        // which rejects, has to come last.
        if (auto* summary = qobject_cast<CSummaryDlg*>(modal)) {
            // Kept before onSummary runs, so the callback finds this box's text in `summaries`.
            summaries.push_back(summary->shownText());
            if (onSummary)
                onSummary();
            summary->accept();
        } else if (auto* message = qobject_cast<QMessageBox*>(modal)) {
            messages.push_back(message->text());
            message->accept();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    });
    m_poll.start();
}

bool ModalCloser::waitForMessages(std::size_t count)
{
    // qWaitFor runs the event loop, so m_poll goes on closing boxes meanwhile; after five seconds
    // it gives up and this returns false.
    return QTest::qWaitFor([this, count] { return messages.size() >= count; });
}

ViewHarness::ViewHarness(QSize client, std::uint32_t seed)
{
    view = std::make_unique<CTAMRIView>(summary, sound, clock, seed);
    m_input = view.get();
    view->setQuitFunction([this](int status) { quits.push_back(status); });
    view->setFixedSize(client);
    QObject::connect(view.get(), &CTAMRIView::gameClosed, [this] { doc.forgetPath(); });
    view->show();
    view->handle(Input::redraw());
}

OpenResult ViewHarness::open(const QString& path)
{
    OpenOptions fitted = options;
    // Only the copy gets the view's present picture area; `options` stays as the test set it.
    fitted.area = m_input->pictureArea();
    const OpenOutcome outcome = openPicture(doc, path, fitted);
    // An unexpected format that brings no picture sends openFailed and then the redraw below as
    // well; SamePath without a picture sends the view nothing.
    if (outcome.result == OpenResult::UnexpectedFormat)
        m_input->handle(Input::openFailed());
    if (outcome.picture)
        m_input->showPicture(outcome.picture);
    else if (outcome.result != OpenResult::SamePath)
        m_input->handle(Input::redraw());
    return outcome.result;
}

QString ViewHarness::writePicture(const QString& name, int width, int height, bool indexed)
{
    BmpOptions bmp;
    if (indexed) {
        bmp.bitsPerPixel = 8;
        bmp.palette = patternPalette(256);
    }
    const QString path = folder.filePath(name);
    writeFile(path.toStdString(), writeBmp(patternImage(width, height, 3, indexed), bmp));
    return path;
}

void ViewHarness::drag(QPoint from, QPoint to)
{
    QTest::mousePress(m_input, Qt::LeftButton, {}, from);
    QTest::mouseRelease(m_input, Qt::LeftButton, {}, to);
    settle();
}

void ViewHarness::key(Qt::Key key)
{
    QTest::keyClick(m_input, key);
    settle();
}

void ViewHarness::settle()
{
    // What the input queued runs; a closing game's sound and box end once a ModalCloser has
    // closed the box.
    QCoreApplication::processEvents();
    // Running out of time only warns: the test goes on with the ending still pending.
    if (!QTest::qWaitFor([this] { return !m_input->endingPending(); }))
        qWarning("a summary box was left open");
}

} // namespace tamri::test
