// The feature and axis builder with its GD&T, bonus and manual-entry rules, and the PC-DMIS
// block walk that drives it.
#include "ImportTestSupport.h"

#include "basDataInterfaceGDT.h"

namespace {

// Feeds report lines and hand-made axes to clsAddRemoveFiles and checks the features, axes and
// measured values that come out. The early tests call single parsing steps, where a template must
// be loaded first and a header line must set the columns before an axis line is read. The later
// ones pass a whole report to AR_DSAdd, which runs the steps itself. The engine keeps state
// between calls, namely the columns, the GD&T of the current block and the staged sample, so the
// order of calls within a test matters. Measured values are filed under the sample ID.
const QString kPosition = QString(QChar(0x2316));
const QString kProfile = QString(QChar(0x2313));

// The number in each key is the axis type that AxisInfo(11) later returns: X gives 3 and TP gives
// 13. The text ends with a line break so that a test can append further sections.
const QByteArray kAxes = "[Axes List]\r\nAxis1=A\r\nAxis2=D\r\nAxis3=X,Y,Z\r\nAxis6=M\r\nAxis13=TP\r\nAxis14=PR\r\n";

// Columns: AX 1-2, NOMINAL 7-13, +TOL 19-22, -TOL 29-32, MEAS 39-42, DEV 49-51.
const QString kHeader = "AX    NOMINAL     +TOL      -TOL      MEAS      DEV";

QString info(const clsAxis& axis, long i) { return axis.AxisInfo(i).ToString(); }

class BuilderTest : public ImportEngineTest {
protected:
    // AR_LineType supplies the kind and index that AR_ParseAxisSL needs, so the two calls belong
    // together. The new axis is found as the last key, which holds because the count must grow by
    // exactly one. The checks are EXPECT because ASSERT cannot be used in a function that returns
    // a value.
    std::shared_ptr<clsAxis> axisOf(const QString& line)
    {
        long kind = 0, index = -1;
        EXPECT_EQ(engine.AR_LineType(line, false, kind, index, 1), LT_Axis) << line.toStdString();
        const long before = feature.AxisCount(false);
        EXPECT_TRUE(engine.AR_ParseAxisSL(line, feature, kind, index, QString()));
        EXPECT_EQ(feature.AxisCount(false), before + 1);
        return feature.Axis(feature.AxisKeys().back());
    }
    QString value(const clsAxis& axis, long i)
    {
        const auto actual = axis.Actual(engine.StagedSample()->SampleID());
        return actual ? actual->ActualInfo(i).ToString() : QStringLiteral("<none>");
    }
    // A later call replaces the columns of an earlier one. A failed ASSERT here leaves this helper
    // but does not stop the test that called it.
    void header(const QString& line = kHeader) { ASSERT_TRUE(engine.AR_ParseMeasHeader(line, false)); }

