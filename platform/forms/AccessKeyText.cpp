/*
 * Splits a caption into its visible text and the underline position in one pass: "A&&B&C" shows
 * "A&BC" with position 3, counted in the shown text.
 */
#include "AccessKeyText.h"

namespace forms {

AccessKeyText::AccessKeyText(const QString& caption) {
    const QChar ampersand(u'&');
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != ampersand) {
            m_shown += caption[i];
            continue;
        }
        if (++i == caption.size())
            break;
        if (caption[i] != ampersand && m_underlined < 0)
            m_underlined = static_cast<int>(m_shown.size());
        m_shown += caption[i];
    }
}

}  // namespace forms
