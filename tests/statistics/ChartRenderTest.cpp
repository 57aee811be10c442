// Every chart kind, and the three charts of a combo page, drawn on picture boxes as the chart
// preview shows them; the pictures are written to chart-renders/ beside the test programs.
#include "ChartTestSupport.h"

#include "PictureBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

using namespace charttest;

namespace {

QString renderFolder()
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/chart-renders");
    QDir().mkpath(folder);
    return folder;
}

// A deterministic, roughly normal process around 10.02 with a slow drift.
std::vector<double> process(int n, double centre, double spread, unsigned seed = 12345)
{
    std::vector<double> out;
    for (int i = 0; i < n; ++i) {
        double sum = 0;
        for (int k = 0; k < 6; ++k) {
            seed = seed * 1103515245u + 12345u;
            sum += ((seed >> 8) & 0xFFFF) / 65535.0;
        }
        out.push_back(std::round((centre + (sum - 3) * spread + 0.0004 * i) * 10000) / 10000);
    }
    return out;
}

int colouredPixels(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
}

} // namespace

class ChartRenderTest : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        CHServices().GridColumnTitle = [](long id) -> QString {
            static const QHash<long, QString> names = {
                {1, "Char"},   {2, "Feat"},    {7, "+ Tol"},     {13, "Ppk"},   {16, "Pp"},     {18, "Std Dev"},
                {19, "Cpk"},   {22, "Cp"},     {24, "Sigma^"},   {25, "Sample Size"}, {26, "Subgroup Size"},
                {31, "Max Dev"}, {32, "Range"},
            };
            return names.value(id);
        };
        auto feature = addFeature("Bore 12H7", "BORE");
        featID = featIDs.back();
        axisID = addAxis(feature, Texts(process(40, 10.02, 0.035)), AxisSpec{"D", "10", "0.1", "0.1", 3});
        // A true-position axis with its X and Y axes for Scatter and Target.
        auto hole = addFeature("Hole 3", "HOLE");
        holeID = featIDs.back();
        addAxis(hole, Texts(process(40, 25.01, 0.02)), AxisSpec{"X", "25", "0", "0", 3});
        addAxis(hole, Texts(process(40, 40.0, 0.025, 777)), AxisSpec{"Y", "40", "0", "0", 3});
        tpAxisID = addAxis(hole, Texts(process(40, 0.06, 0.015, 4242)), AxisSpec{"TP", "0", "0.2", "0", 13});
        std::vector<vq::Variant> list;
        for (int i = 1; i <= 40; ++i)
            list.push_back(QStringLiteral("ID%1").arg(i));
        ids = vq::VArray::FromList(list);
    }

    QImage draw(long kind, QSize size, bool print = false)
    {
        vq::PictureBox picture(size);
        const bool pair = kind == CT_Scatter || kind == CT_Target;
        const QString feat = pair ? holeID : featID;
        const QString axis = pair ? tpAxisID : axisID;
        const QString title = CHChartTitleGet(kind, feat, axis, false, true);
        EXPECT_TRUE(CHChartDraw(&picture, kind, feat, axis, false, title, false, ids, print, false))
            << "kind " << kind;
        return picture.Image();
    }

    QString holeID, tpAxisID;
    vq::Variant ids;
};

TEST_F(ChartRenderTest, EveryKindRendersAsThePreviewShowsIt)
{
    const QString folder = renderFolder();
    for (long kind = CT_Individuals; kind <= CT_Target; ++kind) {
        const QImage image = draw(kind, QSize(900, 620));
        ASSERT_FALSE(image.isNull());
        const QString name = CHChartNameGet(kind, false).replace(' ', '-');
        EXPECT_TRUE(image.save(QStringLiteral("%1/%2-%3.png").arg(folder).arg(kind, 2, 10, QChar('0')).arg(name)));
        // Line charts carry the cyan data line, bar and point charts the teal fill.
        const bool lineChart = kind <= CT_Median;
        EXPECT_GT(colouredPixels(image, lineChart ? qRgb(0, 255, 255) : qRgb(0, 0xC0, 0xC0)), 20) << "kind " << kind;
        // The statistics box (shown by default) is filled with cyan across the top.
        EXPECT_EQ(image.pixel(3, 3) & 0xFFFFFF, qRgb(0, 255, 255) & 0xFFFFFF) << "kind " << kind;
    }
}

TEST_F(ChartRenderTest, ComboPageAndGridCells)
{
    // A combo page: the upper and lower line charts and the box chart of setting 273.
    const long kinds[3] = {INIValueGet(273, 0).ToLong(), INIValueGet(273, 1).ToLong(), INIValueGet(273, 2).ToLong()};
    EXPECT_EQ(kinds[0], CT_Individuals);
    EXPECT_EQ(kinds[1], CT_MovingRange);
    EXPECT_EQ(kinds[2], CT_Histogram);
    QImage page(900, 1300, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        p.drawImage(0, 0, draw(kinds[0], QSize(900, 380), true));
        p.drawImage(0, 380, draw(kinds[1], QSize(900, 380), true));
        p.drawImage(0, 760, draw(kinds[2], QSize(900, 540), true));
    }
    EXPECT_TRUE(page.save(renderFolder() + "/combo.png"));

    // Grid cells: small, rough charts of every kind.
    QImage grid(6 * 150, 2 * 80, QImage::Format_RGB32);
    grid.fill(Qt::white);
    {
        QPainter p(&grid);
        for (long kind = CT_Individuals; kind <= CT_Target; ++kind)
            p.drawImage(static_cast<int>(kind % 6) * 150, static_cast<int>(kind / 6) * 80, draw(kind, QSize(148, 78)));
    }
    EXPECT_TRUE(grid.save(renderFolder() + "/grid-cells.png"));
}
