/*
 * Checks the conversions between colour texts, TColor numbers and QColor. Texts can be names such
 * as clRed, '$' or '0x' hexadecimal, or plain decimal. TColor keeps blue in the high byte and red
 * in the low one, so 0x0000FF is red and matches QColor(255, 0, 0). Writing gives a name where the
 * value has one and otherwise '$' with eight hex digits, and each written text must read back as
 * the same value. Values that are not colours to paint with convert to an invalid QColor.
 */
#include "platform/Colors.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace plat;

TEST(PictureColorsTest, NamesAndNumbersConvertBothWays)
{
    struct Case { const char* text; TColor value; const char* written; QColor qcolor; };
    const Case cases[] = {
        {"clBlack", 0x000000, "clBlack", QColor(0, 0, 0)},
        {"clMaroon", 0x000080, "clMaroon", QColor(128, 0, 0)},
        {"clGreen", 0x008000, "clGreen", QColor(0, 128, 0)},
        {"clOlive", 0x008080, "clOlive", QColor(128, 128, 0)},
        {"clNavy", 0x800000, "clNavy", QColor(0, 0, 128)},
        {"clPurple", 0x800080, "clPurple", QColor(128, 0, 128)},
        {"clTeal", 0x808000, "clTeal", QColor(0, 128, 128)},
        {"clGray", 0x808080, "clGray", QColor(128, 128, 128)},
        {"clSilver", 0xC0C0C0, "clSilver", QColor(192, 192, 192)},
        {"clRed", 0x0000FF, "clRed", QColor(255, 0, 0)},
        {"clLime", 0x00FF00, "clLime", QColor(0, 255, 0)},
        {"clYellow", 0x00FFFF, "clYellow", QColor(255, 255, 0)},
        {"clBlue", 0xFF0000, "clBlue", QColor(0, 0, 255)},
        {"clFuchsia", 0xFF00FF, "clFuchsia", QColor(255, 0, 255)},
        {"clAqua", 0xFFFF00, "clAqua", QColor(0, 255, 255)},
        {"clWhite", 0xFFFFFF, "clWhite", QColor(255, 255, 255)},
        {"clMoneyGreen", 0xC0DCC0, "clMoneyGreen", QColor(192, 220, 192)},
        {"clSkyBlue", 0xF0CAA6, "clSkyBlue", QColor(166, 202, 240)},
        {"clCream", 0xF0FBFF, "clCream", QColor(255, 251, 240)},
        {"clMedGray", 0xA4A0A0, "clMedGray", QColor(160, 160, 164)},
        // Names ignore letter case; numbers are blue-green-red.
        {"CLGREEN", 0x008000, "clGreen", QColor(0, 128, 0)},
        {"$00FF0000", 0xFF0000, "clBlue", QColor(0, 0, 255)},
        {"$000080FF", 0x0080FF, "$000080FF", QColor(255, 128, 0)},
        {"$00123456", 0x123456, "$00123456", QColor(0x56, 0x34, 0x12)},
        {"0x00003300", 0x003300, "$00003300", QColor(0, 0x33, 0)},
        {"255", 0x0000FF, "clRed", QColor(255, 0, 0)},
        {"32768", 0x008000, "clGreen", QColor(0, 128, 0)},
        {"1", 0x000001, "$00000001", QColor(1, 0, 0)},
        // Not colours to paint with.
        {"clNone", 0x1FFFFFFF, "clNone", QColor()},
        {"clDefault", 0x20000000, "clDefault", QColor()},
        {"$FF000000", TColor(0xFF000000), "$FF000000", QColor()},
    };
    // Each case runs every conversion in both directions; the QColor-to-TColor direction is tried
    // only where the expected QColor is valid, because the values that are not colours have no
    // QColor to start from.
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        // Starts at -1, so a conversion that reported success without storing a value would fail
        // the value check.
        TColor value = -1;
        ASSERT_TRUE(TryStringToColor(text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(StringToColor(text), c.value) << c.text;
        EXPECT_EQ(ColorToString(value), QString::fromLatin1(c.written)) << c.text;
        EXPECT_EQ(ColorToQColor(value), c.qcolor) << c.text;
        EXPECT_EQ(colorFromText(text), c.qcolor) << c.text;
        // What is written reads back as the same value.
        EXPECT_EQ(StringToColor(ColorToString(value)), value) << c.text;
        if (c.qcolor.isValid()) {
            EXPECT_EQ(QColorToColor(c.qcolor), value) << c.text;
            EXPECT_EQ(colorToText(c.qcolor), QString::fromLatin1(c.written)) << c.text;
        }
    }
}

TEST(PictureColorsTest, TextThatIsNoColourFails)
{
    // Covers an unprefixed name, a known name with extra letters or a space inside it, bad hex
    // digits and a trailing space; each must fail and leave the output at its old value 7.
    const char* bad[] = {"", "green", "clGreenish", "$GG0000", "12 ", "cl Green"};
    for (const char* text : bad) {
        TColor value = 7;
        EXPECT_FALSE(TryStringToColor(QString::fromLatin1(text), value)) << text;
        EXPECT_EQ(value, 7) << text;
        EXPECT_FALSE(colorFromText(QString::fromLatin1(text)).isValid()) << text;
    }
    try {
        StringToColor(QStringLiteral("green"));
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        // A failed colour reports the whole-number conversion's wording, 'not a valid integer
        // value'.
        EXPECT_EQ(e.message(), QStringLiteral("'green' is not a valid integer value"));
    }
    // An invalid QColor is written as clNone.
    EXPECT_EQ(colorToText(QColor()), QStringLiteral("clNone"));
}
