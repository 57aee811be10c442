// The factory form designs and project shipped in data/Data/Default: each loads without a
// message, every setting present and valid, each file survives a load and a save unchanged,
// and the controls of every region lie inside the page, apart from each other, with room for
// their captions. A picture of each region is written under the build folder.
#include "FormDesignTestSupport.h"
#include "basMiscCTFile.h"

#include <QDirIterator>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

// Canvas pixels of 15 twips (96 dots an inch).
constexpr int kTwipsPerPixel = 15;

const QString kFactory = QStringLiteral(VQ_FACTORY_FILES);

class FactoryFilesTest : public FormDesignTest {
protected:
    void SetUp() override
    {
        FormDesignTest::SetUp();
        // Work on copies: the round trips write.
        for (const char* kind : {"Form Designs", "Projects"}) {
            QDir().mkpath(path(kind));
            QDirIterator it(kFactory + "/" + kind, QDir::Files);
            while (it.hasNext()) {
                it.next();
                ASSERT_TRUE(QFile::copy(it.filePath(), path(QString(kind) + "/" + it.fileName())));
            }
        }
        gProgramState().SettingsFolder = {path("Form Designs"), path("Projects"), folder};
    }

    QStringList files(const char* kind, const QString& filter) const
    {
        return QDir(path(kind)).entryList({filter}, QDir::Files, QDir::Name);
    }

    // Loads a settings file of the kind: true when it exists and every setting of the kind was
    // read from it and valid.
    void loadKind(long kind, const QString& name)
    {
        gProgramState().SettingsName[kind] = name;
        ASSERT_TRUE(INISettingsLoad(kind, false)) << name.toStdString();
        for (const SettingRecord& r : SettingsTable()) {
            if (r.kind == kind) {
                EXPECT_TRUE(r.valid) << name.toStdString() << ": " << r.section.toStdString() << "/" << r.key.toStdString();
            }
        }
    }

    void expectNoMessages()
    {
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        EXPECT_TRUE(gProgramState().PendingMessages.isEmpty()) << gProgramState().PendingMessages.toStdString();
    }
};

TEST_F(FactoryFilesTest, ProjectHoldsEverySettingAtItsDefault)
{
    ASSERT_EQ(files("Projects", "*.VQP"), QStringList({"Default Project.VQP"}));
    const QByteArray shipped = vqtest::ReadFile(path("Projects/Default Project.VQP"));
    loadKind(1, "Default Project");
    for (const SettingRecord& r : SettingsTable()) {
        if (r.kind == 1) {
            EXPECT_TRUE(r.current.Equals(r.defaultValue)) << r.key.toStdString() << " = " << r.current.ToString().toStdString();
        }
    }
    ASSERT_TRUE(INISettingsSave(1, true));
    EXPECT_EQ(vqtest::ReadFile(path("Projects/Default Project.VQP")), shipped);
    expectNoMessages();
}

TEST_F(FactoryFilesTest, FormDesignsLoadAndSurviveARoundTrip)
{
    const QStringList designs = files("Form Designs", "*.VQF");
    ASSERT_EQ(designs, QStringList({"AIAG CFG-1003 4thEd - Landscape.VQF", "AIAG CFG-1003 4thEd - Portrait.VQF"}));
    QStringList used;
    for (const QString& design : designs) {
        const QString name = QFileInfo(design).completeBaseName();
        const QByteArray shipped = vqtest::ReadFile(path("Form Designs/" + design));
        loadKind(0, name);
        const bool landscape = name.endsWith("Landscape");
        EXPECT_EQ(INIValueGet(6).ToDouble(), landscape ? 2 : 1);
        // Apart from the CT names and the orientation every setting has its default.
        for (const SettingRecord& r : SettingsTable()) {
            if (r.kind == 0 && r.id != 4 && r.id != 6) {
                EXPECT_TRUE(r.current.Equals(r.defaultValue)) << r.key.toStdString();
            }
        }
        ASSERT_TRUE(INISettingsSave(0, true));
        EXPECT_EQ(vqtest::ReadFile(path("Form Designs/" + design)), shipped) << name.toStdString();

        // Each region's file: there (except the title page), without a load error, unchanged by a save.
        for (long region = 0; region <= ctTraceability; ++region) {
            QString file;
            const bool exists = MCCTExists(region, QString(), file);
            EXPECT_EQ(exists, region != ctTitlePage) << name.toStdString() << " region " << region;
            if (!exists)
                continue;
            used << QFileInfo(file).fileName();
            EXPECT_TRUE(QFileInfo(file).fileName().contains(landscape ? "Landscape" : "Portrait"));
            const QByteArray before = vqtest::ReadFile(file);
            const CTFileControls read = MCCTControlsRead(region, file);
            EXPECT_TRUE(read.LoadErrors.isEmpty()) << read.LoadErrors.join(", ").toStdString();
            EXPECT_FALSE(read.Controls.empty());
            gControls = std::make_shared<clsControls>();
            for (const auto& c : read.Controls)
                gControls->ControlAdd(c);
            ASSERT_TRUE(MCCNSettingsINISave(region));
            EXPECT_EQ(vqtest::ReadFile(file), before) << file.toStdString();
        }
    }
    // Every region file shipped is used by a form design.
    used.removeDuplicates();
    used.sort();
    QStringList shippedRegions = files("Form Designs", "*.VQ[HN]");
    EXPECT_EQ(used, shippedRegions);
    expectNoMessages();
}

