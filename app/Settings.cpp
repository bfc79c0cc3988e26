#include "app/Settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <cstdio>

namespace tamri {
namespace {

// The texts of this file, translated under one context.
struct SettingsWords {
    Q_DECLARE_TR_FUNCTIONS(Settings)
};

std::unique_ptr<QSettings> makeSettings(const QString& fileName)
{
    return fileName.isEmpty() ? std::make_unique<QSettings>()
                              : std::make_unique<QSettings>(fileName, QSettings::IniFormat);
}

} // namespace

void reportSettingsProblem(const QString& text)
{
    std::fprintf(stderr, "tamri: %s\n", qPrintable(text));
}

std::unique_ptr<QSettings> openSettings(const QString& fileName)
{
    std::unique_ptr<QSettings> settings = makeSettings(fileName);
    settings->allKeys(); // the file is read on first use; its status is known only then
    if (settings->status() != QSettings::FormatError)
        return settings;

    // Qt will not write over a file it could not read, so the recent files would never be
    // kept again: keep the broken file for the player to look at, and start afresh.
    const QString path = settings->fileName();
    settings.reset();
    const QString aside = path + QStringLiteral(".broken");
    QFile::remove(aside);
    if (QFile::rename(path, aside))
        reportSettingsProblem(SettingsWords::tr("the settings file %1 could not be read; it was moved to %2 "
                                                "and the game starts with an empty recent-file list.")
                                          .arg(path, aside));
    else
        reportSettingsProblem(SettingsWords::tr("the settings file %1 could not be read; the game starts with "
                                                "an empty recent-file list.")
                                          .arg(path));
    return makeSettings(fileName);
}

} // namespace tamri
