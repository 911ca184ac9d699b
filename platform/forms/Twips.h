#pragma once

namespace forms {

// Twips are the forms' unit of length: 1440 to the inch, so a pixel is
// 1440 / logical DPI twips (15 at 96 DPI). Positions and sizes are single
// precision, as the forms keep them; the window system takes whole pixels.
namespace Twips {

// The nearest whole pixel, halves away from zero.
int toPixels(float twips, float twipsPerPixel);
float fromPixels(int pixels, float twipsPerPixel);

// The same, with the primary screen's twips per pixel.
int xToPixels(float twips);
int yToPixels(float twips);
float xFromPixels(int pixels);
float yFromPixels(int pixels);

}  // namespace Twips
}  // namespace forms
