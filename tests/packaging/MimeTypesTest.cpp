// "Open With" in a file manager offers the game for the MIME types its desktop entry declares, and
// software centres list those of its metainfo: both must be exactly the formats the program reads,
// and every extension the Open dialog lists must belong to one of them.
#include "opening/PictureFormats.h"

#include <QFile>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace tamri {
namespace {

QString contents(const char* path)
{
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QSet<QString> setOf(const QStringList& list)
{
    return QSet<QString>(list.begin(), list.end());
}

TEST(MimeTypes, TheDesktopEntryAndTheMetainfoDeclareTheFormatsTheProgramReads)
{
    const QString desktop = contents(TAMRI_DESKTOP_FILE);
    const QString metainfo = contents(TAMRI_METAINFO_FILE);
    ASSERT_FALSE(desktop.isEmpty());
    ASSERT_FALSE(metainfo.isEmpty());

    const QRegularExpressionMatch mimeLine = QRegularExpression("^MimeType=(.*)$", QRegularExpression::MultilineOption).match(desktop);
    ASSERT_TRUE(mimeLine.hasMatch());
    const QSet<QString> declared = setOf(mimeLine.captured(1).split(u';', Qt::SkipEmptyParts));
    QStringList provided;
    for (auto it = QRegularExpression("<mediatype>([^<]*)</mediatype>").globalMatch(metainfo); it.hasNext();)
        provided.append(it.next().captured(1));
    const QSet<QString> read = setOf(readMimeTypes());

    EXPECT_EQ(declared, read);
    EXPECT_EQ(setOf(provided), read);
    EXPECT_EQ(provided.size(), read.size()) << "each type once";
    // One file at a time, as the program takes one picture.
    EXPECT_TRUE(QRegularExpression("^Exec=tamri .*%f$", QRegularExpression::MultilineOption).match(desktop).hasMatch());
}

TEST(MimeTypes, EveryExtensionTheOpenDialogListsBelongsToADeclaredType)
{
    const QSet<QString> read = setOf(readMimeTypes());
    const QMimeDatabase mime;
    for (const QString& extension : readExtensions()) {
        const QMimeType type = mime.mimeTypeForFile("picture." + extension, QMimeDatabase::MatchExtension);
        bool declared = read.contains(type.name());
        for (const QString& alias : type.aliases())
            declared = declared || read.contains(alias);
        EXPECT_TRUE(declared) << extension.toStdString() << " is " << type.name().toStdString();
    }
    EXPECT_TRUE(readExtensions().contains("jpg"));
    EXPECT_TRUE(readExtensions().contains("webp")) << "the image format plugins are installed";
}

} // namespace
} // namespace tamri
