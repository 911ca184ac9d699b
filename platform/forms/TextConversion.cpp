/*
 * Converts between UTF-8 std::string and QString, passing explicit lengths both ways so that
 * embedded null characters survive.
 */
#include "TextConversion.h"

#include <QByteArray>

namespace forms::TextConversion {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace forms::TextConversion
