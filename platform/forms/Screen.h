#pragma once

namespace forms {

// Metrics of the primary screen in twips. Qt's logical DPI decides the
// twips per pixel: 1440 / logical DPI. Needs the application object.
namespace Screen {

float Width();
float Height();
float TwipsPerPixelX();
float TwipsPerPixelY();

}  // namespace Screen
}  // namespace forms
