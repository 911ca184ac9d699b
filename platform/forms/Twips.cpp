/*
 * Converts lengths between twips and pixels; the per-axis functions fetch the ratio from Screen on
 * each call and pass it to the two general ones.
 */
#include "Twips.h"

#include <cmath>

#include "Screen.h"

namespace forms::Twips {

int toPixels(float twips, float twipsPerPixel) {
    // At 15 twips per pixel, 22.5 twips are 1.5 pixels and give 2; -22.5 twips give -2.
    return static_cast<int>(std::lround(static_cast<double>(twips) / twipsPerPixel));
}

float fromPixels(int pixels, float twipsPerPixel) {
    return static_cast<float>(pixels) * twipsPerPixel;
}

int xToPixels(float twips) {
    return toPixels(twips, Screen::TwipsPerPixelX());
}
int yToPixels(float twips) {
    return toPixels(twips, Screen::TwipsPerPixelY());
}
float xFromPixels(int pixels) {
    return fromPixels(pixels, Screen::TwipsPerPixelX());
}
float yFromPixels(int pixels) {
    return fromPixels(pixels, Screen::TwipsPerPixelY());
}

}  // namespace forms::Twips
