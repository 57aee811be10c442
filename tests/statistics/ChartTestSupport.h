/*
 * Lets chart code run without a screen and makes its output checkable. A recorder stands in for
 * the drawing surface and stores each shape as an item, which tests then pick out by kind, colour
 * or text. The fixture resets the global program state, settings and service hooks around each
 * test, so a derived fixture installs its own hooks after calling this SetUp(). Data goes in as a
 * feature, then axes with their values, and then a chart is pointed at the resulting ids. The ids
 * and the recorder are fixture members that these steps share.
 */
#pragma once
// The chart tests' surface recorder and a fixture with a clean program state, settings at their
// defaults and small data matrices.

#include "../datamatrix/DataMatrixTestSupport.h" // DefaultSettingsUse
#include "ChartSurface.h"
#include "DataMatrixGlobals.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "TestSupport.h"
#include "basCharting.h"
#include "basDataInterface.h"
#include "basSettings.h"
#include "basSettingsTable.h"
#include "basStatistics.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsChart.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsSample.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <functional>
#include <vector>

namespace charttest {

// What a chart drew, in chart units. Text metrics are fixed: a character is 11 twips wide and a
// line 23 twips high per point of font size, on a surface of the given size in twips.
class ChartRecorder : public ChartSurface {
public:
    enum Kind { ILine, IBox, ICircle, IText };
    // The drawing methods fill this by position, so a new member anywhere but at the end shifts
    // the values in every one of them. Members a shape does not use stay at zero or empty.
    struct Item {
        Kind kind;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
        long colour = 0;
        int width = 0, style = 0;
        // Empty for lines, texts and shapes drawn without a fill, which keeps "no fill" apart from
        // colour 0.
        std::optional<long> fill;
        double aspect = 1;
        QString text;
        ChartFont font;
    };

    explicit ChartRecorder(double widthTwips = 6000, double heightTwips = 4000) : m_w(widthTwips), m_h(heightTwips) {}

    double WidthTwips() const override { return m_w; }
    double HeightTwips() const override { return m_h; }
    void Clear() override
    {
        // Only the items go; the scale stays in force and the count of clears goes on.
        items.clear();
        ++clears;
    }
    void Scale(double left, double top, double right, double bottom) override
    {
        // Kept for the text metrics and for tests to read. Recorded coordinates are not converted;
        // they stay in the units the chart passed in.
        scaleLeft = left;
        scaleTop = top;
        scaleRight = right;
        scaleBottom = bottom;
    }
    void Line(double x1, double y1, double x2, double y2, long colour, int width, int style) override
    {
        items.push_back({ILine, x1, y1, x2, y2, 0, colour, width, style, std::nullopt, 1, {}, {}});
    }
    void Box(double x1, double y1, double x2, double y2, long colour, int width, int style,
             std::optional<long> fill) override
    {
        items.push_back({IBox, x1, y1, x2, y2, 0, colour, width, style, fill, 1, {}, {}});
    }
    void Circle(double x, double y, double r, long colour, int width, std::optional<long> fill, double aspect) override
    {
        // The centre goes into x1 and y1; x2 and y2 are unused.
        items.push_back({ICircle, x, y, 0, 0, r, colour, width, 0, fill, aspect, {}, {}});
    }
    void Text(double x, double y, const QString& text, const ChartFont& font, long colour) override
    {
        items.push_back({IText, x, y, 0, 0, 0, colour, 0, 0, std::nullopt, 1, text, font});
    }
    double TextWidth(const QString& text, const ChartFont& font) const override
    {
        // Turns twips into chart units: 5 characters at size 10 are 550 twips, which is 5.5 units
        // on a 6000-twip surface scaled from 0 to 60. The absolute value allows for a reversed
        // scale. Before Scale() is called the result is 0.
        return text.size() * font.Size * 11 * std::fabs(scaleRight - scaleLeft) / m_w;
    }
    double TextHeight(const QString&, const ChartFont& font) const override
    {
        // The text itself is ignored, so a text with line breaks measures as one line. Size 10 is
        // 230 twips, or 5.75 units on 4000 twips scaled over 100.
        return font.Size * 23 * std::fabs(scaleTop - scaleBottom) / m_h;
    }

    std::vector<Item> of(Kind kind) const
    {
        // Returns copies in drawing order, which stay valid when the chart is drawn again.
        std::vector<Item> out;
        for (const Item& i : items)
            if (i.kind == kind)
                out.push_back(i);
        return out;
    }
    // The first text that starts with `prefix` (nullptr when none).
    const Item* text(const QString& prefix) const
    {
        // The result points into the item list, so further drawing or Clear() can invalidate it.
        for (const Item& i : items)
            if (i.kind == IText && i.text.startsWith(prefix))
                return &i;
        return nullptr;
    }
    std::vector<Item> linesOfColour(long colour) const
    {
        std::vector<Item> out;
        // Takes lines only, with exactly this colour; the border of a box in the same colour is
        // not included.
        for (const Item& i : items)
            if (i.kind == ILine && i.colour == colour)
                out.push_back(i);
        return out;
    }

