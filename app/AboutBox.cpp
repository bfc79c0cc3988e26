#include "app/AboutBox.h"

#include "BuildInfo.h"

#include "puzzle/HelpTexts.h"
#include "ui/DrawingTypes.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tamri {

QString CAboutDlg::versionLine()
{
    return tr("TAMRI Version %1").arg(toQString(kGameLabel));
}

QString CAboutDlg::keysLine()
{
    // Two spaces after "difficulty," and one at the end, as the box has always read.
    return tr("To view the instructions or to change the difficulty,  press F1. To print the instructions, "
              "press Ctrl and P. To quit a game, press the End key. To exit, press Alt and F4. ");
}

QString CAboutDlg::licenceLine()
{
    return tr("Release %1. TAMRI is free software: you may share and change it under the GNU General Public License, "
              "version 3 or (at your option) any later version. It comes with no warranty.")
        .arg(toQString(kReleaseVersion));
}

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("About TAMRI"));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* version = new QLabel(versionLine(), this);
    auto* notice = new QLabel(toQString(makerNotice()), this);
    auto* keys = new QLabel(keysLine(), this);
    auto* licence = new QLabel(licenceLine(), this);
    for (QLabel* label : {version, notice, keys, licence})
        label->setTextFormat(Qt::PlainText);
    licence->setWordWrap(true);
    licence->setObjectName(QStringLiteral("licence"));
    keys->setWordWrap(true);
    keys->setObjectName(QStringLiteral("keys"));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1);
    layout->addWidget(version, 0, 1);
    layout->addWidget(notice, 1, 1);
    layout->addWidget(ok, 0, 2, Qt::AlignTop);
    layout->addWidget(keys, 2, 0, 1, 3);
    layout->addWidget(licence, 3, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    setMinimumWidth(520);
}

} // namespace tamri
