// The aircraft attribute: conversions by kind, hex text and its cache, equality.
#include <gtest/gtest.h>
#include <cerrno>
#include <cstdio>
#include <climits>
#include <clocale>
#include <cwchar>
#include <cmath>
#include <limits>

#include "model/Trail.h"
#include "model/zrAircraftAttribute.h"
#include "support/TestLog.h"

namespace
{

// Exercises zrAircraftAttribute, a cell that holds one value of one kind and converts it when it
// is read as text, hex text, a 32-bit or 64-bit integer or a double. The tests store a value
// through a typed setter, or build a text cell with Text(), and read it back through the other
// getters. Two pieces of state cut across the kinds: the show-hex flag, which changes the text of
// integers and the base in which text is read, and the cached text, which must not outlive the
// value it was made from. Parsing and formatting are also compared with the C library's own
// results.
zrAircraftAttribute Text(const char* s, bool hex = false)
{
    return zrAircraftAttribute(wxString::FromUTF8(s), hex);
}

TEST(zrAircraftAttributeTest, DefaultReadsEmptyAndZero)
{
    zrAircraftAttribute a;
    EXPECT_EQ(a.GetType(), tAcString);
    EXPECT_EQ(a.GetAsString(), "");
    EXPECT_EQ(a.GetAsLong(), 0);
    EXPECT_EQ(a.GetAsLongLong(), 0);
    EXPECT_EQ(a.GetAsDouble(), 0.0);
    EXPECT_FALSE(a.m_showHex);
    EXPECT_FALSE(a.m_cacheValid);
    EXPECT_EQ(a.m_trail, nullptr);
    EXPECT_EQ(a.m_object, nullptr);
}

// Text to number: what the 32-bit C library reads from the start of the text.
TEST(zrAircraftAttributeTest, TextConversionTable)
{
    struct Case
    {
        const char* text;
        bool hex;
        int32_t asLong;
        double asDouble;
    };
    // The hex flag selects base 16 for the integer readers but leaves GetAsDouble alone: "4ca3f1"
    // gives 0x4ca3f1 as a long and 4.0 as a double, which stops at the letter c. An integer
    // outside int32 gives 0 and is not clamped, so "2147483648" reads as 0 while its double keeps
    // the value.
    const Case cases[] = {
        {"", false, 0, 0.0},
        {"  42", false, 42, 42.0},
        {"12abc", false, 12, 12.0},
        {"abc", false, 0, 0.0},
        {"abc", true, 0xabc, 0.0},
        {"4ca3f1", true, 0x4ca3f1, 4.0},
        {"0x4CA3F1", true, 0x4ca3f1, 0.0}, // strtod reads hex floats: checked below
        {"-17", false, -17, -17.0},
        {"+8", false, 8, 8.0},
        {"51.4775", false, 51, 51.4775},
        {"2147483647", false, 2147483647, 2147483647.0},
        {"2147483648", false, 0, 2147483648.0}, // outside int32
        {"-2147483648", false, std::numeric_limits<int32_t>::min(), -2147483648.0},
        {"-2147483649", false, 0, -2147483649.0},
        {"99999999999999999999999", false, 0, 1e23},
        {"FFFFFFFF", true, 0, 0.0}, // 4294967295 is outside int32
        {"7fffffff", true, 0x7fffffff, 7.0},
        {"1e3", false, 1, 1000.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + (c.hex ? " hex" : ""));
        zrAircraftAttribute a = Text(c.text, c.hex);
        EXPECT_EQ(a.GetAsLong(), c.asLong);
        // For text the 64-bit reader has the same range as the 32-bit one, so "2147483648" gives 0
        // here too. The time and double kinds differ in this, as the next test shows.
        EXPECT_EQ(a.GetAsLongLong(), static_cast<int64_t>(c.asLong));
        // As a hex float this text reads as 5022705.0 and not as the 0.0 in its row, so the double
        // check leaves it out.
        if (std::string(c.text) != "0x4CA3F1")
        {
            EXPECT_DOUBLE_EQ(a.GetAsDouble(), c.asDouble);
        }
    }
    EXPECT_DOUBLE_EQ(Text("0x10").GetAsDouble(), 16.0);
}

// Numbers and their texts by kind.
TEST(zrAircraftAttributeTest, NumericKindsTable)
{
    zrAircraftAttribute i;
    i.SetInt(-250);
    EXPECT_EQ(i.GetAsString(), "-250");
    EXPECT_EQ(i.GetAsLongLong(), -250);
    EXPECT_EQ(i.GetAsDouble(), -250.0);

    zrAircraftAttribute t;
    t.SetTime(1700000000);
    EXPECT_EQ(t.GetAsString(), "1700000000"); // not a double text
    EXPECT_EQ(t.GetAsLongLong(), 1700000000);
    EXPECT_EQ(t.GetAsDouble(), 1700000000.0);
    t.SetTime(0x100000005LL); // low 32 bits for the 32-bit readers
    EXPECT_EQ(t.GetAsLong(), 5);
    EXPECT_EQ(t.GetAsString(), "5");
    EXPECT_EQ(t.GetAsLongLong(), 0x100000005LL);

    struct DCase
    {
        double v;
        const char* text;
        int32_t asLong;
    };
    // The text has six decimals, and the integer is cut toward zero: -1.9 gives -1. 3e10 is too
    // big for int32 and NaN has no integer value; both must give 0, because a plain cast of either
    // is undefined in C++.
    const DCase doubles[] = {
        {51.4775, "51.477500", 51}, {0.0, "0.000000", 0}, {-0.5, "-0.500000", 0},
        {-1.9, "-1.900000", -1},    {1.9, "1.900000", 1}, {3e10, "30000000000.000000", 0},
        {std::nan(""), "nan", 0},
    };
    for (const auto& d : doubles)
    {
        SCOPED_TRACE(d.text);
        zrAircraftAttribute a;
        a.SetDouble(d.v);
        EXPECT_EQ(a.GetAsString(), d.text);
        EXPECT_EQ(a.GetAsLong(), d.asLong);
    }
    // 3e10 fits 64 bits and comes through whole, although the 32-bit reader gives 0 for it. 1e300
    // fits neither width.
    zrAircraftAttribute big;
    big.SetDouble(3e10);
    EXPECT_EQ(big.GetAsLongLong(), 30000000000LL);
    big.SetDouble(1e300);
    EXPECT_EQ(big.GetAsLongLong(), 0);

    zrAircraftAttribute tr;
    // The trail lives on the stack, so a cell must not delete the Trail it points to. Whoever made
    // the trail stays its owner.
    Trail trail;
    tr.SetTrail(&trail);
    EXPECT_EQ(tr.GetAsString(), "");
    EXPECT_EQ(tr.GetAsLong(), 0);
    EXPECT_EQ(tr.GetAsDouble(), 0.0);
    EXPECT_EQ(tr.GetAsHexString(), "");
    EXPECT_EQ(tr.GetTrail(), &trail);
}

// Hex text is upper case and padded to six digits, the width of a 24-bit address: 171 gives
// 0000AB. Longer numbers keep their digits, and a negative one shows its 32-bit two's complement
// pattern, so -1 gives FFFFFFFF.
TEST(zrAircraftAttributeTest, HexTextAndFlag)
{
    zrAircraftAttribute a;
    a.SetLong(0x4ca3f1);
    EXPECT_EQ(a.GetAsString(), "5022705");
    a.SetShowHex(true);
    EXPECT_EQ(a.GetAsString(), "4CA3F1");
    a.SetLong(171);
    EXPECT_EQ(a.GetAsString(), "0000AB");
    a.SetLong(0xabc);
    EXPECT_EQ(a.GetAsHexString(), "000ABC");
    a.SetLong(-1);
    EXPECT_EQ(a.GetAsHexString(), "FFFFFFFF");
    a.SetInt(0x12345678);
    EXPECT_EQ(a.GetAsHexString(), "12345678");
    // A hex search key shows the number it reads as.
    EXPECT_EQ(Text("4ca3f1", true).GetAsString(), "4CA3F1");
}

// A setter that left the cached text in place would make the cell show its previous value. Each
// step therefore refreshes the cache, changes the cell in a different way and expects to read the
// new value.
TEST(zrAircraftAttributeTest, CachedTextDroppedByEverySetter)
{
    zrAircraftAttribute a;
    a.SetLong(0x400000);
    a.SetShowHex(true);
    a.UpdateCachedText();
    EXPECT_TRUE(a.m_cacheValid);
    EXPECT_EQ(a.GetAsHexString(), "400000");

    a.SetLong(0x400001);
    EXPECT_EQ(a.GetAsHexString(), "400001");
    a.UpdateCachedText();
    a.SetInt(2);
    EXPECT_EQ(a.GetAsHexString(), "000002");
    a.UpdateCachedText();
    a.SetTime(3);
    EXPECT_EQ(a.GetAsHexString(), "000003");
    a.UpdateCachedText();
    a.SetString("10");
    // The hex flag is still on from the start of the test, so the text 10 is read in base 16.
    EXPECT_EQ(a.GetAsLong(), 16);
    EXPECT_FALSE(a.m_cacheValid);
    a.UpdateCachedText();
    // The value stays the same here, but its text depends on the flag, so a change of flag has to
    // drop the cache as well.
    a.SetShowHex(false);
    EXPECT_FALSE(a.m_cacheValid);

    // Copies carry the cache with the value.
    zrAircraftAttribute b;
    b.SetLong(0xabcdef);
    b.SetShowHex(true);
    b.UpdateCachedText();
    zrAircraftAttribute c = b;
    EXPECT_TRUE(c.m_cacheValid);
    EXPECT_EQ(c.GetAsString(), "ABCDEF");
}

// Two cells are equal only if their kinds match, so long 7 and int 7 differ. Within a kind the
// whole value counts, without a tolerance for doubles: 0.1 + 0.2 is not 0.3 in binary floating
// point.
TEST(zrAircraftAttributeTest, EqualityByKind)
{
    zrAircraftAttribute l1, l2, i1;
    l1.SetLong(7);
    l2.SetLong(7);
    i1.SetInt(7);
    EXPECT_TRUE(l1 == l2);
    EXPECT_FALSE(l1 == i1);
    l2.SetLong(8);
    EXPECT_FALSE(l1 == l2);

    zrAircraftAttribute t1, t2;
    // Compared through the 32-bit reader, both times would read as 1 and pass for equal.
    t1.SetTime(0x100000001LL);
    t2.SetTime(0x200000001LL); // same low 32 bits, different times
    EXPECT_FALSE(t1 == t2);

    zrAircraftAttribute d1, d2;
    d1.SetDouble(0.1 + 0.2);
    d2.SetDouble(0.3);
    EXPECT_FALSE(d1 == d2);
    d2.SetDouble(0.1 + 0.2);
    EXPECT_TRUE(d1 == d2);

    EXPECT_TRUE(Text("BAW123") == Text("BAW123"));
    EXPECT_FALSE(Text("BAW123") == Text("baw123"));
    // Hex-flagged text keys compare by the number they read as.
    EXPECT_TRUE(Text("4ca3f1", true) == Text("4CA3F1", true));

    // Object cells do not compare equal even when both pointers are null.
    zrAircraftAttribute o1, o2;
    o1.SetObject(nullptr);
    o2.SetObject(nullptr);
    EXPECT_FALSE(o1 == o2);
}

// Both cells point to the same trail and still compare unequal. The capture is set up before the
// comparison so that it catches the line logged by the operator.
TEST(zrAircraftAttributeTest, ComparingTrailsIsLoggedAndUnequal)
{
    Trail trail;
    zrAircraftAttribute a, b;
    a.SetTrail(&trail);
    b.SetTrail(&trail);
    LogCapture log;
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(log.Contains("zrAircraftAttribute::operator==(zrAircraftAttribute &attr) called with "
                             "tAcTrack. This should not be done"));
}

// Doubles are read and written in the C locale whatever the process locale.
// Plain numbers are read without the C library; every text must read as the C library
// reads it (32-bit results, C locale), whichever way it is read.
TEST(zrAircraftAttributeTest, NumbersReadAsTheCLibraryReadsThem)
{
    // The texts gather the borders of a fast path: signs without digits, leading blanks, values on
    // either side of the int32 limits, hex prefixes, exponents without digits, and more digits
    // than a double can hold.
    const char* const texts[] = {"",
                                 "0",
                                 "-0",
                                 "+7",
                                 "35000",
                                 "-1280",
                                 "0005",
                                 "12abc",
                                 "  12",
                                 "\t-3",
                                 "-",
                                 "+",
                                 "2147483647",
                                 "2147483648",
                                 "-2147483648",
                                 "-2147483649",
                                 "99999999999",
                                 "999999999999999999999999",
                                 "4ca3f1",
                                 "4CA3F1",
                                 "0x1F",
                                 "0X1f",
                                 "-0x10",
                                 "0x",
                                 "ffffffff",
                                 "7fffffff",
                                 "-80000000",
                                 "g1",
                                 "51.61234",
                                 "-0.12345",
                                 "-51.4712000000001",
                                 "3.",
                                 "3.e2",
                                 ".5",
                                 "-.5",
                                 "1e5",
                                 "1E-3",
                                 "2e",
                                 "0x1p3",
                                 "inf",
                                 "-nan",
                                 "1.5x",
                                 "0.0009",
                                 "0.001",
                                 "0.0010000000000000000001",
                                 "123456789012345678901234567890.5",
                                 "1234567890123456789012345678901234567890123",
                                 "0.1234567890123456789012345678901234567"};
    for (const char* text : texts)
    {
        const wxString wide = wxString::FromUTF8(text);
        for (int base : {10, 16})
        {
            wchar_t* end = nullptr;
            // wcstol reports overflow through errno but does not clear it on success, so a value
            // left by an earlier text would spoil this one.
            errno = 0;
            const long v = std::wcstol(wide.wc_str(), &end, base);
            // Where long has 64 bits, 2147483648 converts without ERANGE, so the int32 range is
            // tested separately. An end pointer still at the start means that no digit was read,
            // as for "g1".
            const int32_t expected =
                end == wide.wc_str() || errno == ERANGE || v < INT32_MIN || v > INT32_MAX ? 0 : static_cast<int32_t>(v);
            EXPECT_EQ(zrAircraftAttribute::ParseLong(wide, base), expected) << text << " base " << base;
        }
        wchar_t* end = nullptr;
        const double d = std::wcstod(wide.wc_str(), &end);
        const double expected = end == wide.wc_str() ? 0.0 : d;
        const double read = zrAircraftAttribute::ParseDouble(wide);
        // NaN is unequal even to itself, so EXPECT_EQ could not accept it.
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(read)) << text;
        else
        {
            EXPECT_EQ(read, expected) << text;
            // 0.0 and -0.0 compare equal, so a lost sign, as in "-0", shows only here.
            EXPECT_EQ(std::signbit(read), std::signbit(expected)) << text;
        }
    }
}

