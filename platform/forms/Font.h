#pragma once

#include <cstdint>
#include <string>

namespace forms {

// A control's font as the forms describe it. Charset 129 is Korean (Hangul).
struct Font {
    std::string Name{};
    float Size = 9.0f;  // points
    bool Bold = false;
    bool Underline = false;
    std::int16_t Charset = 0;
};

}  // namespace forms
