#pragma once
#include "puzzle/Layout.h"

#include <QFont>

namespace tamri {

// Measures the layout's texts with Qt's font metrics, in the bold help face.
class QtTextMeasurer final : public TextMeasurer {
public:
    void selectHelpFont(int cellHeight) override;
    Rect measureWrapped(std::string_view text, Rect box) override;
    Size measureLine(std::string_view text) override;

    const QFont& font() const { return m_font; }

private:
    QFont m_font;
};

} // namespace tamri
