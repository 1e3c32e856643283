// Lines found in a file's bytes: line ends, UTF-8 with its byte order mark,
// and the Windows-1252 fallback for a file that is not valid UTF-8.
#include "platform/LineIndex.h"
#include "platform/TextFile.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

TEST(LineIndex, SplitsAndDecodesLikeTheTextFileRules)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"empty file", "", {}},
        {"CR LF and LF", "a\r\nb\n", {"a", "b"}},
        {"no final line end", "a\r\nb", {"a", "b"}},
        {"lone CR", "a\rb", {"a", "b"}},
        {"CR before CR LF", "a\r\r\n", {"a", ""}},
        {"one line end", "\n", {""}},
        {"blank lines", "\r\n\r\n", {"", ""}},
        {"byte order mark only", "\xEF\xBB\xBF", {""}},
        {"byte order mark", "\xEF\xBB\xBFx\r\n", {"x"}},
        {"UTF-8", "caf\xC3\xA9\r\n\xE2\x82\xAC", {QString::fromUtf8("caf\xC3\xA9"), QString::fromUtf8("\xE2\x82\xAC")}},
        {"Windows-1252", "caf\xE9\r\n\x80", {QString::fromUtf8("caf\xC3\xA9"), QString::fromUtf8("\xE2\x82\xAC")}},
        // One byte that is not UTF-8 makes the whole file Windows-1252.
        {"mixed", "\xC3\xA9\r\n\xFF", {QString::fromUtf8("\xC3\x83\xC2\xA9"), QString::fromUtf8("\xC3\xBF")}},
        {"overlong form", "\xC0\xAF", {QString::fromUtf8("\xC3\x80\xC2\xAF")}},
        {"surrogate half", "\xED\xA0\x80", {QString::fromUtf8("\xC3\xAD\xC2\xA0\xE2\x82\xAC")}},
        {"cut sequence", "ab\xE2\x82", {QString::fromUtf8("ab\xC3\xA2\xE2\x80\x9A")}},
        {"mark kept as text when not UTF-8", "\xEF\xBB\xBF\xFF", {QString::fromUtf8("\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xBF")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(plat::decodeLines(c.bytes), c.lines);
        const plat::LineIndex index = plat::LineIndex::decode(c.bytes);
        ASSERT_EQ(index.count(), c.lines.size());
        for (int i = 0; i < index.count(); ++i) EXPECT_EQ(index.text(i), c.lines[i]);
        EXPECT_TRUE(index.text(index.count()).isEmpty());
        EXPECT_TRUE(index.bytes(-1).isEmpty());
        // The choice of encoding agrees with a full UTF-8 decoder.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8.decode(c.bytes);
        if (!utf8.hasError() && !c.lines.isEmpty()) {
            EXPECT_TRUE(decoded.contains(c.lines.last()));
        }
    }
    // Line bytes are the file's own bytes.
    const plat::LineIndex index = plat::LineIndex::decode("12\r\n-7\r\nTrue");
    EXPECT_EQ(index.bytes(1), QByteArrayView("-7"));
    EXPECT_EQ(index.bytes(2), QByteArrayView("True"));
    // A list reads back as its lines.
    const QStringList list{"x", "", QString::fromUtf8("\xC3\xA9")};
    const plat::LineIndex fromList = plat::LineIndex::fromLines(list);
    ASSERT_EQ(fromList.count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fromList.text(i), list[i]);
}
