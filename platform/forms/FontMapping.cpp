#include "FontMapping.h"

#include <QFontDatabase>
#include <QStringList>

#include "TextConversion.h"

namespace forms::FontMapping {

namespace {

constexpr std::int16_t kKoreanCharset = 129;

QStringList installedCandidates(const std::string& name) {
    // Both are fixed-pitch Korean faces; one installed fixed-pitch family
    // stands in for the two, which also keeps the fonts loaded to a pair.
    if (name == "굴림체" || name == "돋움체")
        return {QStringLiteral("NanumGothicCoding"), QStringLiteral("NanumGothic")};
    return {};
}

QString family(const Font& font) {
    // The list of families, not hasFamily: that also resolves the name as an
    // alias through fontconfig, which costs a font match per control.
    const QStringList installed = QFontDatabase::families();
    for (const QString& candidate : installedCandidates(font.Name)) {
        if (installed.contains(candidate, Qt::CaseInsensitive))
            return candidate;
    }
    const QString asNamed = TextConversion::fromUtf8(font.Name);
    if (font.Charset == kKoreanCharset &&
        !QFontDatabase::writingSystems(asNamed).contains(QFontDatabase::Korean)) {
        const QStringList korean = QFontDatabase::families(QFontDatabase::Korean);
        if (!korean.isEmpty())
            return korean.first();
    }
    return asNamed;
}

}  // namespace

QFont toQFont(const Font& font) {
    QFont result(family(font));
    result.setPointSizeF(font.Size);
    result.setWeight(font.Bold ? QFont::Bold : QFont::Normal);
    result.setUnderline(font.Underline);
    return result;
}

}  // namespace forms::FontMapping
