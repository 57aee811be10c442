// RTF documents to plain text.
#include "RtfText.h"

#include <gtest/gtest.h>

namespace {

// Each row pairs an RTF source with the text expected from it and a note on the rule it shows.
// Backslashes are doubled for C++, so \\'b0 reaches the parser as \'b0.
TEST(RtfText, PlainTextOfDocuments)
{
    const struct { const char* rtf; const char* text; const char* what; } cases[] = {
        {"{\\rtf1\\ansi \\u8960?10 \\'b0}", "⌀10 °", "\\uN with its fallback and \\'hh in Windows-1252"},
        {"{\\rtf1\\uc2 \\u8960\\'3f\\'3fx}", "⌀x", "\\uc2 skips two fallback items"},
        {"{\\rtf1\\uc0 \\u8960 x}", "⌀x", "\\uc0 skips nothing"},
        {"{\\rtf1{\\uc2 \\u945??}\\u946?}", "αβ", "\\ucN is scoped to its group"},
        {"{\\rtf1 \\u-10179?\\u-8704?}", "\xF0\x9F\x98\x80", "negative units form a surrogate pair"},
        {"{\\rtf1\\ansi\\ansicpg1251 \\'c0\\'e1}", "Аб", "\\ansicpg sets the code page"},
        {"{\\rtf1\\ansi\\ansicpg936 \\'d6\\'d0}", "中", "double-byte code page"},
        {"{\\rtf1\\ansicpg \\'e9}", "é", "a code page without a number reads as Windows-1252"},
        {"{\\rtf1 a\\par b\\line c\\tab d}", "a\r\nb\r\nc\td", "line breaks and tabs"},
        {"{\\rtf1 a\\\\b\\{c\\}}", "a\\b{c}", "escaped backslash and braces"},
        {"{\\rtf1 x\\~y\\_z}", "x\xC2\xA0y-z", "no-break space and hyphen"},
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}{\\stylesheet{Normal;}}"
         "{\\info{\\title T}}{\\*\\generator G;}text}",
         "text", "hidden destinations"},
        {"{\\rtf1 a{\\pict\\wmetafile8 0102}b{\\*\\unknown{nested} c}d}", "abd", "pictures and starred groups"},
        {"{\\rtf1 a\\bin3 {}\\b}", "ab", "\\bin data is skipped as bytes"},
        {"{\\rtf1\r\na\r\nb\\\r\nc}", "ab\r\nc", "raw line breaks are not text; \\<newline> is \\par"},
        {"{\\rtf1 bold \\b on\\b0  off}", "bold on off", "formatting words vanish with their delimiter"},
        {"{\\rtf1 unclosed \\u916?", "unclosed Δ", "a truncated document gives what was read"},
        {"{\\rtf1 in}after", "in", "nothing after the document"},
    };
    // The expected text is UTF-8 and is decoded before comparing. The note is printed on failure,
    // and the remaining rows still run.
    for (const auto& c : cases)
        EXPECT_EQ(vq::RtfToText(c.rtf), QString::fromUtf8(c.text)) << c.what;
}

TEST(RtfText, RecognisesDocuments)
{
    // White space may come before the opening brace, but other text may not, even when a valid
    // header follows it.
    EXPECT_TRUE(vq::IsRtfDocument("{\\rtf1 x}"));
    EXPECT_TRUE(vq::IsRtfDocument("\r\n {\\rtf1 x}"));
    EXPECT_FALSE(vq::IsRtfDocument("plain {\\rtf1"));
    EXPECT_FALSE(vq::IsRtfDocument(""));
}

} // namespace
