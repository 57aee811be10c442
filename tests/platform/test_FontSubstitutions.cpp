#include "FontSubstitutions.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>

// The stored Windows font names must be drawn with the installed stand-ins, not with whatever
// the desktop picks: layouts in twips and chart labels are measured with Arial's metrics.
TEST(FontSubstitutions, StoredNamesResolveToInstalledFonts)
{
    vq::FontSubstitutionsInstall();
    const struct { const char* stored; const char* expected; } cases[] = {
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"VQGDT", "Symbola"},
    };
    for (const auto& c : cases) {
        QFont font(QString::fromLatin1(c.stored), 10);
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.expected)) << c.stored;
        EXPECT_EQ(font.family(), QString::fromLatin1(c.stored)) << "the stored name stays";
    }
}

TEST(FontSubstitutions, GdtSymbolsHaveGlyphs)
{
    vq::FontSubstitutionsInstall();
    const QFontMetricsF metrics(QFont(QStringLiteral("VQGDT"), 12));
    for (const char32_t symbol : {U'\u2316', U'\u23E4', U'\u2313', U'\u27C2', U'\u25CE', U'\u2197', U'\u24C2'})
        EXPECT_TRUE(metrics.inFontUcs4(symbol)) << std::hex << unsigned(symbol);
}

// Windows take the program's font, the one the dialogs' twips were laid out for, whatever the
// desktop's default is.
TEST(FontSubstitutions, TheProgramFontIsTheDialogFont)
{
    vq::ProgramFontSet();
    const QFont font = QGuiApplication::font();
    EXPECT_EQ(font.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(font.pointSize(), 8);
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
}
