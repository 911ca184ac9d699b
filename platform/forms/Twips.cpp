#include "Twips.h"

#include <cmath>

#include <QGuiApplication>
#include <QScreen>

namespace forms::Twips {

namespace {

constexpr float kTwipsPerInch = 1440.0f;

std::optional<float>& placed() {
    static std::optional<float> ratio;
    return ratio;
}

float fromScreen(qreal dotsPerInch) {
    return kTwipsPerInch / static_cast<float>(dotsPerInch);
}

}  // namespace

float perPixelX() {
    return placed().value_or(fromScreen(QGuiApplication::primaryScreen()->logicalDotsPerInchX()));
}

float perPixelY() {
    return placed().value_or(fromScreen(QGuiApplication::primaryScreen()->logicalDotsPerInchY()));
}

void placeForTesting(std::optional<float> twipsPerPixel) {
    placed() = twipsPerPixel;
}

int toPixelsX(float twips) {
    return static_cast<int>(std::lround(twips / perPixelX()));
}

int toPixelsY(float twips) {
    return static_cast<int>(std::lround(twips / perPixelY()));
}

QRect toPixels(const Rect& rect) {
    return QRect(toPixelsX(rect.Left), toPixelsY(rect.Top), toPixelsX(rect.Width),
                 toPixelsY(rect.Height));
}

}  // namespace forms::Twips
