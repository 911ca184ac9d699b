/*
 * Converts between the platform's colour values and Qt's, refusing values whose high byte is set.
 */
#include "ColourMapping.h"

#include <cstdio>

#include "FormsErrors.h"

namespace forms::ColourMapping {

QColor toQColor(OleColor colour, const std::string& object) {
    if ((colour & 0xFF000000u) != 0) {
        char text[16];
        std::snprintf(text, sizeof text, "&H%08X&", static_cast<unsigned>(colour));
        throw FormsErrors::invalidProperty(object, text);
    }
    // Red is the lowest byte: &H000080FF& gives red 255, green 128 and blue 0.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                  static_cast<int>(colour >> 16 & 0xFF));
}

// Alpha is dropped, so a translucent colour comes back opaque.
OleColor toOleColor(const QColor& colour) {
    return RGB(static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
               static_cast<std::uint8_t>(colour.blue()));
}

}  // namespace forms::ColourMapping
