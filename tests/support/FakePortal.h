#pragma once
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QObject>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

namespace tamri::test {

// The freedesktop settings portal's appearance settings, answered as real portals answer Read:
// the value in two variants, or the portal's error for a setting it does not have.
class FakePortal final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    static QString group() { return QStringLiteral("org.freedesktop.appearance"); }

    std::map<QString, uint> settings;

public Q_SLOTS:
    QDBusVariant Read(const QString& group, const QString& key);
};

// A session bus of the test's own, ended with the test, on which the fake portal is published.
class PrivateBus : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QDBusConnection connect(const QString& name);
    // The fake portal on a connection of its own, as the real one is another program.
    QDBusConnection publish(FakePortal& portal);
    // The portal's SettingChanged signal, as a desktop sends it when the player changes a setting.
    static void send(QDBusConnection& bus, const QString& group, const QString& key, uint value);

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

} // namespace tamri::test
