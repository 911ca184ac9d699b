#include "FontMapping.h"

#include <QStringList>

namespace forms::FontMapping {

namespace {

QStringList familiesFor(const std::string& name) {
    if (name == "굴림체")
        return {QStringLiteral("NanumGothicCoding"), QStringLiteral("NanumGothic"),
                QStringLiteral("Noto Sans Mono CJK KR"), QStringLiteral("monospace")};
    return {QString::fromStdString(name)};
}

}  // namespace

QFont font(const std::string& name, double points) {
    QFont mapped;
    mapped.setFamilies(familiesFor(name));
    mapped.setPointSizeF(points);
    mapped.setWeight(QFont::Normal);
    return mapped;
}

}  // namespace forms::FontMapping
