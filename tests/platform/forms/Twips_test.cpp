/*
 * Checks the conversion between twips and pixels with fixed scales, and the screen's measures
 * against those Qt reports. There are 1440 twips to an inch, so 96 DPI gives 15 twips per pixel
 * and 120 DPI gives 12.
 */
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include "platform/forms/Screen.h"
#include "platform/forms/Twips.h"
#include "support/FormsApplication.h"

namespace {

TEST(Twips, ConvertToTheNearestPixelAndBack) {
    struct Row {
        const char* name;
        float twips;
        float twipsPerPixel;
        int pixels;
    };
    // Halves round away from zero on both sides: 7.5 / 15 is 0.5 and gives 1, and -7.5 gives -1.
    // 3699.99 / 15 is about 246.67 and gives 247, where cutting off the fraction would give 246.
    const Row table[] = {
        {"whole pixels at 96 DPI", 7095, 15, 473},
        {"whole pixels at 120 DPI", 1680, 12, 140},
        {"negative place", -500, 15, -33},
        {"half a pixel rounds away from zero", 7.5f, 15, 1},
        {"negative half a pixel", -7.5f, 15, -1},
        {"fraction of a twip", 3699.99f, 15, 247},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(forms::Twips::toPixels(row.twips, row.twipsPerPixel), row.pixels);
    }
    EXPECT_EQ(forms::Twips::fromPixels(473, 15), 7095);
    EXPECT_EQ(forms::Twips::fromPixels(-33, 12), -396);
}

TEST(Screen, MeasuresThePrimaryScreenInTwipsAtItsLogicalDpi) {
    // Qt has no primary screen without an application object, so this call must come first.
    formsApplication();
    const QScreen& screen = *QGuiApplication::primaryScreen();
    const float tppX = static_cast<float>(1440.0 / screen.logicalDotsPerInchX());
    const float tppY = static_cast<float>(1440.0 / screen.logicalDotsPerInchY());
    EXPECT_EQ(forms::Screen::TwipsPerPixelX(), tppX);
    EXPECT_EQ(forms::Screen::TwipsPerPixelY(), tppY);
    EXPECT_EQ(forms::Screen::Width(), static_cast<float>(screen.geometry().width()) * tppX);
    EXPECT_EQ(forms::Screen::Height(), static_cast<float>(screen.geometry().height()) * tppY);
}

}  // namespace
