#pragma once

#include <cstdint>

namespace forms {

// The platform's colour value, &H00BBGGRR&: blue, green and red bytes from
// high to low. Values with a high byte (system colours, &H800000nn&) are not
// taken by the controls here.
using OleColor = std::uint32_t;

constexpr OleColor RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<OleColor>(red) | static_cast<OleColor>(green) << 8 |
           static_cast<OleColor>(blue) << 16;
}

}  // namespace forms
