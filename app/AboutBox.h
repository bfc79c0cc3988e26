#pragma once
#include <QDialog>

namespace tamri {

// Help > About: the version, the maker's notice and a reminder of the main keys.
class CAboutDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    // In the player's language, so built when asked, after the translations are installed.
    static QString versionLine();
    static QString keysLine();
    // The release number and the licence, under the box's own lines.
    static QString licenceLine();
};

} // namespace tamri
