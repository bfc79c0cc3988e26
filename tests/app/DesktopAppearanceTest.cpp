// The desktop's look as the settings portal tells it, on a private session bus of the test's own
// with a fake portal: what it answers at the start, each setting it sends after, a setting it
// lacks, and no bus at all, which leaves no preference.
#include "platform/DesktopAppearance.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

namespace tamri {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");

// The settings a portal holds, answered as real portals answer Read: the value in two variants,
// or the portal's error for a setting it does not have.
class FakePortal final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    std::map<QString, uint> settings;

public Q_SLOTS:
    QDBusVariant Read(const QString& group, const QString& key)
    {
        if (group != kGroup || !settings.count(key)) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("Requested setting not found"));
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(settings.at(key))));
    }
};

// A session bus of the test's own, ended with the test.
class PrivateBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        ASSERT_TRUE(m_daemon.waitForStarted()) << "dbus-daemon did not start (scripts/test installs dbus)";
        while (!m_daemon.canReadLine())
            ASSERT_TRUE(m_daemon.waitForReadyRead()) << "dbus-daemon gave no address";
        m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
    }
    void TearDown() override
    {
        for (const QString& name : m_connections)
            QDBusConnection::disconnectFromBus(name);
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    QDBusConnection connect(const QString& name)
    {
        m_connections.append(name);
        return QDBusConnection::connectToBus(m_address, name);
    }

    // The fake portal on a connection of its own, as the real one is another program.
    QDBusConnection publish(FakePortal& portal)
    {
        QDBusConnection bus = connect(QStringLiteral("portal"));
        EXPECT_TRUE(bus.registerObject(kPath, &portal, QDBusConnection::ExportAllSlots));
        EXPECT_TRUE(bus.registerService(kService));
        return bus;
    }

    static void send(QDBusConnection& bus, const QString& group, const QString& key, uint value)
    {
        QDBusMessage signal =
            QDBusMessage::createSignal(kPath, QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        ASSERT_TRUE(bus.send(signal));
    }

    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

bool sameLook(DesktopLook a, DesktopLook b)
{
    return a.scheme == b.scheme && a.highContrast == b.highContrast;
}

TEST_F(PrivateBus, TheLookIsThePortalsAndFollowsEachSettingItSends)
{
    FakePortal portal;
    portal.settings = {{QStringLiteral("color-scheme"), 1}, {QStringLiteral("contrast"), 0}};
    QDBusConnection portalBus = publish(portal);

    DesktopAppearance appearance(connect(QStringLiteral("game")));
    QSignalSpy changes(&appearance, &DesktopAppearance::changed);
    ASSERT_TRUE(changes.wait(10000)) << "the portal's answer never came";
    EXPECT_TRUE(sameLook(appearance.look(), {ColorScheme::Dark, false}));

    const struct {
        const char* name;
        QString group, key;
        uint value;
        DesktopLook look;
    } steps[] = {
        {"to light", kGroup, QStringLiteral("color-scheme"), 2, {ColorScheme::Light, false}},
        {"to high contrast", kGroup, QStringLiteral("contrast"), 1, {ColorScheme::Light, true}},
        {"to no preference", kGroup, QStringLiteral("color-scheme"), 0, {ColorScheme::NoPreference, true}},
        {"a scheme the portal may add later", kGroup, QStringLiteral("color-scheme"), 7, {ColorScheme::NoPreference, true}},
        {"another group's setting", QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("contrast"), 0,
         {ColorScheme::NoPreference, true}},
        {"back to dark", kGroup, QStringLiteral("color-scheme"), 1, {ColorScheme::Dark, true}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        changes.clear();
        send(portalBus, step.group, step.key, step.value);
        // A setting that changes nothing is told nothing: the next one must be the first heard.
        if (!sameLook(step.look, appearance.look())) {
            ASSERT_TRUE(changes.wait(10000));
        }
        EXPECT_TRUE(sameLook(appearance.look(), step.look));
    }
}

// A portal without the contrast setting: its scheme is taken, the rest stays as no preference.
TEST_F(PrivateBus, ASettingThePortalLacksStaysWithoutPreference)
{
    FakePortal portal;
    portal.settings = {{QStringLiteral("color-scheme"), 2}};
    QDBusConnection portalBus = publish(portal);
    DesktopAppearance appearance(connect(QStringLiteral("game")));
    QSignalSpy changes(&appearance, &DesktopAppearance::changed);
    ASSERT_TRUE(changes.wait(10000));
    EXPECT_TRUE(sameLook(appearance.look(), {ColorScheme::Light, false}));
}

TEST(DesktopAppearance, WithNoBusThereIsNoPreference)
{
    const DesktopAppearance appearance(QDBusConnection(QStringLiteral("never connected")));
    EXPECT_TRUE(sameLook(appearance.look(), {}));
}

} // namespace
} // namespace tamri

#include "DesktopAppearanceTest.moc"
