/*
 * Computes the main window's starting corner from screen and window sizes: widths of 28800 and
 * 7215 twips give 3200 - 3700 = -500.
 */
#include "Placement.h"

namespace Placement {

float left(float screenWidth, float windowWidth) {
    return static_cast<float>(static_cast<double>(screenWidth) / 9 -
                              static_cast<double>(windowWidth) / 1.95);
}

float top(float screenHeight, float windowHeight) {
    return static_cast<float>(static_cast<double>(screenHeight) / 1.3 -
                              static_cast<double>(windowHeight) / 2.9);
}

}  // namespace Placement
