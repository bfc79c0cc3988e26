// A game controller at the main window: its inputs reach the game as the keys' do; A, B and Start
// work the picture chooser, the boxes and a small pad menu; a pad unplugged pauses the game.
#include "app/CMainFrame.h"

#include "app/PictureChooser.h"
#include "platform/GameControllers.h"
#include "puzzle/Pause.h"
#include "puzzle/PadReader.h"
#include "ui/CTAMRIView.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStyleHints>

namespace tamri {
namespace {

// Qt tells the desktop's key-repeat rate but not the wait before it: the usual half second.
constexpr int kPadRepeatDelayMs = 500;

// The key a pad's input stands for inside a box, a menu or the chooser.
std::optional<Qt::Key> keyInBox(const PadAction& action)
{
    if (const std::optional<PadCommand> command = action.command()) {
        if (command == PadCommand::Confirm)
            return Qt::Key_Return;
        if (command == PadCommand::Back)
            return Qt::Key_Escape;
        return std::nullopt;
    }
    const Input* input = action.input();
    if (!input || input->kind != Input::Kind::Key)
        return std::nullopt;
    switch (input->key) {
    case GameKey::CellLeft:
        return Qt::Key_Left;
    case GameKey::CellRight:
        return Qt::Key_Right;
    case GameKey::CellUp:
        return Qt::Key_Up;
    case GameKey::CellDown:
        return Qt::Key_Down;
    default:
        return std::nullopt;
    }
}

void sendKey(QWidget* widget, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace

void CMainFrame::followControllers(GameControllers& controllers)
{
    if (!m_padReader)
        m_padReader = std::make_unique<PadReader>();
    connect(&controllers, &GameControllers::padEvent, this, &CMainFrame::onPadEvent);
    connect(&m_padRepeat, &QTimer::timeout, this, [this] {
        if (const std::optional<Input> again = m_padReader->repeat())
            onPadAction(PadAction{*again});
        // After the first step the pace of a held key, as the desktop sets it.
        m_padRepeat.setInterval(1000 / std::max(1, QGuiApplication::styleHints()->keyboardAutoRepeatRate()));
    });
}

void CMainFrame::onPadEvent(const PadEvent& event)
{
    const std::optional<Input> before = m_padReader->repeat();
    const std::vector<PadAction> actions = m_padReader->read(event);
    // The help names the buttons of the pad in the player's hands, from its first use.
    if (!actions.empty() && event.kind != PadEvent::Kind::Removed)
        m_view.nameControlsOf(event.family);
    for (const PadAction& action : actions)
        onPadAction(action);
    const std::optional<Input> after = m_padReader->repeat();
    if (!after) {
        m_padRepeat.stop();
    } else if (!before || before->key != after->key) {
        // A held direction waits as long as a held key does before it repeats.
        m_padRepeat.start(kPadRepeatDelayMs);
    }
}

void CMainFrame::onPadAction(const PadAction& action)
{
    // A menu or a box open over the window takes the pad as it would the keys.
    QWidget* over = QApplication::activePopupWidget();
    if (!over)
        over = QApplication::activeModalWidget();
    if (action.command() == PadCommand::Unplugged) {
        m_view.handle(Input::pause());
        return;
    }
    // Whatever a pad does first after a pause only ends it, as a key or a click would.
    if (gamePaused(m_view.state().position) && action.command()) {
        m_view.handle(Input::keyPress(GameKey::Other));
        return;
    }
    if (over && over != this) {
        if (const std::optional<Qt::Key> key = keyInBox(action))
            sendKey(over->focusWidget() ? over->focusWidget() : over, *key);
        return;
    }
    if (const Input* input = action.input()) {
        m_view.handle(onScreen(m_view.state(), *input));
        return;
    }
    switch (*action.command()) {
    case PadCommand::Confirm:
        // On the home page, the pictures to choose from; over a game, A does nothing.
        if (!m_view.state().position.course.m_bGameOn && m_view.state().ui.flags.m_bHelpShown)
            onFilePictures();
        break;
    case PadCommand::Back:
        m_view.handle(Input::keyPress(backKey(m_view.state())));
        break;
    case PadCommand::Menu:
        showPadMenu();
        break;
    case PadCommand::Unplugged:
        break;
    }
}

void CMainFrame::showPadMenu()
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Pictures"), this, &CMainFrame::onFilePictures);
    menu->addAction(tr("Difficulty"), this, [this] { m_view.handle(Input::keyPress(GameKey::Difficulty)); });
    menu->addAction(tr("Instructions"), this, [this] { m_view.handle(Input::keyPress(GameKey::F1)); });
    menu->addAction(m_fullScreenAction);
    menu->addAction(tr("Give Up This Game"), this, [this] { m_view.handle(Input::keyPress(GameKey::End)); });
    menu->addAction(tr("Quit"), this, &QWidget::close);
    menu->setActiveAction(menu->actions().constFirst());
    const QPoint centre = m_view.mapToGlobal(m_view.rect().center());
    menu->popup(centre - QPoint(menu->sizeHint().width() / 2, menu->sizeHint().height() / 2));
}

void CMainFrame::onFilePictures()
{
    if (m_chooser)
        return;
    const Size area = m_view.pictureArea();
    auto* chooser = new PictureChooser(PictureChooser::picturesFor(area.cx, area.cy, m_recent.files()), this);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    m_chooser = chooser;
    // Opening may show a message box: once the chooser has gone, not inside its signal.
    connect(chooser, &PictureChooser::chosen, this,
            [this](const QString& path) { QTimer::singleShot(0, this, [this, path] { openFile(path); }); });
    connect(chooser, &QDialog::finished, this, &CMainFrame::redrawView);
    chooser->setWindowModality(Qt::WindowModal);
    chooser->show();
}

} // namespace tamri
