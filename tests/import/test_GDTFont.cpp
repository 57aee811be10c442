// GD&T text is shown in the symbol font "VQGDT": every symbol of the keyword table must be drawn
// by the font the name resolves to. The test also draws a control frame to a picture under the
// build folder for a look.
#include "basDataInterfaceGDT.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

TEST(GDTFont, TheSymbolFontDrawsEveryGDTSymbolAndAFrame)
{
    QFont font(QStringLiteral("VQGDT"), 20);
    EXPECT_EQ(QFontInfo(font).family(), "Symbola");
    const QFontMetrics metrics(font);
    for (long i = 0; i < kGDTKeywordCount; ++i)
        EXPECT_TRUE(metrics.inFontUcs4(DIGDTKeywords()[i].Symbol.unicode())) << DIGDTKeywords()[i].TypeCode;
    for (char32_t modifier : {U'\u2300', U'\u24C2', U'\u24C1', U'\u24C8', U'\u2312', U'\u2330'})
        EXPECT_TRUE(metrics.inFontUcs4(modifier)) << static_cast<unsigned>(modifier);

    // A position frame as the import writes it: symbol | zone with modifier | datums.
    const QString frame = DIGDTAXTypeParse(13) + "|" + QChar(0x2300) + "0.2" + QChar(0x24C2) + "|A|B|C]";
    QStringList cells = frame.left(frame.size() - 1).split(u'|');
    QImage image(420, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 2));
    int x = 10;
    for (const QString& cell : cells) {
        const int width = std::max(44, metrics.horizontalAdvance(cell) + 20);
        const QRect box(x, 8, width, 44);
        painter.drawRect(box);
        painter.drawText(box, Qt::AlignCenter, cell);
        x += width;
    }
    painter.end();
    const QString folder = QDir(qEnvironmentVariable("VQ_BIN_DIR", QDir::tempPath())).filePath("../test-output");
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(QDir(folder).filePath("gdt-frame.png")));
    // Something was drawn inside each box beyond its border.
    int ink = 0;
    for (int px = 20; px < x - 10; ++px)
        ink += qGray(image.pixel(px, 30)) < 128;
    EXPECT_GT(ink, 20);
}

} // namespace