    clsFeature feature;
};

TEST_F(BuilderTest, ValuesLandUnderTheHeaderWordTheyTouch)
{
    ASSERT_TRUE(loadTemplate(kAxes));
    // Must be set before an axis is parsed: value() looks the measurement up under this ID.
    engine.StagedSample()->setSampleID("ID1");
    header();
    // Shorter and longer than their header words; "99" stands under none and is dropped.
    const auto axis = axisOf("X       10.000    0.05      0.050   10.0125     0.012   99");
    EXPECT_EQ(info(*axis, 2), "X");
    EXPECT_EQ(axis->AxisInfo(11).ToDouble(), 3);
    EXPECT_EQ(info(*axis, 3), "10.000");
    EXPECT_EQ(info(*axis, 4), "0.05");
    EXPECT_EQ(info(*axis, 5), "0.050");
    // The number fills columns 37-43, beginning before MEAS (39-42) and ending after it;
    // overlapping is enough. The 99 in columns 57-58 lies beyond DEV (49-51).
    EXPECT_EQ(value(*axis, 0), "10.0125");
    EXPECT_EQ(value(*axis, 4), "0.012");

    // A header word that ends the line has a column too.
    header("AX   NOMINAL   MEAS");
    const auto last = axisOf("Y    5.0       5.2");
    EXPECT_EQ(info(*last, 3), "5.0");
    EXPECT_EQ(value(*last, 0), "5.2");
    // A header word run into another word is no column.
    header("AX   NOMINAL   MEASURED");
    // The 5.2 stands at column 16 as in the Y line above, but MEASURED is not taken for MEAS, and
    // the column of the previous header is gone.
    const auto none = axisOf("Z    5.0       5.2");
    EXPECT_EQ(value(*none, 0), "<none>");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(BuilderTest, DegreeMinuteSecondAnglesBecomeDecimalDegrees)
{
    ASSERT_TRUE(loadTemplate(kAxes));
    engine.StagedSample()->setSampleID("ID1");
    header();
    // Three parts are needed: 10,30,0 is 10 + 30/60 = 10.5 and 0,0,36 is 36/3600 = 0.01. The sign
    // applies to the whole sum, giving -10.5 rather than -9.5. Two parts or a plain decimal stay
    // as written.
    const struct { const char* word; const char* degrees; } cases[] = {
        {"10,30,0", "10.5"}, {"-10,30,0", "-10.5"}, {"0,0,36", "0.01"}, {"10,30", "10,30"}, {"12.5", "12.5"},
    };
    for (const auto& c : cases) {
        // Puts the angle at column 9, under NOMINAL.
        const QString line = QString("A       %1").arg(c.word, -10);
        EXPECT_EQ(info(*axisOf(line), 3), QString(c.degrees)) << c.word;
    }
}

TEST_F(BuilderTest, PositionBonusFromALargerReportedTolerance)
{
    ASSERT_TRUE(loadTemplate(kAxes));
    // The bonus is the reported tolerance minus the zone stated in the frame: 0.3 - 0.2 = 0.1, and
    // the plus tolerance drops to the stated 0.2. There is none when the difference is zero or
    // negative.
    const struct { const char* plus; const char* zone; const char* bonus; const char* newPlus; } cases[] = {
        {"0.3", "0.2", "0.1", "0.2"},
        {"0.2", "0.3", "", "0.2"}, // a stated zone above the reported tolerance changes nothing
        {"0.2", "0.2", "", "0.2"},
    };
    for (const auto& c : cases) {
        clsAxis axis;
        axis.setAxisInfo(2, "TP");
        axis.setAxisInfo(11, 13);
        axis.setAxisInfo(4, c.plus);
        axis.setAxisInfo(5, "0");
        axis.setAxisInfo(15, kPosition + "|" + c.zone + "|A|B|C]");
        axis.ActualAdd(std::make_shared<clsActual>(), "ID1", false);
        ASSERT_TRUE(engine.AR_ParseAxisGDTBonus(axis, "ID1"));
        EXPECT_EQ(axis.Actual("ID1")->ActualInfo(3).ToString(), QString(c.bonus)) << c.plus << " " << c.zone;
        EXPECT_EQ(info(axis, 4), QString(c.newPlus)) << c.plus << " " << c.zone;
        // A found bonus also empties the minus tolerance; otherwise its "0" stays.
        EXPECT_EQ(info(axis, 5), QString(*c.bonus ? "" : "0")) << c.plus << " " << c.zone;
        EXPECT_EQ(axis.AxisInfo(6).ToDouble(), *c.bonus ? 1 : 0);
    }
}

TEST_F(BuilderTest, GDTTextOfAnAxisFromItsBlockOrItsType)
{
    ASSERT_TRUE(loadTemplate(kAxes));
    // The axis is new on each call but the engine is not, so a frame parsed earlier in the test
    // can show up in a later result.
    const auto gdtOf = [&](long type, const char* name, const char* plus, const char* minus) {
        clsAxis axis;
        axis.setAxisInfo(2, name);
        axis.setAxisInfo(11, type);
        axis.setAxisInfo(4, plus);
        axis.setAxisInfo(5, minus);
        engine.AR_ParseAxisGDTInfo(axis, false);
        return info(axis, 15);
    };
    // No annotation in the block: the bare symbol of the type with the zone.
    EXPECT_EQ(gdtOf(14, "PR", "0.2", "0.1"), kProfile + "|0.3u0.2]");
    // The zone is the sum of both tolerances, 0.2 + 0.1 = 0.3, with the plus part after the u. The
    // type is 14 as for PR, so the line symbol comes from the axis name.
    EXPECT_EQ(gdtOf(14, "Profile Line", "0.2", "0.1"), QString(QChar(0x2312)) + "|0.3u0.2]");
    EXPECT_EQ(gdtOf(13, "TP", "0.25", ""), kPosition + "|0.25]");
    EXPECT_EQ(gdtOf(13, "TP", "1", "0"), kPosition + "|1.0]");
    EXPECT_EQ(gdtOf(13, "TP", "0", ""), "") << "no tolerance, no frame";
    EXPECT_EQ(gdtOf(3, "X", "0.1", "0.1"), "");

    // The block's annotation: only its first frame is used, and only for its own type.
    clsFeature block;
    QString item;
    EXPECT_TRUE(engine.AR_ParseGDT(block, kPosition + "|" + QChar(0x2300) + "0.4|A]", 13, false, false, item));
    EXPECT_TRUE(engine.AR_ParseGDT(block, kPosition + "|9.9|B]", 13, false, false, item));
    EXPECT_FALSE(engine.AR_ParseGDT(block, "  ", 0, false, false, item));
    EXPECT_TRUE(engine.AR_ParseGDT(block, "BASIC", 0, false, true, item));
    EXPECT_TRUE(engine.CharacteristicGDT.Text.isEmpty());
    // The second position frame was accepted with true as well, yet its 9.9 and datum B do not
    // appear.
    EXPECT_EQ(gdtOf(13, "TP", "0.4", ""), kPosition + "|" + QChar(0x2300) + "0.4|A]");
    EXPECT_EQ(gdtOf(10, "F", "0.05", ""), QString(QChar(0x23E5)) + "|0.05]");
    // An unequal profile writes its zone into the block's frame.
    engine.FeatureGDT.Clear();
    engine.AR_ParseGDT(block, kProfile + "|0.4|A|B]", 14, false, false, item);
    // 0.3 + 0.1 gives 0.4 with 0.3 after the u, and the datums A and B of the block's frame are
    // kept.
    EXPECT_EQ(gdtOf(14, "PR", "0.3", "0.1"), kProfile + "|0.4u0.3|A|B]");
}

TEST_F(BuilderTest, ManualEntryLineGivesAFeatureOfManualEntryAxes)
{
    ASSERT_TRUE(loadTemplate(kAxes));
    engine.StagedSample()->setSampleID("ID1");
    // The fields are name, nominal, plus and minus tolerance, then any number of readings. Three
    // readings give three axes with the same nominal and tolerances; empty fields, as in the next
    // line, keep their place.
    ASSERT_TRUE(engine.AR_ParseMEAxis("Slot width,10.0,0.1,0.2,10.02,10.05,9.97", false));
    ASSERT_TRUE(engine.AR_ParseMEAxis("FLATNESS,,0.05,,0.03", false));
    const auto staged = engine.StagedSample();
    ASSERT_EQ(staged->FeatureCount(), 2);
    // This ID1 is the feature's own key, which merely equals the sample ID set above.
    const auto f = staged->Feature("ID1");
    EXPECT_EQ(f->FeatureInfo(2).ToString(), "CMM ME 1\r\nSlot width");
    EXPECT_EQ(f->FeatureInfo(3).ToDouble(), 2);
    EXPECT_EQ(f->FeatureInfo(11).ToString(), "Manual Entry");
    ASSERT_EQ(f->AxisCount(false), 3);
    QStringList values;
    for (const QString& id : f->AxisKeys()) {
        const auto axis = f->Axis(id);
        EXPECT_EQ(info(*axis, 2), "M.E.");
        EXPECT_EQ(axis->AxisInfo(11).ToDouble(), 3);
        EXPECT_EQ(info(*axis, 3), "10.0");
        EXPECT_EQ(info(*axis, 4), "0.1");
        EXPECT_EQ(info(*axis, 5), "0.2");
        EXPECT_EQ(info(*axis, 32), "Slot width");
        EXPECT_EQ(axis->ActualCount(), 1);
        values << axis->Actual("ID1")->ActualInfo(0).ToString();
    }
    EXPECT_EQ(values, QStringList({"10.02", "10.05", "9.97"}));

    // A GD&T keyword field makes a GD&T axis with its frame; its tolerance field stays.
    const auto flat = staged->Feature("ID2")->Axis(staged->Feature("ID2")->AxisKeys().front());
    EXPECT_EQ(flat->AxisInfo(11).ToDouble(), 10);
    EXPECT_EQ(info(*flat, 4), "0.05");
    EXPECT_EQ(info(*flat, 15), QString(QChar(0x23E5)) + "|0.05]");
    EXPECT_EQ(staged->Feature("ID2")->FeatureInfo(2).ToString(), "CMM ME 2\r\nFLATNESS");
}

TEST_F(BuilderTest, AxisRulesOfTheTemplate)
{
    ASSERT_TRUE(loadTemplate(kAxes + "[Axes]\r\nNom As Plus Tol=TP\r\nDev As Meas=M\r\n"
                                     "[Axes Unilateral]\r\nAxes=D\r\n"));
    const auto make = [](const char* name, const char* nominal, const char* plus, const char* minus) {
        clsAxis axis;
        axis.setAxisInfo(2, name);
        axis.setAxisInfo(3, nominal);
        axis.setAxisInfo(4, plus);
        axis.setAxisInfo(5, minus);
        return axis;
    };
    clsAxis tp = make("TP", "0.05", "", "");
    engine.AR_ParseAxisNomAsPTol(tp);
    EXPECT_EQ(info(tp, 4), "0.05");
    EXPECT_EQ(info(tp, 3), "");
    clsAxis d = make("D", "8", "0.1", "0.000");
    engine.AR_ParseAxisUnilateralasZero(d, "D");
    // D is listed as unilateral, so its zero minus tolerance is emptied; X is not listed and keeps
    // 0.000 below.
    EXPECT_EQ(info(d, 5), "");
    clsAxis x = make("X", "8", "0.1", "0.000");
    engine.AR_ParseAxisUnilateralasZero(x, "X");
    EXPECT_EQ(info(x, 5), "0.000");
    clsAxis m = make("M", "", "", "");
    auto actual = std::make_shared<clsActual>();
    actual->setActualInfo(4, "0.02");
    m.ActualAdd(actual, "ID1", false);
    engine.AR_ParseAxisDevAsMeas(m, "ID1");
    // Read through the test's own pointer, so the axis must hold this same object and not a copy.
    EXPECT_EQ(actual->ActualInfo(0).ToString(), "0.02");
}

// A small PC-DMIS report written from the reader's line shapes.
QStringList pcdmisReport()
{
    return {
        "PART NAME  : BRACKET-100",
        "Operator: J. Miller",
        "",
        "CIR1 - CIRCLE",
        ".Datum A bore",
        kHeader,
        "X       10.000    0.050     0.050   10.012      0.012",
        "Y       20.000    0.050     0.050   19.970     -0.030",
        "D        8.000    0.020     0.020    8.010      0.010",
        "",
        "Y       21.000    0.050     0.050   21.004      0.004",
        "",
        "DIM LOC1= TRUE POSITION OF CIRCLE CIR1",
        kHeader,
        "TP       0.000    0.300     0.000    0.150      0.150",
        "",
        "NOTE LINE WITHOUT AXES",
        "End of Measurement",
        "X       99.000    0.050     0.050   99.000      0.000",
    };
}

TEST_F(BuilderTest, PCDmisReportBecomesFeaturesAxesAndValues)
{
    ASSERT_TRUE(loadTemplate(kAxes));
    ASSERT_TRUE(engine.AR_DSAdd(pcdmisReport().join("\r\n")));
    const auto staged = engine.StagedSample();
    EXPECT_EQ(staged->SampleID(), "ID1");
    EXPECT_EQ(staged->Sample()->ReportInfo(8).ToString(), "BRACKET-100");
    ASSERT_EQ(staged->FeatureCount(), 2);
    const auto cir = staged->Feature("ID1");
    EXPECT_EQ(cir->FeatureInfo(2).ToString(), "CIR1 - CIRCLE");
    EXPECT_EQ(cir->FeatureInfo(11).ToString(), "Datum A bore");
    // The axis line after the blank line joins the feature before it.
    ASSERT_EQ(cir->AxisCount(false), 4);
    QStringList names;
    for (const QString& id : cir->AxisKeys())
        names << cir->Axis(id)->AxisInfo(2).ToString();
    EXPECT_EQ(names, QStringList({"X", "Y", "D", "Y"}));
    const auto loc = staged->Feature("ID2");
    // The X line with 99.000 follows "End of Measurement"; had it been read, it would be a second
    // axis here.
    ASSERT_EQ(loc->AxisCount(false), 1);
    const auto tp = loc->Axis(loc->AxisKeys().front());
    EXPECT_EQ(tp->AxisInfo(11).ToDouble(), 13);
    EXPECT_EQ(tp->Actual("ID1")->ActualInfo(0).ToString(), "0.150");
    EXPECT_EQ(info(*tp, 15), kPosition + "|0.3]") << "the keyword of the feature line gives the frame";
    EXPECT_EQ(engine.Warnings(), "report.txt:\r\nNOTE LINE WITHOUT AXES");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(BuilderTest, BadInputGivesAWarningOrWhatTheFileHolds)
{
    ASSERT_TRUE(loadTemplate(kAxes));
    QString binary;
    // 37 is odd, so the 4096 steps run through all 256 values 16 times, zero, CR and LF included.
    for (int i = 0; i < 4096; ++i)
        binary += QChar(static_cast<char16_t>((i * 37) % 256));
    const QString report = pcdmisReport().join("\r\n");
    const QString truncated = report.left(report.indexOf("19.970"));
    QString longLine;
    longLine.reserve(10 * 1024 * 1024 + 16);
    while (longLine.size() < 10 * 1024 * 1024)
        longLine += QStringLiteral("word 1.25 ");
    const QString longAxis = "X       10.000    0.050     0.050   " + longLine;
    const struct { const char* name; QString text; QByteArray ini; bool kept; const char* warning; int features; } cases[] = {
        {"binary", binary, {}, false, "No measurement data found.", 0},
        {"empty", QString(), {}, false, "File contains no data.", 0},
        {"blanks", QString(5000, u' '), {}, false, "File contains no data.", 0},
        {"only CR", QString(5000, u'\r'), {}, false, "No measurement data found.", 0},
        {"only CR as line ends", QString(5000, u'\r'), "[Main]\r\nAdvanced CR=1\r\n", false, "No measurement data found.", 0},
        {"10 MB line", longLine, {}, false, "No measurement data found.", 0},
        {"10 MB axis line", longAxis, {}, true, "", 1},
        {"truncated", truncated, {}, true, "", 1},
    };
    for (const auto& c : cases) {
        // Loaded anew for each case, or the Advanced CR setting of one would carry over into the
        // next.
        ASSERT_TRUE(loadTemplate(kAxes + c.ini));
        clsAddRemoveFiles one;
        one.setHeading(c.name);
        EXPECT_EQ(one.AR_DSAdd(c.text), c.kept) << c.name;
        EXPECT_EQ(one.StagedSample()->FeatureCount(), c.features) << c.name;
        EXPECT_EQ(one.Warnings(), *c.warning ? QString(c.name) + ":\r\n" + c.warning : QString()) << c.name;
    }
    // The truncated report keeps what stands before the cut: the axis that was cut has its nominal.
    clsAddRemoveFiles cut;
    ASSERT_TRUE(cut.AR_DSAdd(truncated));
    const auto first = cut.StagedSample()->Feature("ID1");
    ASSERT_EQ(first->AxisCount(false), 2);
    const auto y = first->Axis(first->AxisKeys().back());
    EXPECT_EQ(info(*y, 3), "20.000");
    // The cut falls before the measured value, so there is no measurement object at all rather
    // than an empty one.
    EXPECT_EQ(y->ActualCount(), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
