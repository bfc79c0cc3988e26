#include "ui/Messages.h"

#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace tamri {
namespace {

bool g_toStandardError = false;

void show(QWidget* parent, QMessageBox::Icon icon, const QString& text, std::function<void()> closed)
{
    auto* box = new QMessageBox(icon, QStringLiteral("TAMRI"), text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (closed)
        QObject::connect(box, &QDialog::finished, box, [closed = std::move(closed)](int) { closed(); });
    box->open();
}

void later(std::function<void()> closed)
{
    if (closed)
        QTimer::singleShot(0, std::move(closed));
}

} // namespace

void sendMessagesToStandardError(bool enabled)
{
    g_toStandardError = enabled;
}

void showMessage(QWidget* parent, const QString& text, std::function<void()> closed)
{
    if (g_toStandardError) {
        std::fprintf(stderr, "tamri: %s\n", qPrintable(text));
        later(std::move(closed));
        return;
    }
    show(parent, QMessageBox::Warning, text, std::move(closed));
}

void showInformation(QWidget* parent, const QString& text, std::function<void()> closed)
{
    if (g_toStandardError) {
        std::printf("%s\n", qPrintable(text));
        later(std::move(closed));
        return;
    }
    show(parent, QMessageBox::Information, text, std::move(closed));
}

} // namespace tamri
