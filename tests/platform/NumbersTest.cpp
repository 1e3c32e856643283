/*
 * Checks the text-to-number and number-to-text conversions against fixed tables: whole numbers in
 * decimal and hexadecimal, reals under a settable decimal separator, fifteen-digit real output,
 * rounding of exact halves to the even neighbour, and the exact wording of conversion errors.
 * Every test runs through a fixture that first sets the decimal separator to a full stop, because
 * that separator is shared state read by later conversions and one test switches it to a comma.
 * Each table pairs an input with an expected success flag and value, and the value is compared
 * only when the conversion is expected to succeed.
 */
#include "platform/Errors.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>
#include <limits>

using namespace plat;

// Resets the shared decimal separator before each test, so a test that switches it to a comma
// cannot change how the tests after it read or write reals.
class NumbersTest : public ::testing::Test {
protected:
    void SetUp() override { setDecimalSeparator(QLatin1Char('.')); }
};

TEST_F(NumbersTest, WholeNumbersFollowTheConversionContract)
{
    // Leading spaces are accepted but trailing ones are refused; '$' and '0x' both mark
    // hexadecimal, and a sign may stand before the '$'. '$FFFFFFFF' reads as -1 because its 32
    // bits are taken as a signed int, while decimal 2147483648, one past the int maximum, is
    // refused.
    struct Case { const char* text; bool ok; int value; };
    const Case cases[] = {
        {"12", true, 12},          {"  12", true, 12},        {"-7", true, -7},
        {"+7", true, 7},           {"$1F", true, 31},         {"0x10", true, 16},
        {"-$10", true, -16},       {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},  {"", false, 0},            {"  ", false, 0},
        {"12 ", false, 0},         {"1.5", false, 0},         {"abc", false, 0},
        {"$", false, 0},           {"- 3", false, 0},         {"$FFFFFFFF", true, -1},
    };
    for (const Case& c : cases) {
        int v = 0;
        EXPECT_EQ(TryStrToInt(QString::fromLatin1(c.text), v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

// StrToInt and StrToFloat throw EConvertError with the input quoted in single quotes, so an empty
// input gives two quotes with nothing between them.
TEST_F(NumbersTest, FailedConversionThrowsTheExactMessage)
{
    try {
        StrToInt(QStringLiteral("12a"));
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'12a' is not a valid integer value"));
    }
    try {
        StrToFloat(QString());
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'' is not a valid floating point value"));
    }
}

// TryStrToFloat accepts only the user's separator, so '12,5' fails under a full stop, while
// TryReadReal accepts either separator, so data files read the same whatever the user setting.
// Surrounding spaces and an exponent are accepted: ' -1e3 ' gives -1000.
TEST_F(NumbersTest, RealsUseTheUserSeparatorAndDataFilesAcceptBoth)
{
    double v = 0;
    EXPECT_TRUE(TryStrToFloat(QStringLiteral("12.5"), v));
    EXPECT_DOUBLE_EQ(v, 12.5);
    EXPECT_FALSE(TryStrToFloat(QStringLiteral("12,5"), v));
    EXPECT_TRUE(TryStrToFloat(QStringLiteral(" -1e3 "), v));
    EXPECT_DOUBLE_EQ(v, -1000);
    EXPECT_FALSE(TryStrToFloat(QStringLiteral("1.2.3"), v));
    EXPECT_FALSE(TryStrToFloat(QStringLiteral("."), v));
    // From here on the separator is a comma, and FloatToStr writes it too; the fixture restores
    // the full stop for the next test.
    setDecimalSeparator(QLatin1Char(','));
    EXPECT_TRUE(TryStrToFloat(QStringLiteral("12,5"), v));
    EXPECT_DOUBLE_EQ(v, 12.5);
    EXPECT_FALSE(TryStrToFloat(QStringLiteral("12.5"), v));
    EXPECT_TRUE(TryReadReal(QStringLiteral("12.25"), v));
    EXPECT_DOUBLE_EQ(v, 12.25);
    EXPECT_TRUE(TryReadReal(QStringLiteral("12,25"), v));
    EXPECT_DOUBLE_EQ(v, 12.25);
    EXPECT_EQ(FloatToStr(2.5), QStringLiteral("2,5"));
}

TEST_F(NumbersTest, RealsAreWrittenWithFifteenSignificantDigits)
{
    // The expected texts show the format: at most fifteen significant digits, so 0.1 + 0.2, which
    // is not exactly 0.3 as a double, still prints as 0.3, and 2/3*100 rounds its fifteenth digit
    // up to 66.6666666666667. No trailing zeros are written, and the exponent form uses a capital
    // E with no plus sign or padding; it is used for 1e15 and 0.00001 but not for 0.0001.
    struct Case { double value; const char* text; };
    const Case cases[] = {
        {0, "0"}, {1, "1"}, {-2.5, "-2.5"}, {0.1 + 0.2, "0.3"}, {1.0 / 3, "0.333333333333333"},
        {123456.789, "123456.789"}, {1e15, "1E15"}, {1.5e-7, "1.5E-7"}, {0.0001, "0.0001"},
        {100, "100"}, {2.0 / 3 * 100, "66.6666666666667"}, {0.00001, "1E-5"}, {-0.00012, "-0.00012"},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST_F(NumbersTest, RoundingSendsHalvesToTheEvenNeighbour)
{
    // Exact halves go to the even integer: 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2. Values just
    // off a half round normally. NaN and 1e12, which has no int value, throw instead of returning
    // a number.
    struct Case { double value; int rounded; };
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2},
                          {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {7, 7}};
    for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
    EXPECT_THROW(RoundHalfEven(std::nan("")), EConvertError);
    EXPECT_THROW(RoundHalfEven(1e12), EConvertError);
}

TEST_F(NumbersTest, WholeNumbersAtTheBoundariesNeverWrap)
{
    // Texts near 2^31, 2^63 and 2^64, decimal and hexadecimal: a text out of
    // range fails for the 32-bit and the 64-bit conversion alike instead of
    // wrapping into a small number.
    struct Case { const char* text; bool ok32; qint64 v32; bool ok64; qint64 v64; };
    const qint64 min64 = std::numeric_limits<qint64>::min();
    const qint64 max64 = std::numeric_limits<qint64>::max();
    // Hexadecimal texts are read as bit patterns of the target width, so '$80000000' is -2^31 as
    // an int but +2^31 as a qint64, and '$FFFFFFFFFFFFFFFF' is -1 only for the 64-bit conversion.
    // A minus sign before '$' negates the value, which puts '-$80000001' outside the 32-bit range.
    const Case cases[] = {
        {"2147483647", true, 2147483647, true, 2147483647},                      // 2^31 - 1
        {"2147483648", false, 0, true, 2147483648LL},                            // 2^31
        {"-2147483648", true, -2147483648LL, true, -2147483648LL},               // -2^31
        {"-2147483649", false, 0, true, -2147483649LL},                          // -2^31 - 1
        {"4294967296", false, 0, true, 4294967296LL},                            // 2^32
        {"9223372036854775807", false, 0, true, max64},                          // 2^63 - 1
        {"9223372036854775808", false, 0, false, 0},                             // 2^63
        {"-9223372036854775808", false, 0, true, min64},                         // -2^63
        {"-9223372036854775809", false, 0, false, 0},                            // -2^63 - 1
        {"18446744073709551615", false, 0, false, 0},                            // 2^64 - 1
        {"18446744073709551616", false, 0, false, 0},                            // 2^64
        {"18446744073709551620", false, 0, false, 0},                            // 2^64 + 4
        {"36893488147419103232", false, 0, false, 0},                            // 2^65
        {"000000000000000000000000000012", true, 12, true, 12},                  // leading zeros
        {"$7FFFFFFF", true, 2147483647, true, 2147483647},
        {"$80000000", true, -2147483648LL, true, 2147483648LL},
        {"$FFFFFFFF", true, -1, true, 4294967295LL},
        {"0x100000000", false, 0, true, 4294967296LL},
        {"-$80000000", true, -2147483648LL, true, -2147483648LL},
        {"-$80000001", false, 0, true, -2147483649LL},
        {"$7FFFFFFFFFFFFFFF", false, 0, true, max64},
        {"$8000000000000000", false, 0, true, min64},
        {"$FFFFFFFFFFFFFFFF", false, 0, true, -1},
        {"$10000000000000000", false, 0, false, 0},                              // 2^64
        {"$10000000000000004", false, 0, false, 0},                              // 2^64 + 4
        {"$40000000000000000", false, 0, false, 0},                              // 2^66
        {"0x1FFFFFFFFFFFFFFFF", false, 0, false, 0},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        int v32 = 0;
        EXPECT_EQ(TryStrToInt(text, v32), c.ok32) << c.text;
        if (c.ok32) {
            EXPECT_EQ(v32, c.v32) << c.text;
        }
        qint64 v64 = 0;
        EXPECT_EQ(TryStrToInt64(text, v64), c.ok64) << c.text;
        if (c.ok64) {
            EXPECT_EQ(v64, c.v64) << c.text;
        }
        // For each text refused by the 32-bit conversion, the defaulting variant must return its
        // default and the throwing variant must raise the exact message, so all three entry points
        // agree on what is out of range.
        if (!c.ok32) {
            EXPECT_EQ(StrToIntDef(text, -5), -5) << c.text;
            try {
                StrToInt(text);
                ADD_FAILURE() << "no error for " << c.text;
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
            }
        }
    }
}
