// The column-position readers that walk blocks of name, characteristic and axis lines
// (MeasureMax, Virtual Dmis with its CMM Manager tables, OGP Smart Scope, Tutor, Faro Cam2),
// and how every reader of these families takes a file it cannot read.
#include "ImportTestSupport.h"

#include <QFile>

namespace {

QString info(const clsAxis& axis, long i) { return axis.AxisInfo(i).ToString(); }

// The number in an AxisN key is the kind given to the labels listed there, so X, Y and Z are kind
// 3. Q is in none of the lists, which the tests below use for rows that must be refused.
const QByteArray kAxes = "[Axes List]\r\nAxis2=D\r\nAxis3=X,Y,Z\r\nAxis13=TP\r\n";
// Columns: AX 1-2, NOMINAL 7-13, +TOL 19-22, -TOL 29-32, MEAS 39-42.
const QString kHeader = "AX    NOMINAL     +TOL      -TOL      MEAS";

// Negative widths pad on the right, so the fields of 6, 12, 10 and 10 characters put the values at
// columns 1, 7, 19, 29 and 39, beneath the titles of kHeader. A label longer than 6 characters
// isn't cut and would push the rest out of their columns.
QString axisLine(const char* label, const char* nominal, const char* value)
{
    return QString("%1%2%3%4%5").arg(label, -6).arg(nominal, -12).arg("0.1", -10).arg("0.1", -10).arg(value);
}

class ColumnReaderTest : public ImportEngineTest {
protected:
    // The axis list comes before more, so more must start with its own section header.
    bool load(long type, const QByteArray& more = QByteArray())
    {
        return loadTemplate("[Software Interface]\r\nType=" + QByteArray::number(type) + "\r\n" + kAxes + more);
    }
    std::vector<std::shared_ptr<clsFeature>> features() { return StagedFeatures(engine); }
    // Labels come back in the order of the axis keys, so comparing them checks the order of the
    // axes too.
    QStringList axisNames(const std::shared_ptr<clsFeature>& f)
    {
        QStringList names;
        for (const QString& id : f->AxisKeys())
            names << info(*f->Axis(id), 2);
        return names;
    }
    // Reads the measured value filed under the staged sample's ID, so a test that calls a parser
    // directly has to set that ID first.
    QString value(const clsAxis& a)
    {
        const auto actual = a.Actual(engine.StagedSample()->SampleID());
        return actual ? actual->ActualInfo(0).ToString() : QStringLiteral("<none>");
    }
    bool read(const QStringList& lines) { return engine.AR_DSAdd(lines.join("\r\n")); }
};

TEST_F(ColumnReaderTest, OGPMakesEachAxisLineAFeatureUnlessPositionsAreGrouped)
{
    // One name line is followed by three axis lines without a blank line between them. The same
    // report is read twice, and just the grouping option differs.
    const QStringList report = {kHeader, "", "Circle 1", axisLine("X", "10.000", "10.01"),
                                axisLine("Y", "20.000", "19.98"), axisLine("D", "5.000", "5.02")};
    ASSERT_TRUE(load(6));
    ASSERT_TRUE(read(report));
    auto fs = features();
    ASSERT_EQ(fs.size(), 3u);
    EXPECT_EQ(fs[0]->FeatureInfo(2).ToString(), "Circle 1");
    EXPECT_EQ(axisNames(fs[0]), QStringList{"X"});
    EXPECT_EQ(fs[1]->FeatureInfo(3).ToDouble(), 0) << "no name line of its own";
    EXPECT_EQ(axisNames(fs[2]), QStringList{"D"});
    EXPECT_EQ(value(*fs[2]->Axis(fs[2]->AxisKeys().front())), "5.02");

    // Without this the three features of the first read would still be staged when the grouped
    // read is counted.
    engine.setStagedSample(nullptr);
    ASSERT_TRUE(load(6, "[OGP]\r\nGroup Pos Feats=1\r\n"));
    ASSERT_TRUE(read(report));
    fs = features();
    ASSERT_EQ(fs.size(), 1u);
    EXPECT_EQ(axisNames(fs[0]), QStringList({"X", "Y", "D"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ColumnReaderTest, MeasureMaxPositionJoinsTheLinearFeatureBeforeIt)
{
    ASSERT_TRUE(load(2));
    // The first TP line stands behind a blank line and still joins Hole 1. The second follows
    // ".Slot 2", which opens another characteristic, so it becomes a feature of its own. The
    // leading dot marks the characteristic and isn't stored.
    ASSERT_TRUE(read({kHeader, "", "Hole 1", axisLine("X", "10.000", "10.01"), axisLine("Y", "20.000", "19.98"), "",
                      axisLine("TP", "0.000", "0.05"), "", ".Slot 2", axisLine("TP", "0.000", "0.02")}));
    const auto fs = features();
    ASSERT_EQ(fs.size(), 2u);
    EXPECT_EQ(axisNames(fs[0]), QStringList({"X", "Y", "TP"}));
    EXPECT_EQ(fs[1]->FeatureInfo(11).ToString(), "Slot 2") << "another characteristic's position stays apart";

    // A bonus line sets the pending bonus and is no part of the name.
    clsFeature f;
    // The result is false because the line adds nothing to the feature. The tolerance is kept in
    // the engine instead, here 0.05, while the name stays empty.
    EXPECT_FALSE(engine.AR_ParseFeature("MMC  BONUS TOLERANCE = 0.05", f));
    EXPECT_EQ(f.FeatureInfo(2).ToString(), "");
    EXPECT_DOUBLE_EQ(engine.MeasureMaxPendingBonus[1], 0.05);
    EXPECT_TRUE(engine.AR_ParseFeature("Bore 3", f));
    // Blanks around the number are accepted, but the "#" has to be followed by digits.
    EXPECT_TRUE(clsAddRemoveFiles::AR_LineIsMMSeqNumber(" #12 "));
    EXPECT_FALSE(clsAddRemoveFiles::AR_LineIsMMSeqNumber("#A1"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ColumnReaderTest, VirtualDmisDateStampsAndCMMManagerCoordinates)
{
    // The cut begins at the time of day, so the weekday and the blanks before it remain in the
    // name. The full read of a report further down expects the same "CIRCLE1   Mon".
    EXPECT_EQ(clsAddRemoveFiles::AR_ParseFeatureVDDateTimeRemove("CIRCLE1   Mon 10:22:31 03,2024"), "CIRCLE1   Mon");
    EXPECT_EQ(clsAddRemoveFiles::AR_ParseFeatureVDDateTimeRemove("CIRCLE1"), "CIRCLE1");

    ASSERT_TRUE(load(5));
    // The parser is called directly here and not through AR_DSAdd, so the ID under which value()
    // looks up the actuals is set by hand.
    engine.StagedSample()->setSampleID("ID1");
    clsFeature f;
    EXPECT_TRUE(engine.AR_LineIsAxisCMMManagerPosCoord("X 10.0 Y 20.0 Z 5.0", f));
    // The D line changes the axes of the line before it and adds none. Each deviation is added to
    // its coordinate: 10.0 + 0.01 = 10.01, 20.0 - 0.02 = 19.98 and 5.0 + 0.0 = 5.0.
    EXPECT_TRUE(engine.AR_LineIsAxisCMMManagerPosCoord("DX 0.01 DY -0.02 DZ 0.0", f));
    ASSERT_EQ(f.AxisCount(false), 3);
    const double expected[] = {10.01, 19.98, 5.0};
    int n = 0;
    for (const QString& id : f.AxisKeys()) {
        const auto a = f.Axis(id);
        EXPECT_EQ(a->AxisInfo(11).ToDouble(), 3);
        // The value comes from a floating-point sum, so it is compared with a small margin and not
        // as text.
        EXPECT_NEAR(value(*a).toDouble(), expected[n++], 1e-9) << info(*a, 2).toStdString();
    }
    // One unknown label refuses the whole line. X and Y before it are valid, yet the feature keeps
    // its three axes.
    EXPECT_FALSE(engine.AR_LineIsAxisCMMManagerPosCoord("X 10.0 Y 20.0 Q 1", f));
    EXPECT_EQ(f.AxisCount(false), 3);
}

TEST_F(ColumnReaderTest, CMMManagerProfileTableReadsItsPoints)
{
    ASSERT_TRUE(load(5));
    // This header has eight words, the closing OUT included. The points P1 to P20 follow as
    // lines[1] to lines[20], and lines[21] is the text that ends the table.
    QStringList lines = {"PROFILE  +TOL 0.2  -TOL -0.1  DEV 0.05  OUT"};
    for (int p = 1; p <= 20; ++p)
        lines << QString("P%1").arg(p, -10) + " 1.000  2.000  3.000";
    lines << "next feature";
    setLines(lines);
    engine.StagedSample()->setSampleID("ID1");
    clsFeature f;
    // Positions count from 1, so position 1 is lines[0].
    long position = 1;
    // Seven words are a profile header without values to read.
    long probe = 1;
    EXPECT_TRUE(engine.AR_LineIsAxisCMMManagerProfileTable("PROFILE +TOL 0.2 -TOL 0.1 DEV 0.05", &f, probe));
    EXPECT_EQ(f.AxisCount(false), 0);

    ASSERT_TRUE(engine.AR_LineIsAxisCMMManagerProfileTable(lines[0], &f, position));
    // One axis for the profile itself and one for each of the 20 points.
    ASSERT_EQ(f.AxisCount(false), 21);
    const auto profile = f.Axis(f.AxisKeys().front());
    EXPECT_EQ(info(*profile, 2), "Profile");
    EXPECT_EQ(info(*profile, 4), "0.2");
    EXPECT_EQ(info(*profile, 5), "0.1");
    // The reader stops on the last point, not behind it. The caller's next step down then lands on
    // the line after the table, and nothing is skipped.
    EXPECT_EQ(engine.AR_LineCurrent(position), lines[20]);
    EXPECT_EQ(engine.AR_LineDown(position), "next feature");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ColumnReaderTest, VirtualDmisReadsAProfileTableAsABlockOfItsOwn)
{
    ASSERT_TRUE(load(5));
    // The table gives three axes, the profile and its two points. "Bore 2" follows without a blank
    // line and still starts a new feature, whose Y line is read with the columns of the header at
    // the top.
    ASSERT_TRUE(read({"CIRCLE1   Mon 10:22:31 03,2024", kHeader, axisLine("X", "10.000", "10.01"), "",
                      "PROFILE  +TOL 0.2  -TOL -0.1  DEV 0.05  OUT", "P1         1.0", "P2         1.0", "Bore 2",
                      axisLine("Y", "20.000", "19.98")}));
    const auto fs = features();
    ASSERT_EQ(fs.size(), 3u);
    EXPECT_EQ(fs[0]->FeatureInfo(2).ToString(), "CIRCLE1   Mon");
    const QStringList profile = axisNames(fs[1]);
    ASSERT_EQ(profile.size(), 3);
    EXPECT_EQ(profile.front(), "Profile");
    EXPECT_EQ(fs[2]->FeatureInfo(2).ToString(), "Bore 2");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ColumnReaderTest, TutorSerialNumbersAndBlankLinesInsideABlock)
{
    // The prefix goes only if digits follow the "#"; "#A" is part of the name.
    EXPECT_EQ(clsAddRemoveFiles::AR_ParseFeatureTutorSNRemove("#12 BORE 1"), "BORE 1");
    EXPECT_EQ(clsAddRemoveFiles::AR_ParseFeatureTutorSNRemove("#A BORE 1"), "#A BORE 1");

    ASSERT_TRUE(load(9, "[Main]\r\nMS Find Type=2\r\nMS Find Text=AX\r\n"));
    // The blank line between the name and the first axis line doesn't close the block, but the one
    // after Y does. So X and Y share a feature and Z gets its own.
    ASSERT_TRUE(read({kHeader, "#7 Bore 1", ".Diameter", "", axisLine("X", "10.000", "10.01"),
                      axisLine("Y", "20.000", "19.98"), "", axisLine("Z", "5.000", "5.01")}));
    const auto fs = features();
    ASSERT_EQ(fs.size(), 2u);
    EXPECT_EQ(fs[0]->FeatureInfo(2).ToString(), "Bore 1");
    EXPECT_EQ(fs[0]->FeatureInfo(11).ToString(), "Diameter");
    EXPECT_EQ(axisNames(fs[0]), QStringList({"X", "Y"}));
    EXPECT_EQ(axisNames(fs[1]), QStringList{"Z"});
    EXPECT_TRUE(engine.Warnings().isEmpty()) << engine.Warnings().toStdString();
}

TEST_F(ColumnReaderTest, FaroCam2NotesBetweenAxesAndLabelSuffixes)
{
    const QStringList report = {kHeader, "", "LABEL: HOLE_I", axisLine("X", "10.000", "10.01"), "!checked",
                                axisLine("Y", "20.000", "19.98")};
    // The "!checked" line sits between X and Y. With option 0 it splits them into two features,
    // with option 1 they stay together.
    const struct { const char* option; std::vector<QStringList> axes; } cases[] = {
        {"0", {{"X"}, {"Y"}}},
        {"1", {{"X", "Y"}}},
    };
    for (const auto& c : cases) {
        engine.setStagedSample(nullptr);
        ASSERT_TRUE(load(11, QByteArray("[Faro]\r\nAdd TR Notes=") + c.option + "\r\n"));
        ASSERT_TRUE(read(report));
        const auto fs = features();
        ASSERT_EQ(fs.size(), c.axes.size()) << c.option;
        for (std::size_t i = 0; i < fs.size(); ++i)
            EXPECT_EQ(axisNames(fs[i]), c.axes[i]) << c.option;
        // The "_I" at the end of the label is cut off, while the word "LABEL:" stays in the name.
        EXPECT_EQ(fs[0]->FeatureInfo(2).ToString(), "LABEL: HOLE");
    }
}

// Files no reader can use: each reader warns and the file gives no feature.
TEST_F(ColumnReaderTest, UnreadableFilesWarnAndImportNothing)
{
    QByteArray binary;
    // A fixed seed gives the same bytes on each run, so a failure can be repeated. The arithmetic
    // is unsigned because its overflow is defined to wrap.
    quint32 seed = 12345;
    for (int i = 0; i < 600; ++i) {
        seed = seed * 1103515245u + 12345u;
        binary += static_cast<char>((seed >> 16) & 0xFF);
    }
    // Latin-1 maps each byte to one character, so zero bytes and control characters reach the
    // readers as well.
    const QString binaryText = QString::fromLatin1(binary);
    const QString rows = "X,10,0.1,-0.1,10.01\r\nY,20,0.1,-0.1,19.98\r\n";
    const QString columnRows = axisLine("X", "10.000", "10.01") + "\r\n" + axisLine("Y", "20.000", "19.98") + "\r\n";
    // The last column holds rows in the reader's own layout with the header left out. Types 13 and
    // 18 can read rows without a header, so their rows carry the unlisted label Q; a row with X
    // would import and break the expectation.
    const struct {
        long type;
        const char* ini;
        QString truncated, missingHeader;
    } readers[] = {
        {15, "[Main]\r\nMeas Head Markers=AX\r\n", "AX,NOMI", rows},
        {16, "[Main]\r\nMeas Head Markers=AX\r\n", "AX,NOMINAL,+T", "X 10.01,10,10.1,9.9\r\n"},
        {19, "[Main]\r\nMeas Head Markers=AX\r\n", "AX,", rows},
        {20, "[Main]\r\nMeas Head Markers=AX\r\n", "AX,NOMINAL", rows},
        {21, "[Main]\r\nMeas Head Markers=AX\r\n", "A", rows},
        {25, "[Main]\r\nMeas Head Markers=AX\r\n", "AX,F9", rows},
        {4, "[Main]\r\nMeas Head Markers=planid\r\n[Measurement Headers]\r\nHeader0=idsymbol\r\n", "planid\tpart",
         "P1\t4711\tX1\tDurchmesser\tX\t10.01\t10\r\n"},
        {26, "", "Dimension,Descr", "DIM1,Hole,X,10,0.1,-0.1,10.01\r\n"},
        {29, "", "AX,NOMIN", rows},
        {8, "", "PART NUMBER,NOMI", "P-1,10,0.1,-0.1,10.02\r\n"},
        {2, "", "AX    NOMI", columnRows},
        {5, "", "AX    NOMI", columnRows},
        {6, "", "AX    NOMI", columnRows},
        {7, "", "AX    NOMI", columnRows},
        {9, "", "AX    NOMI", columnRows},
        {11, "", "AX    NOMI", columnRows},
        {13, "", "#,AX,NOMI", "1,Q,,,,-0.05,0.05,10.00,,,10.012,,,0.012\r\n"},
        {30, "[Main]\r\nMeas Head Markers=EL.\r\nMS BOM Markers=EL.\r\n", "El.,Li",
         "Circle,12,CIR1,10,0.1,10.02\r\n,,TP,20,,19.97\r\n"},
        {18, "", "\"CIR1:", "\"CIR1:Q\",10.01,10,0.1,-0.1,0.01\r\n"},
        {23, "[Axes]\r\nPost Deliminator={Comma}\r\n", "Poi", "Point,1,PT1,10,10.01,-0.1,0.1\r\n"},
        {28, "[Main]\r\nMeas Head Markers=|\r\n", "AX,NOMINAL|AX", "AX,NOMINAL,MEAS|AX,NOMINAL,MEAS\r\n"},
    };
    for (const auto& r : readers) {
        ASSERT_TRUE(load(r.type, r.ini));
        // The first element is spelled out as a pair so that the type of the list can be deduced
        // for the braced ones after it.
        for (const auto& [kind, text] : {std::pair{"truncated", r.truncated}, {"binary", binaryText},
                                         {"missing header", r.missingHeader}}) {
            engine.setStagedSample(nullptr);
            // A new reader for each text starts without warnings, so a warning found below belongs
            // to this text alone.
            clsAddRemoveFiles fresh;
            fresh.setHeading("bad.txt");
            fresh.AR_DSAdd(text);
            const std::string what = std::to_string(r.type) + " " + kind;
            EXPECT_FALSE(fresh.Warnings().isEmpty()) << what;
            EXPECT_EQ(fresh.StagedSample()->FeatureCount(), 0) << what;
            // The private matrix is checked besides the staged sample because the type 8 reader
            // puts its rows there as samples, where the staged feature count wouldn't show them.
            EXPECT_EQ(fresh.PrivateMatrix()->SampleCount(false), 0) << what;
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
