#include "PseudoTranslator.h"

#include <QStringList>

#include <cmath>

namespace tamri::test {

QString PseudoTranslator::translate(const char*, const char* sourceText, const char*, int) const
{
    return lengthened(QString::fromUtf8(sourceText));
}

QString PseudoTranslator::lengthened(const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        const int extra = static_cast<int>(std::ceil(line.size() * 0.4));
        if (extra == 0)
            continue;
        if (!line.contains(u' ')) {
            line += QString(extra, u'W');
            continue;
        }
        // Words of five wide letters and a space, the last one cut to the length wanted.
        QString words;
        while (words.size() < extra)
            words += QStringLiteral(" Wxxxx");
        line += words.left(extra);
    }
    return lines.join(u'\n');
}

} // namespace tamri::test
