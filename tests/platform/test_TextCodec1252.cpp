/*
 * Checks conversion between QString and Windows-1252 bytes, first in memory and then through
 * files. Decoding and encoding are tested as inverses over all 256 byte values, while characters
 * without a byte turn into question marks and clear the lossless flag. Reading picks the encoding
 * from a byte order mark and falls back to Windows-1252, and writing replaces the whole file. The
 * file tests share the codec folder in the sandbox.
 */
#include "TextCodec1252.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace vq;

TEST(TextCodec1252, HighControlRangeFollowsTheCodePage)
{
    // Spot values of the Windows-1252 table at 0x80..0x9F; the undefined bytes keep their number.
    const std::pair<unsigned char, char16_t> table[] = {
        {0x80, 0x20AC}, {0x81, 0x0081}, {0x85, 0x2026}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x91, 0x2018},
        {0x92, 0x2019}, {0x96, 0x2013}, {0x99, 0x2122}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xB0, 0x00B0},
        {0xE9, 0x00E9}, {0x41, u'A'},
    };
    for (const auto& [byte, code] : table) {
        SCOPED_TRACE(int(byte));
        const QByteArray one(1, static_cast<char>(byte));
        EXPECT_EQ(DecodeAnsi(one), QString(QChar(code)));
        // Starts with the opposite of the expected value, so the check fails if EncodeAnsi leaves
        // the flag unset.
        bool lossless = false;
        EXPECT_EQ(EncodeAnsi(QString(QChar(code)), &lossless), one);
        EXPECT_TRUE(lossless);
    }
    // Every byte comes back as it went in.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    // This includes the bytes the code page leaves undefined, such as 0x81, which pass through as
    // U+0081.
    EXPECT_EQ(EncodeAnsi(DecodeAnsi(all)), all);
}

TEST(TextCodec1252, UnmappableCharactersBecomeOneQuestionMark)
{
    // Starts true so that the loss has to be reported. The emoji takes two UTF-16 units in the
    // string yet yields a single question mark.
    bool lossless = true;
    // U+0080 has no byte (0x80 is the euro sign); a character outside the basic plane is one '?'.
    EXPECT_EQ(EncodeAnsi(QStringLiteral("Ω\u0080x😀y"), &lossless), QByteArray("??x?y"));
    EXPECT_FALSE(lossless);
}

TEST(TextCodec1252, FilesHonourByteOrderMarks)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    // The UTF-16 rows pass their length, 6, because the text contains a zero byte. Without it
    // QByteArray would stop there and keep only 3 bytes of the little-endian row.
    const Case cases[] = {
        {"utf8", QByteArray("\xEF\xBB\xBF\xC3\xA9\xE2\x82\xAC"), QStringLiteral("é€")},
        {"utf16le", QByteArray("\xFF\xFE\xE9\x00\xAC\x20", 6), QStringLiteral("é€")},
        {"utf16be", QByteArray("\xFE\xFF\x00\xE9\x20\xAC", 6), QStringLiteral("é€")},
        // Without a mark even valid UTF-8 is Windows-1252.
        {"ansi", QByteArray("\xC3\xA9\x80"), QStringLiteral("Ã©€")},
        {"empty", QByteArray(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is decoded from memory and again from a file, so both routes must agree.
        EXPECT_EQ(DecodeTextFile(c.bytes), c.text);
        const QString path = vqtest::SandboxFolder() + QStringLiteral("/codec/") + QLatin1StringView(c.name);
        ASSERT_TRUE(vqtest::WriteFile(path, c.bytes));
        QString read;
        ASSERT_TRUE(ReadTextFile(path, &read));
        EXPECT_EQ(read, c.text);
    }
    QString unused;
    EXPECT_FALSE(ReadTextFile(vqtest::SandboxFolder() + QStringLiteral("/codec/none"), &unused));
}

TEST(TextCodec1252, AnsiFilesAreReplacedWhole)
{
    const QString path = vqtest::SandboxFolder() + QStringLiteral("/codec/out.txt");
    // The old text is longer than the 7 bytes written next, so any tail left behind would show up.
    ASSERT_TRUE(vqtest::WriteFile(path, "old content that is longer"));
    ASSERT_TRUE(WriteAnsiTextFile(path, QStringLiteral("25 °C\r\n")));
    // The literal is split after \xB0 because a C directly behind it would be read as another hex
    // digit.
    EXPECT_EQ(vqtest::ReadFile(path), QByteArray("25 \xB0" "C\r\n"));
    // Two paths that can't be written: one below a regular file, and one that is itself a
    // directory.
    EXPECT_FALSE(WriteAnsiTextFile(path + QStringLiteral("/below-a-file.txt"), QStringLiteral("x")));
    EXPECT_FALSE(WriteAnsiTextFile(vqtest::SandboxFolder() + QStringLiteral("/codec"), QStringLiteral("x")));
}
