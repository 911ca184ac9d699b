#pragma once

#include <QString>

namespace forms {

// A caption in which an ampersand marks the access key: "&x" shows x
// underlined, "&&" shows one ampersand. Only the first marker underlines;
// later single ampersands and a trailing one are not shown.
class AccessKeyText {
public:
    explicit AccessKeyText(const QString& caption);

    const QString& shown() const { return m_shown; }
    // Position in shown() of the underlined character, or -1.
    int underlined() const { return m_underlined; }

private:
    QString m_shown;
    int m_underlined = -1;
};

}  // namespace forms
