/*
 * Gives the primary screen's size and resolution in twips, asking Qt on each call. A placed ratio
 * replaces only the twips per pixel; the pixel size still comes from the screen.
 */
#include "Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include "FormsErrors.h"

namespace forms::Screen {

namespace {

const QScreen& primary() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        throw FormsErrors::noScreen();
    return *screen;
}

std::optional<float>& placed() {
    static std::optional<float> twipsPerPixel;
    return twipsPerPixel;
}

}  // namespace

float Width() {
    // A screen 1920 pixels wide at 15 twips per pixel is 28800 twips wide.
    return static_cast<float>(primary().geometry().width()) * TwipsPerPixelX();
}

float Height() {
    return static_cast<float>(primary().geometry().height()) * TwipsPerPixelY();
}

float TwipsPerPixelX() {
    // At 96 DPI this is 1440 / 96 = 15. The argument is evaluated even when a ratio is placed, so
    // a screen is needed either way.
    return placed().value_or(static_cast<float>(1440.0 / primary().logicalDotsPerInchX()));
}

float TwipsPerPixelY() {
    return placed().value_or(static_cast<float>(1440.0 / primary().logicalDotsPerInchY()));
}

void placeTwipsPerPixelForTesting(std::optional<float> twipsPerPixel) {
    placed() = twipsPerPixel;
}

}  // namespace forms::Screen
