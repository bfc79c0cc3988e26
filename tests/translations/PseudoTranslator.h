#pragma once
#include <QTranslator>

namespace tamri::test {

// Every text 40 % longer than its English, as German or French often are, so that a text that
// would not fit shows before any translator meets it. Each line grows by words of its own, so
// wrapped texts wrap as a translation would; a label of one word grows as one longer word. The
// placeholders and line breaks stay as they are.
class PseudoTranslator final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;

    static QString lengthened(const QString& text);
};

} // namespace tamri::test
