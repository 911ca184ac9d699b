#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "platform/forms/Control.h"
#include "platform/forms/Screen.h"

// The window system places in whole pixels: a place in twips shows at the
// nearest one.
inline float inWholePixels(float twips, float twipsPerPixel) {
    return static_cast<float>(std::lround(twips / twipsPerPixel)) * twipsPerPixel;
}

// Whether a control stands at its designed place, in whole pixels, with its
// designed tab index.
inline ::testing::AssertionResult placedAsDesigned(const forms::Control& control,
                                                   const forms::Place& place,
                                                   std::int16_t tabIndex) {
    const float tppX = forms::Screen::TwipsPerPixelX();
    const float tppY = forms::Screen::TwipsPerPixelY();
    const forms::Place expected{inWholePixels(place.Left, tppX), inWholePixels(place.Top, tppY),
                                inWholePixels(place.Width, tppX),
                                inWholePixels(place.Height, tppY)};
    if (control.Left() != expected.Left || control.Top() != expected.Top ||
        control.Width() != expected.Width || control.Height() != expected.Height)
        return ::testing::AssertionFailure()
               << "at " << control.Left() << ", " << control.Top() << " (" << control.Width()
               << " x " << control.Height() << "), not " << expected.Left << ", " << expected.Top
               << " (" << expected.Width << " x " << expected.Height << ")";
    if (control.TabIndex() != tabIndex)
        return ::testing::AssertionFailure()
               << "tab index " << control.TabIndex() << ", not " << tabIndex;
    return ::testing::AssertionSuccess();
}
