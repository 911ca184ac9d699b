/*
 * Checks how a form's font description becomes a QFont. The family is read through QFontInfo,
 * which tells what Qt really resolved, since a QFont holds only the request. The outcome depends
 * on the fonts of the machine, so the tests skip themselves where the needed ones are absent.
 */
#include <QFontDatabase>
#include <QFontInfo>
#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include "platform/forms/FontMapping.h"
#include "support/FormsApplication.h"

namespace {

class FontMappingTest : public ::testing::Test {
protected:
    forms::Application& application = formsApplication();
};

TEST_F(FontMappingTest, TheKoreanFontsBecomeInstalledNanumFonts) {
    struct Row {
        const char* name;
        forms::Font font;
        const char* family;
    };
    const Row table[] = {
        {"굴림체 bold underlined", {"굴림체", 12, true, true, 129}, "NanumGothicCoding"},
        {"굴림체 regular", {"굴림체", 14.25f, false, false, 129}, "NanumGothicCoding"},
        {"돋움체 bold", {"돋움체", 21.75f, true, false, 129}, "NanumGothicCoding"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        // GTEST_SKIP returns from the whole test body, so one absent family leaves out the rows
        // after it too.
        if (!QFontDatabase::hasFamily(QString::fromUtf8(row.family)))
            GTEST_SKIP() << row.family << " is not installed (Debian fonts-nanum)";
        const QFont font = forms::FontMapping::toQFont(row.font);
        EXPECT_EQ(QFontInfo(font).family(), QString::fromUtf8(row.family));
        // Exact comparison works because 12, 14.25 and 21.75 have no rounding error as floats.
        EXPECT_EQ(font.pointSizeF(), row.font.Size);
        EXPECT_EQ(font.weight(), row.font.Bold ? QFont::Bold : QFont::Normal);
        EXPECT_EQ(font.underline(), row.font.Underline);
    }
}

TEST_F(FontMappingTest, AnUnknownFontWithTheKoreanCharsetStillWritesKorean) {
    if (QFontDatabase::families(QFontDatabase::Korean).isEmpty())
        GTEST_SKIP() << "no Korean font is installed";
    // With an unknown family name, charset 129 is the only part of the request that points to
    // Korean.
    const QFont font = forms::FontMapping::toQFont({"없는글꼴", 12, false, false, 129});
    EXPECT_TRUE(
        QFontDatabase::writingSystems(QFontInfo(font).family()).contains(QFontDatabase::Korean));
}

}  // namespace
