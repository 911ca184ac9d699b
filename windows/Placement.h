#pragma once

// Where the main window starts: low on the screen and, on common screens,
// partly beyond its left edge. Sizes are the forms' single-precision twips;
// each quotient and the difference are taken in double precision, and the
// difference is rounded once to single precision. Nothing is clamped to the
// screen.
namespace Placement {

// Screen width / 9 - outer window width / 1.95.
float left(float screenWidth, float windowWidth);
// Screen height / 1.3 - outer window height / 2.9.
float top(float screenHeight, float windowHeight);

}  // namespace Placement
