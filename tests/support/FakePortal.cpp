/*
 * Answers setting reads over D-Bus and gives each test a dbus-daemon of its own for them to travel
 * on. SetUp has to learn the daemon's address before connect can use it, and publish goes through
 * connect too. Both leave their connection names in one list, which TearDown works through before
 * it ends the daemon.
 */
#include "tests/support/FakePortal.h"

#include <QDBusMessage>

namespace tamri::test {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");

} // namespace

QDBusVariant FakePortal::Read(const QString& group, const QString& key)
{
    // Once sendErrorReply has run, QtDBus ignores the value returned, so the empty variant never
    // goes out.
    if (group != FakePortal::group() || !settings.count(key)) {
        sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("Requested setting not found"));
        return {};
    }
    return QDBusVariant(QVariant::fromValue(QDBusVariant(settings.at(key))));
}

void PrivateBus::SetUp()
{
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    ASSERT_TRUE(m_daemon.waitForStarted()) << "dbus-daemon did not start (scripts/test installs dbus)";
    // Output can arrive in pieces, so the loop waits for a whole line before the address is read.
    while (!m_daemon.canReadLine())
        ASSERT_TRUE(m_daemon.waitForReadyRead()) << "dbus-daemon gave no address";
    m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
}

void PrivateBus::TearDown()
{
    for (const QString& name : m_connections)
        QDBusConnection::disconnectFromBus(name);
    m_daemon.terminate();
    m_daemon.waitForFinished();
}

QDBusConnection PrivateBus::connect(const QString& name)
{
    // QtDBus keeps connections by name across the process: a repeated name would give back the
    // earlier connection, and publish already takes "portal".
    m_connections.append(name);
    return QDBusConnection::connectToBus(m_address, name);
}

QDBusConnection PrivateBus::publish(FakePortal& portal)
{
    QDBusConnection bus = connect(QStringLiteral("portal"));
    EXPECT_TRUE(bus.registerObject(kPath, &portal, QDBusConnection::ExportAllSlots));
    EXPECT_TRUE(bus.registerService(kService));
    return bus;
}

void PrivateBus::send(QDBusConnection& bus, const QString& group, const QString& key, uint value)
{
    QDBusMessage signal =
        QDBusMessage::createSignal(kPath, QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
    signal << group << key << QVariant::fromValue(QDBusVariant(value));
    ASSERT_TRUE(bus.send(signal));
}

} // namespace tamri::test
