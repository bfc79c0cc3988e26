#include "app/RecentFiles.h"

#include "app/Settings.h"

#include <QCoreApplication>
#include <QSettings>

#include <algorithm>

namespace tamri {
namespace {

// The texts of this file, translated under one context.
struct RecentFilesWords {
    Q_DECLARE_TR_FUNCTIONS(RecentFiles)
};

const QString kGroup = QStringLiteral("Recent File List");

QString entryKey(int index)
{
    return QStringLiteral("File%1").arg(index + 1);
}

} // namespace

RecentFiles::RecentFiles(QSettings& settings)
    : m_settings(settings)
{
    load();
}

void RecentFiles::load()
{
    int broken = 0;
    m_settings.beginGroup(kGroup);
    for (int i = 0; i < kCapacity; ++i) {
        const QVariant value = m_settings.value(entryKey(i));
        if (!value.isValid())
            continue;
        const QString path = value.toString();
        if (!looksLikeAPath(path))
            ++broken;
        else if (!m_files.contains(path))
            m_files.append(path);
    }
    m_settings.endGroup();
    if (broken > 0)
        reportSettingsProblem(RecentFilesWords::tr("%1 damaged recent-file entries in %2 were left out.")
                                             .arg(broken)
                                             .arg(m_settings.fileName()));
}

bool RecentFiles::looksLikeAPath(const QString& path)
{
    if (!path.startsWith(u'/') || path.size() > 4096)
        return false;
    return std::none_of(path.begin(), path.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

void RecentFiles::save()
{
    m_settings.beginGroup(kGroup);
    m_settings.remove(QString()); // the whole group: shorter lists must not keep stale entries
    for (int i = 0; i < m_files.size(); ++i)
        m_settings.setValue(entryKey(i), m_files[i]);
    m_settings.endGroup();
    m_settings.sync();
    const bool saved = m_settings.status() == QSettings::NoError;
    // Said once: the list stays whole in memory, and a later write may succeed.
    if (!saved && m_saved)
        reportSettingsProblem(RecentFilesWords::tr("the recent-file list could not be saved in %1.").arg(m_settings.fileName()));
    m_saved = saved;
}

void RecentFiles::add(const QString& path)
{
    m_files.removeAll(path);
    m_files.prepend(path);
    while (m_files.size() > kCapacity)
        m_files.removeLast();
    save();
}

void RecentFiles::remove(const QString& path)
{
    if (m_files.removeAll(path) > 0)
        save();
}

QString RecentFiles::displayName(const QString& path)
{
    if (path.size() <= kDisplayLength)
        return path;
    const qsizetype lastSlash = path.lastIndexOf(u'/');
    const QString fileName = path.mid(lastSlash + 1);
    if (lastSlash < 0 || fileName.size() + 4 >= kDisplayLength)
        return fileName;

    // Keep the first folder and as many trailing folders as fit, with "..." in between.
    const QStringList parts = path.left(lastSlash).split(u'/');
    const QString head = parts.size() > 1 ? parts[0] + u'/' + parts[1] : parts[0];
    QString tail = fileName;
    for (qsizetype i = parts.size() - 1; i >= 2; --i) {
        const QString longer = parts[i] + u'/' + tail;
        if (head.size() + 5 + longer.size() > kDisplayLength)
            break;
        tail = longer;
    }
    QString shortened = head + QStringLiteral("/.../") + tail;
    if (shortened.size() > kDisplayLength)
        shortened = QStringLiteral(".../") + fileName;
    return shortened;
}

} // namespace tamri
