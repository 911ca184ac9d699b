#pragma once

#include <QFont>

#include "Font.h"

// The forms' Korean fonts do not exist on Linux: 굴림체 becomes NanumGothicCoding
// and 돋움체 NanumGothic (Debian fonts-nanum). When those are not installed, a
// Korean charset takes the first installed family that writes Korean; any
// other name is left to Qt's own font matching.
namespace forms::FontMapping {

QFont toQFont(const Font& font);

}  // namespace forms::FontMapping
