#pragma once

#include <optional>

namespace forms {

// Metrics of the primary screen in twips. Qt's logical DPI decides the
// twips per pixel: 1440 / logical DPI. Needs the application object.
namespace Screen {

float Width();
float Height();
float TwipsPerPixelX();
float TwipsPerPixelY();

// Tests of other resolutions place one ratio for both axes; nullopt reads the
// screen again.
void placeTwipsPerPixelForTesting(std::optional<float> twipsPerPixel);

}  // namespace Screen
}  // namespace forms
