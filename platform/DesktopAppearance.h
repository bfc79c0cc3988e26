#pragma once
#include "puzzle/Theme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

namespace tamri {

// What the desktop asks of the game's look, as the freedesktop settings portal tells it
// (org.freedesktop.appearance: color-scheme and contrast), and each change as the portal sends it.
// Nothing waits for the portal: until it answers, or with no portal at all, there is no preference.
class DesktopAppearance final : public QObject {
    Q_OBJECT
public:
    explicit DesktopAppearance(const QDBusConnection& bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    DesktopLook look() const { return m_look; }

Q_SIGNALS:
    // The look changed: first when the portal answers, then at each setting it sends.
    void changed(tamri::DesktopLook look);

private Q_SLOTS:
    // The portal's SettingChanged (group, key, value), taken whole.
    void onSettingChanged(const QDBusMessage& message);

private:
    void ask(const QString& key);
    // A setting's value taken into the look; false for a key or value the game does not use.
    bool take(const QString& key, const QVariant& value);

    QDBusConnection m_bus;
    DesktopLook m_look;
};

} // namespace tamri
