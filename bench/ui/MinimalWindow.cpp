// The start-up peer: a Qt Widgets program that shows an empty maximised window, says so at its
// first paint and leaves, as the game does at its first screen with TAMRI_QUIT_AFTER_START.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

namespace {

class EmptyWindow final : public QMainWindow {
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QMainWindow::paintEvent(event);
        std::fputs("empty window: first screen\n", stderr);
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    EmptyWindow window;
    window.showMaximized();
    return QApplication::exec();
}