    std::vector<Item> items;
    int clears = 0;
    double scaleLeft = 0, scaleTop = 0, scaleRight = 0, scaleBottom = 0;

private:
    double m_w, m_h;
};

// Name, nominal, tolerances and type code of a test axis.
struct AxisSpec {
    QString name = "X";
    QString nominal = "10";
    QString plus = "0.5";
    QString minus = "0.5";
    long typeCode = 3;
};

class ChartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gProgramState() = ProgramState{};
        gSpecState() = SpecState{};
        // The table is emptied and declared afresh before the defaults are loaded, because loading
        // works on the declared settings.
        INISettingsTableClear();
        INISettingsDeclare();
        settingsAtDefaults();
        DIServices() = DIServiceHooks{};
        CHServices() = CHServiceHooks{};
        gMirrorNegNominal = false;
        ProgramState& ps = gProgramState();
        // Set after the defaults are loaded, so these values stand whatever loading did. The
        // format strings have to match the number of decimal places: three here, four for sigma.
        ps.SubGroupSize = 5;
        ps.DecimalPlaces = 3;
        ps.DecimalFormat = "0.000";
        ps.StatDecimalFormat = "0.000";
        ps.SigmaDecimalFormat = "0.0000";
        ps.DecimalPlacesFormat = true;
        vqtest::ErrorSinkRecord(errors);
        DIMXClear(false);
        DISXClear(false);
        STColumnStatResetData();
        CHChartMapInfoClear();
    }
    void TearDown() override
    {
        // The sink records into the errors member, so it is removed before the fixture is
        // destroyed.
        vq::SetErrorSink({});
        CHServices() = CHServiceHooks{};
        DIServices() = DIServiceHooks{};
        INISettingsTableClear();
        gProgramState() = ProgramState{};
    }

    // Every settings kind loaded at its declared defaults (from files that do not exist yet).
    static void settingsAtDefaults() { DefaultSettingsUse(vqtest::SandboxFolder() + QStringLiteral("/settings/")); }

    // Sample identifiers "ID1".."IDn", added to the data matrix.
    QStringList samples(long n)
    {
        QStringList ids;
        for (long i = 1; i <= n; ++i) {
            const QString id = QStringLiteral("ID%1").arg(i);
            // Samples are shared between axes: a second axis with 40 values reuses ID1 to ID40
            // instead of adding them again.
            if (!gDataMatrix->SampleExists(id))
                gDataMatrix->SampleAdd(std::make_shared<clsSample>(), id);
            ids << id;
        }
        gProgramState().DataExists = true;
        return ids;
    }

    // An axis of `feature` with one value per text ("" leaves the sample without a value).
    QString addAxis(const std::shared_ptr<clsFeature>& feature, const std::vector<QString>& values, AxisSpec spec = {})
    {
        auto axis = std::make_shared<clsAxis>();
        axis->setAxisInfo(2, spec.name);
        axis->setAxisInfo(3, spec.nominal);
        axis->setAxisInfo(4, spec.plus);
        axis->setAxisInfo(5, spec.minus);
        axis->setAxisInfo(11, spec.typeCode);
        const QStringList ids = samples(static_cast<long>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i) {
            // The sample exists but gets no actual: the values "1", "", "3" give actuals for ID1
            // and ID3 only, so the later values keep their places.
            if (values[i].isEmpty())
                continue;
            auto actual = std::make_shared<clsActual>();
            actual->setActualInfo(0, values[i]);
            axis->ActualAdd(actual, ids[static_cast<qsizetype>(i)], false);
        }
        // The id comes from the feature right before the axis is added, and is returned because
        // charts refer to the axis by it.
        const QString id = feature->AxisIDGetNext();
        feature->AxisAdd(axis, id);
        return id;
    }

    std::shared_ptr<clsFeature> addFeature(const QString& name = "Hole 1", const QString& matchID = "HOLE")
    {
        auto feature = std::make_shared<clsFeature>();
        feature->setFeatureInfo(0, matchID);
        feature->setFeatureInfo(1, 1);
        feature->setFeatureInfo(2, name);
        bool select = false;
        const QString id = gDataMatrix->FeatureAdd(feature, false, true, false, select);
        // Callers read the new id as featIDs.back() straight after this call, before another
        // feature is added.
        featIDs << id;
        // Fetched from the matrix by id, so the caller works on the object the matrix holds.
        return gDataMatrix->Feature(id);
    }

    // One feature with one axis of these values; its ids in featID / axisID.
    void oneAxis(const std::vector<QString>& values, AxisSpec spec = {})
    {
        auto feature = addFeature();
        featID = featIDs.back();
        axisID = addAxis(feature, values, spec);
    }

    // A chart of the axis with every show flag off, drawn on the recorder.
    void plainChart(clsChart& chart, long kind)
    {
        chart.setSurface(&recorder);
        // featID and axisID must be set already, for example by oneAxis().
        chart.setFeatID(featID);
        chart.setAxisID(axisID);
        chart.setChartType(kind);
        chart.setSubGroupSize(5);
        chart.setLineWidth(1);
        std::vector<vq::Variant> ids;
        // Rebuilds the ids from the sample count, which holds only while the samples are named ID1
        // to IDn without gaps, as samples() names them.
        for (long i = 1; i <= gDataMatrix->SampleCount(false); ++i)
            ids.push_back(QStringLiteral("ID%1").arg(i));
        chart.setActualsIDs(vq::VArray::FromList(ids));
    }

    QStringList featIDs;
    QString featID, axisID;
    ChartRecorder recorder;
    QStringList errors;
};

inline std::vector<QString> Texts(const std::vector<double>& values)
{
    std::vector<QString> out;
    // 15 significant digits give back the short decimal: 10.02 becomes "10.02", without the
    // trailing digits of its binary value.
    for (double v : values)
        out.push_back(QString::number(v, 'g', 15));
    return out;
}

} // namespace charttest
