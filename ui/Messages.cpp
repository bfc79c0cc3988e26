#include "ui/Messages.h"

#include <QMessageBox>

#include <cstdio>

namespace tamri {
namespace {

bool g_toStandardError = false;

} // namespace

void sendMessagesToStandardError(bool enabled)
{
    g_toStandardError = enabled;
}

void showMessage(QWidget* parent, const QString& text)
{
    if (g_toStandardError) {
        std::fprintf(stderr, "tamri: %s\n", qPrintable(text));
        return;
    }
    QMessageBox::warning(parent, QStringLiteral("TAMRI"), text);
}

void showInformation(QWidget* parent, const QString& text)
{
    if (g_toStandardError) {
        std::printf("%s\n", qPrintable(text));
        return;
    }
    QMessageBox::information(parent, QStringLiteral("TAMRI"), text);
}

} // namespace tamri
