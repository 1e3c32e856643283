#include "platform/Errors.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

using namespace plat;

class NumbersTest : public ::testing::Test {
protected:
    void SetUp() override { setDecimalSeparator(QLatin1Char('.')); }
};

TEST_F(NumbersTest, WholeNumbersFollowTheConversionContract)
{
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
    struct Case { double value; int rounded; };
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2},
                          {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {7, 7}};
    for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
    EXPECT_THROW(RoundHalfEven(std::nan("")), EConvertError);
    EXPECT_THROW(RoundHalfEven(1e12), EConvertError);
}