// The box of a control in twips; a line's box spans its two end points.
QRect box(const clsControl& c)
{
    if (c.ControlType() == ctLine)
        return QRect(QPoint(std::min(c.Left(), c.Width()), std::min(c.Top(), c.Height())),
                     QPoint(std::max(c.Left(), c.Width()), std::max(c.Top(), c.Height())));
    return QRect(c.Left(), c.Top(), c.Width(), c.Height());
}

bool overlap(const QRect& a, const QRect& b)
{
    // Strict: boxes that only touch do not overlap; a line (no height) still crosses a box.
    return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() && a.top() < b.top() + b.height() &&
           b.top() < a.top() + a.height();
}

QFont canvasFont(const clsControl& c)
{
    QFont font(c.FontName());
    font.setPixelSize(static_cast<int>(c.FontSize() * 20 / kTwipsPerPixel + 0.5));
    font.setBold(c.FontBold());
    font.setItalic(c.FontItalic());
    return font;
}

// The region's controls as boxes with their captions (or bound fields), for a look at the layout.
QImage regionPicture(const std::vector<std::shared_ptr<clsControl>>& controls, long width, long height)
{
    QImage image(static_cast<int>(width / kTwipsPerPixel), static_cast<int>(height / kTwipsPerPixel),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    for (const auto& c : controls) {
        const QRect r = box(*c);
        if (c->ControlType() == ctLine) {
            p.setPen(QPen(Qt::black, c->BorderWidth() * kTwipsPerPixel));
            p.drawLine(c->Left(), c->Top(), c->Width(), c->Height());
            continue;
        }
        p.setPen(QPen(c->ControlType() == ctLabel ? Qt::lightGray : Qt::blue, kTwipsPerPixel));
        p.drawRect(r);
        QFont font = canvasFont(*c);
        font.setPixelSize(font.pixelSize() * kTwipsPerPixel);
        p.setFont(font);
        p.setPen(Qt::black);
        const QString df = c->DataField();
        const QString shown = !c->Caption().isEmpty() ? c->Caption() : df.isEmpty() || df == "[None]" ? QString() : "<" + df + ">";
        const int align = c->Alignment() == 1 ? Qt::AlignRight : c->Alignment() == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        p.drawText(r.adjusted(30, 0, -30, 0), align | Qt::AlignVCenter, shown);
    }
    return image;
}

TEST_F(FactoryFilesTest, RegionLayoutsFitThePage)
{
    const QString pictures = QStringLiteral(VQ_BUILD_FOLDER) + "/formdesign-pictures";
    QDir().mkpath(pictures);
    for (const QString& design : files("Form Designs", "*.VQF")) {
        const QString name = QFileInfo(design).completeBaseName();
        loadKind(0, name);
        gProgramState().FormOrientation = static_cast<long>(INIValueGet(6).ToDouble());
        for (long region = 0; region <= ctTraceability; ++region) {
            QString file;
            if (!MCCTExists(region, QString(), file))
                continue;
            const long width = MCCTRegionWidth();
            const long height = MCCTRegionHeight(region, file);
            ASSERT_GT(height, 0) << file.toStdString();
            const auto controls = MCCTControlsRead(region, file).Controls;
            const QString where = QFileInfo(file).fileName() + ": ";
            for (std::size_t i = 0; i < controls.size(); ++i) {
                const clsControl& c = *controls[i];
                const QRect r = box(c);
                EXPECT_TRUE(r.left() >= 0 && r.top() >= 0 && r.left() + r.width() <= width && r.top() + r.height() <= height)
                    << (where + c.Name()).toStdString() << " lies outside the region";
                for (std::size_t j = i + 1; j < controls.size(); ++j)
                    EXPECT_FALSE(overlap(r, box(*controls[j])))
                        << (where + c.Name() + " and " + controls[j]->Name()).toStdString() << " overlap";
                if (!c.Caption().isEmpty()) {
                    const QFontMetrics metrics(canvasFont(c));
                    EXPECT_LE(metrics.horizontalAdvance(c.Caption()) * kTwipsPerPixel, c.Width())
                        << (where + c.Name()).toStdString() << " is too narrow for its caption";
                    EXPECT_LE(metrics.height() * kTwipsPerPixel, c.Height() + kTwipsPerPixel)
                        << (where + c.Name()).toStdString() << " is too low for its font";
                }
            }
            const QImage picture = regionPicture(controls, width, height);
            EXPECT_TRUE(picture.save(pictures + "/" + QFileInfo(file).completeBaseName() + ".png"));
        }
    }
}

} // namespace
