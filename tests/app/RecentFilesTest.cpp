#include "app/RecentFiles.h"
#include "app/Settings.h"

#include <QFile>

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tamri {
namespace {

class RecentFilesTest : public ::testing::Test {
protected:
    QString iniPath() const { return m_dir.filePath("settings.ini"); }
    QTemporaryDir m_dir;
};

TEST_F(RecentFilesTest, KeepsEightNewestFirstWithoutDuplicates)
{
    QSettings settings(iniPath(), QSettings::IniFormat);
    RecentFiles recent(settings);
    for (int i = 1; i <= 10; ++i)
        recent.add(QStringLiteral("/p/%1.bmp").arg(i));
    recent.add("/p/5.bmp");

    const QStringList expected{"/p/5.bmp", "/p/10.bmp", "/p/9.bmp", "/p/8.bmp",
                               "/p/7.bmp", "/p/6.bmp", "/p/4.bmp", "/p/3.bmp"};
    EXPECT_EQ(recent.files(), expected);
}

TEST_F(RecentFilesTest, IsWrittenAtEachChangeSoANewRunSeesIt)
{
    {
        QSettings settings(iniPath(), QSettings::IniFormat);
        RecentFiles recent(settings);
        recent.add("/a.bmp");
        recent.add("/b.bmp");
        recent.add("/c.bmp");
        recent.remove("/b.bmp");
        EXPECT_TRUE(recent.saved());
    }
    QSettings reread(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(reread.value("Recent File List/File1").toString(), "/c.bmp");
    EXPECT_EQ(reread.value("Recent File List/File2").toString(), "/a.bmp");
    EXPECT_FALSE(reread.contains("Recent File List/File3")) << "a removed entry must not linger";

    RecentFiles again(reread);
    EXPECT_EQ(again.files(), (QStringList{"/c.bmp", "/a.bmp"}));
}

TEST(RecentFilesDisplay, ShortensToThirtyCharactersKeepingTheFileName)
{
    struct Case { QString path, shown; };
    const Case cases[] = {
        {"/home/me/a.bmp", "/home/me/a.bmp"},
        {"/home/player/pictures/holiday/beach.bmp", "/home/.../holiday/beach.bmp"},
        {"/home/player/a/very/deep/folder/tree/x.bmp", "/home/.../folder/tree/x.bmp"},
        {"/home/player/pictures/an-extremely-long-file-name.bmp", "an-extremely-long-file-name.bmp"},
    };
    for (const Case& c : cases) {
        const QString shown = RecentFiles::displayName(c.path);
        EXPECT_EQ(shown, c.shown) << c.path.toStdString();
        if (c.shown.size() <= RecentFiles::kDisplayLength) {
            EXPECT_LE(shown.size(), RecentFiles::kDisplayLength);
        }
    }
}

} // namespace
} // namespace tamri

namespace tamri {
namespace {

TEST_F(RecentFilesTest, AnUnreadableSettingsFileIsMovedAsideAndANewListIsKept)
{
    {
        QFile garbage(iniPath());
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        QByteArray bytes;
        for (int i = 0; i < 3000; ++i)
            bytes.append(static_cast<char>((i * 7919 + 13) % 256));
        garbage.write(bytes);
    }
    {
        const std::unique_ptr<QSettings> settings = openSettings(iniPath());
        RecentFiles recent(*settings);
        EXPECT_TRUE(recent.files().isEmpty());
        recent.add("/pictures/a.bmp");
        EXPECT_TRUE(recent.saved());
    }
    EXPECT_TRUE(QFile::exists(iniPath() + ".broken")) << "the broken file is kept for the player";
    QSettings reread(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(reread.value("Recent File List/File1").toString(), "/pictures/a.bmp");
}

TEST_F(RecentFilesTest, DamagedEntriesAreLeftOutAndTheRestKept)
{
    {
        QSettings settings(iniPath(), QSettings::IniFormat);
        settings.setValue("Recent File List/File1", "/pictures/good.bmp");
        settings.setValue("Recent File List/File2", QStringLiteral("bin\x01\x02ary"));
        settings.setValue("Recent File List/File3", "relative/path.bmp");
        settings.setValue("Recent File List/File4", "/pictures/also-good.bmp");
    }
    const std::unique_ptr<QSettings> settings = openSettings(iniPath());
    RecentFiles recent(*settings);
    EXPECT_EQ(recent.files(), (QStringList{"/pictures/good.bmp", "/pictures/also-good.bmp"}));
}

TEST_F(RecentFilesTest, AnUnwritableStoreKeepsTheListInMemory)
{
    // A folder that is a file cannot hold the settings, whoever runs the test.
    QFile blocker(m_dir.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSettings settings(m_dir.filePath("not-a-folder/settings.ini"), QSettings::IniFormat);
    RecentFiles recent(settings);
    recent.add("/pictures/a.bmp");
    recent.add("/pictures/b.bmp");
    EXPECT_FALSE(recent.saved());
    EXPECT_EQ(recent.files(), (QStringList{"/pictures/b.bmp", "/pictures/a.bmp"}));
}

} // namespace
} // namespace tamri
