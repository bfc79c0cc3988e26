#pragma once
#include <QString>
#include <QStringList>

class QSettings;

namespace tamri {

// The most recently opened files, newest first, kept in the settings under
// "Recent File List" as File1..File8. The list is written whenever it changes, so a crash
// loses nothing.
class RecentFiles {
public:
    static constexpr int kCapacity = 8;
    static constexpr int kDisplayLength = 30;

    explicit RecentFiles(QSettings& settings);

    const QStringList& files() const { return m_files; }

    void add(const QString& path);
    void remove(const QString& path);

    // The menu text for a path: shortened to kDisplayLength characters by leaving out
    // folders from the middle, keeping the file name whole.
    static QString displayName(const QString& path);

    // False after a write failed; the list in memory is still complete.
    bool saved() const { return m_saved; }

    // An entry worth keeping: an absolute path without control characters.
    static bool looksLikeAPath(const QString& path);

private:
    void load();
    void save();

    QSettings& m_settings;
    QStringList m_files;
    bool m_saved = true;
};

} // namespace tamri
