// The desktop's look as the settings portal tells it, on a private session bus of the test's own
// with a fake portal: what it answers at the start, each setting it sends after, a setting it
// lacks, and no bus at all, which leaves no preference.
#include "platform/DesktopAppearance.h"

#include "tests/support/FakePortal.h"

#include <QDBusConnection>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tamri {
namespace {

const QString kGroup = test::FakePortal::group();
using test::FakePortal;
using test::PrivateBus;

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
