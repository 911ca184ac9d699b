#pragma once

#include <optional>

#include <QRect>

namespace forms {

// Controls are placed and sized in twips, 1440 to the logical inch.
namespace Twips {

struct Rect {
    float Left;
    float Top;
    float Width;
    float Height;
};

// 1440 / the primary screen's logical DPI (15 at 96 DPI), unless a test
// placed another value.
float perPixelX();
float perPixelY();
// Tests of other resolutions set both ratios; nullopt reads the screen again.
void placeForTesting(std::optional<float> twipsPerPixel);

int toPixelsX(float twips);
int toPixelsY(float twips);
QRect toPixels(const Rect& rect);

}  // namespace Twips
}  // namespace forms
