#include "platform/DesktopAppearance.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace tamri {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
const QString kContrast = QStringLiteral("contrast");

// Read wraps its value in one variant more than the signal does, and portals differ in how many:
// every layer is taken off.
QVariant unwrapped(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

DesktopAppearance::DesktopAppearance(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
{
    if (!m_bus.isConnected())
        return;
    // Taken as the whole message: a slot typed with the variant is refused by the match.
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                  SLOT(onSettingChanged(QDBusMessage)));
    ask(kColorScheme);
    ask(kContrast);
}

void DesktopAppearance::ask(const QString& key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    call << kGroup << key;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, key](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *done;
        // No portal, or one without the setting: no preference, as before.
        if (!reply.isError() && take(key, reply.value().variant()))
            Q_EMIT changed(m_look);
    });
}

void DesktopAppearance::onSettingChanged(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() == 3 && arguments[0].toString() == kGroup && take(arguments[1].toString(), arguments[2]))
        Q_EMIT changed(m_look);
}

bool DesktopAppearance::take(const QString& key, const QVariant& value)
{
    bool ok = false;
    const uint number = unwrapped(value).toUInt(&ok);
    if (!ok)
        return false;
    const DesktopLook before = m_look;
    if (key == kColorScheme)
        m_look.scheme = colorSchemeFromPortal(static_cast<int>(number));
    else if (key == kContrast)
        m_look.highContrast = number == 1;
    else
        return false;
    return m_look.scheme != before.scheme || m_look.highContrast != before.highContrast;
}

} // namespace tamri