// With a decimal comma in force the C library would write 51,477500 and would stop reading
// "51.4775" at the point, giving 51. Either of two such locales will do, and the test is skipped
// when neither is installed.
TEST(zrAircraftAttributeTest, DoublesIgnoreProcessLocale)
{
    const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (!german)
        german = std::setlocale(LC_ALL, "fr_FR.UTF-8");
    if (!german)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    zrAircraftAttribute a;
    a.SetDouble(51.4775);
    std::string text = a.GetAsString().ToStdString();
    double parsed = Text("51.4775").GetAsDouble();
    // The locale belongs to the whole process. It is put back before the checks, since other tests
    // compare with snprintf and wcstod, which follow it.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(text, "51.477500");
    EXPECT_DOUBLE_EQ(parsed, 51.4775);
}

} // namespace

// The hand-made texts read as the C library writes them, edge values included.
TEST(zrAircraftAttributeTest, NumberTextsAsTheCLibraryWritesThem)
{
    // 1e300 has 301 digits before the point, and the point with six decimals brings it to 308
    // characters, so the buffer holds the longest text below.
    char expected[400];
    for (const int32_t v : {0, 1, -1, 9, 10, 0xF, 0x10, 0xABC, 0x4CA3F1, 0xFFFFFF, 0x1000000, 0x7FFFFFFF, INT32_MIN,
                            -0x4CA3F1, 123456789})
    {
        // %X takes an unsigned argument, hence the casts. A negative number wraps: -0x4CA3F1 gives
        // FFB35C0F.
        std::snprintf(expected, sizeof expected, "%06X", static_cast<unsigned>(static_cast<uint32_t>(v)));
        EXPECT_EQ(zrAircraftAttribute::FormatHex(v), wxString(expected)) << v;
        std::snprintf(expected, sizeof expected, "%d", v);
        EXPECT_EQ(zrAircraftAttribute::FormatDecimal(v), wxString(expected)) << v;
        zrAircraftAttribute cell;
        cell.SetInt(v);
        EXPECT_EQ(cell.GetAsString(), wxString(expected)) << v;
    }
    // Several values sit near the sixth decimal to test rounding: 0.00000049999 gives 0.000000,
    // and -179.9999999 carries through to -180.000000. Negative zero keeps its sign as -0.000000.
    for (const double v : {0.0, -0.0, 1.0, -1.5, 0.1, 0.0000005, 0.0000015, 0.00000049999, 51.4712345678, -179.9999999,
                           123456789.123456789, 1e300, -1e-300, 2.5e-7, 93.5, 1e22, 4.35})
    {
        // The 3 is a minimum width. Six decimals already make a longer text, so it never pads and
        // the result is that of %f.
        std::snprintf(expected, sizeof expected, "%3f", v);
        EXPECT_EQ(zrAircraftAttribute::FormatDouble(v), wxString(expected)) << v;
    }
}
