// The program's pictures: every key of the table draws a picture that shows something, and
// every key the program's code asks for by name is in the table.
#include "ProgramPictures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>

namespace {

// Not blank: a fair share of the square is covered, in more than one colour.
void expectDrawn(const QString& key, const QPixmap& picture, int side)
{
    SCOPED_TRACE(key.toStdString());
    ASSERT_FALSE(picture.isNull());
    if (side > 0)
        EXPECT_EQ(picture.size(), QSize(side, side));
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    int covered = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128) {
                ++covered;
                colours.insert(image.pixel(x, y) | 0xFF000000u);
            }
    EXPECT_GT(covered, image.width() * image.height() / 5);
    EXPECT_GE(colours.size(), 2);
}

// The picture keys named in the source: the literal first argument of LoadResPicture and
// ProgramPicture, the picture argument of MCImageListLoad, and the error dialog's icon keys.
QSet<QString> keysInSource()
{
    const QString root = QDir::cleanPath(QStringLiteral(VQ_TEST_DATA "/../../.."));
    const QRegularExpression calls(QString::fromLatin1(
        R"re((?:LoadResPicture|ProgramPicture)\(\s*(?:QStringLiteral\()?"([^"]+)"|)re"
        R"re(MCImageListLoad\([^,()]+,\s*(?:QStringLiteral\()?"([^"]+)"|)re"
        R"re(m_iconKey = QStringLiteral\("([^"]+)"\)|)re"
        R"re(\{kestrin::dk\w+, "([^"]+)"\})re"));
    QSet<QString> keys;
    for (const char* folder : {"core", "components", "datamatrix", "mainwindow", "editing", "reports",
                               "settingsdialog", "import", "formdesign", "statistics", "platform"}) {
        QDirIterator it(QDir(root).filePath(QLatin1String(folder)), {QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto m = calls.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch match = m.next();
                for (int i = 1; i <= 4; ++i)
                    if (!match.captured(i).isEmpty())
                        keys.insert(match.captured(i));
            }
        }
    }
    return keys;
}

TEST(ProgramPictures, EveryKeyDrawsAPicture)
{
    const QStringList keys = vq::ProgramPictureKeys();
    // The strips behind buttons and across window tops keep their own sizes.
    const QHash<QString, QSize> strips{{"CommandBar", QSize(670, 47)}, {"Banner", QSize(660, 110)}};
    for (auto it = strips.begin(); it != strips.end(); ++it)
        ASSERT_TRUE(keys.contains(it.key())) << it.key().toStdString();
    for (const QString& key : keys) {
        if (strips.contains(key)) {
            expectDrawn(key, vq::ProgramPicture(key), 0);
            EXPECT_EQ(vq::ProgramPicture(key).size(), strips.value(key));
            continue;
        }
        const int own = key.endsWith("_S") || key.startsWith("Active") || key == "Selected" ? 16 : 32;
        expectDrawn(key, vq::ProgramPicture(key), own);
        expectDrawn(key + "_DB", vq::ProgramPicture(key + "_DB"), own);
        expectDrawn(key + " at 48", vq::ProgramPicture(key, 48), 48);
    }
    // One sheet of them all, in their own size and at 48 pixels, to be looked at.
    QImage sheet(56 * 3, 56 * int(keys.size()), QImage::Format_RGB32);
    sheet.fill(QColor(0xEE, 0xE7, 0xDD));
    QPainter p(&sheet);
    for (int i = 0; i < keys.size(); ++i) {
        if (strips.contains(keys[i]))
            continue;
        p.drawPixmap(4, 56 * i + 4, vq::ProgramPicture(keys[i]));
        p.drawPixmap(56, 56 * i + 4, vq::ProgramPicture(keys[i] + "_DB"));
        p.drawPixmap(112, 56 * i + 4, vq::ProgramPicture(keys[i], 48));
    }
    p.end();
    vqtest::ImageSave(sheet, "ProgramPictures");

    EXPECT_TRUE(vq::ProgramPicture("NoSuchPicture").isNull());
    EXPECT_TRUE(vq::ProgramPicture("NoSuchPicture_DB").isNull());
}

// A key added to the code without a picture in the table would show as a blank square.
TEST(ProgramPictures, EveryKeyTheCodeAsksForIsInTheTable)
{
    const QSet<QString> used = keysInSource();
    ASSERT_TRUE(used.contains("Copy_S")) << "the scan finds the call sites";
    ASSERT_TRUE(used.contains("document")) << "the scan finds the error dialog's icons";
    for (const QString& key : used) {
        const QString base = key.endsWith("_DB") ? key.chopped(3) : key;
        EXPECT_TRUE(vq::ProgramPictureKeys().contains(base)) << key.toStdString();
    }
}

// The disabled form is the same picture, greyed: no colour is left in it.
TEST(ProgramPictures, DisabledFormsAreGrey)
{
    const QImage image = vq::ProgramPicture("Delete_S_DB").toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) > 0)
                EXPECT_LE(std::abs(qRed(p) - qBlue(p)), 2) << x << "," << y;
        }
}

} // namespace
