#pragma once
#include <QDialog>

namespace tamri {

// Help > About: the version, the maker's notice and a reminder of the main keys.
class CAboutDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    static const QString kVersionLine;
    static const QString kKeysLine;
    // The release number and the licence, under the box's own lines.
    static const QString kLicenceLine;
};

} // namespace tamri
