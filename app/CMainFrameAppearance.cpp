// The View menu's looks, and the desktop's look followed while the player leaves the choice to it.
#include "app/CMainFrame.h"

#include "platform/DesktopAppearance.h"
#include "ui/CTAMRIView.h"
#include "ui/ThemePalette.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenuBar>
#include <QPalette>

namespace tamri {

void CMainFrame::buildViewMenu()
{
    QMenu* view = menuBar()->addMenu(tr("&View"));
    QMenu* appearance = view->addMenu(tr("&Appearance"));
    auto* group = new QActionGroup(this);
    const std::pair<ThemeChoice, QString> items[] = {
        {ThemeChoice::System, tr("Follow the &Desktop")},
        {ThemeChoice::Classic, tr("&Classic")},
        {ThemeChoice::Dark, tr("&Dark")},
        {ThemeChoice::HighContrast, tr("&High Contrast")},
    };
    for (const auto& [choice, text] : items) {
        QAction* action = appearance->addAction(text);
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this, &CMainFrame::onViewAppearance);
        m_themeActions.emplace_back(choice, action);
    }
    m_themeActions.front().second->setChecked(true);
}

ThemeChoice CMainFrame::themeChoice() const
{
    for (const auto& [choice, action] : m_themeActions)
        if (action->isChecked())
            return choice;
    return ThemeChoice::System;
}

void CMainFrame::setThemeChoice(ThemeChoice choice)
{
    for (const auto& [known, action] : m_themeActions)
        action->setChecked(known == choice);
    applyTheme();
}

void CMainFrame::onViewAppearance()
{
    savePreferences();
    applyTheme();
}

void CMainFrame::followDesktop(DesktopAppearance& desktop)
{
    m_desktop = &desktop;
    connect(&desktop, &DesktopAppearance::changed, this, &CMainFrame::applyTheme);
    applyTheme();
}

void CMainFrame::applyTheme()
{
    const Theme theme = resolveTheme(themeChoice(), m_desktop ? m_desktop->look() : DesktopLook{});
    // The desktop's own palette is kept from before the first other look, and the program never
    // sets one while every look has been classic: classic is then the desktop's, untouched.
    if (theme != Theme::Classic && !m_classicPalette)
        m_classicPalette = std::make_unique<QPalette>(QApplication::palette());
    if (m_classicPalette)
        QApplication::setPalette(themePalette(theme, *m_classicPalette));
    m_view.setTheme(theme);
}

} // namespace tamri
