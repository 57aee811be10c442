// The readers whose rows hold their values in fixed cells: Tarus TDR groups of four numbers,
// Micro Vu "feature:axis" rows, Marposs label and value rows.
#include "ImportTestSupport.h"

namespace {

// Field numbers used with this helper: 2 is the axis label, 3 the nominal, 4 the plus tolerance, 5
// the minus tolerance and 30 the item text. Comparing as text keeps "10" and "10.00" apart.
QString info(const clsAxis& axis, long i) { return axis.AxisInfo(i).ToString(); }

// An expected axis: name, nominal, plus and minus tolerance, measured value.
struct AxisCase {
    const char* name;
    const char* nominal;
    const char* plus;
    // Written without its sign, as the axis stores it: a cell of "-0.1" is expected as "0.1".
    // Empty means the axis has no minus tolerance.
    const char* minus;
    const char* value;
};
struct FeatureCase {
    const char* name;
    std::vector<AxisCase> axes;
};

class CellReaderTest : public ImportEngineTest {
protected:
    // The type number picks the reader under test. The text in more is put straight behind the
    // axis list, so it has to open with a section header of its own or its keys would land in
    // [Axes List].
    bool load(long type, const QByteArray& axes, const QByteArray& more = QByteArray())
    {
        return loadTemplate("[Software Interface]\r\nType=" + QByteArray::number(type) + "\r\n[Axes List]\r\n" + axes +
                            more);
    }
    // The lines are joined without a closing line break, so the last row ends with the text
    // itself.
    bool read(const QStringList& lines) { return engine.AR_DSAdd(lines.join("\r\n")); }
    QString actual(const clsAxis& a, long i = 0)
    {
        const auto act = a.Actual(engine.StagedSample()->SampleID());
        return act ? act->ActualInfo(i).ToString() : QStringLiteral("<none>");
    }
    // Features and axes are compared by position, so the expected lists must stand in import
    // order. A failed ASSERT leaves just this helper and the calling test runs on, so callers
    // can't take the feature count for granted afterwards.
    void expectFeatures(const std::vector<FeatureCase>& expected, const std::string& what)
    {
        const auto fs = StagedFeatures(engine);
        ASSERT_EQ(fs.size(), expected.size()) << what << "\n" << engine.Warnings().toStdString();
        for (std::size_t i = 0; i < fs.size(); ++i) {
            EXPECT_EQ(fs[i]->FeatureInfo(2).ToString().toStdString(), expected[i].name) << what;
            const QStringList ids = fs[i]->AxisKeys();
            // The size check has to come before the loop, because the loop indexes both lists with
            // the same k.
            ASSERT_EQ(static_cast<std::size_t>(ids.size()), expected[i].axes.size()) << what << " " << expected[i].name;
            for (std::size_t k = 0; k < expected[i].axes.size(); ++k) {
                const clsAxis& a = *fs[i]->Axis(ids[static_cast<qsizetype>(k)]);
                const AxisCase& e = expected[i].axes[k];
                const std::string where = what + " " + expected[i].name + " axis " + std::to_string(k);
                EXPECT_EQ(info(a, 2), e.name) << where;
                EXPECT_EQ(info(a, 3), e.nominal) << where;
                EXPECT_EQ(info(a, 4), e.plus) << where;
                EXPECT_EQ(info(a, 5), e.minus) << where;
                EXPECT_EQ(actual(a), e.value) << where;
            }
        }
    }
};

TEST_F(CellReaderTest, TarusTDRRowsGiveOneAxisPerGroupOfFourNumbers)
{
    ASSERT_TRUE(load(23, "Axis2=DIA\r\nAxis3=X,Y,Z\r\nAxis6=POINT,SURFACE,CIRCLE\r\n",
                     "[Axes]\r\nPost Deliminator={Comma}\r\n"));
    // Cells count from 0. In the point row, 10, 10.01, -0.1, 0.1 fill cells 3 to 6: nominal,
    // measured, minus, plus. In the circle row the text "BORE 7" takes cell 3, so the X group
    // starts at 4, and after the empty cells 12 stands in cell 16 for DIA. The two-value surface
    // row gives the result first and then its tolerance.
    const struct {
        const char* what;
        QStringList rows;
        std::vector<FeatureCase> features;
    } cases[] = {
        {"point row: X, Y and Z from cells 3-6, 7-10, 11-14",
         {"Point,1,PT1,10,10.01,-0.1,0.1,20,19.98,-0.1,0.1,30,30.02,-0.2,0.2"},
         {{"PT1", {{"X", "10", "0.1", "0.1", "10.01"}, {"Y", "20", "0.1", "0.1", "19.98"},
                   {"Z", "30", "0.2", "0.2", "30.02"}}}}},
        {"surface row: a GD&T result with nominal 0",
         {"Surface,2,SRF1,0.035,0.1"},
         {{"SRF1", {{"SURFACE", "0", "0.1", "", "0.035"}}}}},
        {"text in cell 3 adds to the feature's name; groups at 4 (X) and 16 (Dia)",
         {"Circle,3,C1,BORE 7,5,5.01,-0.1,0.1,,,,,,,,,12,12.02,-0.05,0.05"},
         {{"C1\r\nBORE 7", {{"X", "5", "0.1", "0.1", "5.01"}, {"DIA", "12", "0.05", "0.05", "12.02"}}}}},
        {"each row is a feature; a row of character 26 ends the file",
         {"Point,1,PT1,1,1.1,-0.5,0.5", "Point,2,PT2,2,2.2,-0.5,0.5", QString(QChar(26)), "Point,3,PT3,3,3.3,-0.5,0.5"},
         {{"PT1", {{"X", "1", "0.5", "0.5", "1.1"}}}, {"PT2", {{"X", "2", "0.5", "0.5", "2.2"}}}}},
    };
    for (const auto& c : cases) {
        // Dropping the staged sample keeps the features of one case from being counted in the
        // next.
        engine.setStagedSample(nullptr);
        ASSERT_TRUE(read(c.rows)) << c.what << engine.Warnings().toStdString();
        expectFeatures(c.features, c.what);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(CellReaderTest, MicroVuRowsNameFeatureAndAxisAndJoinRowsOfOneFeature)
{
    ASSERT_TRUE(load(18, "Axis2=D\r\nAxis3=X,Y,Z\r\nAxis13=TP\r\n"));
    // After the quoted name the cells are measured, nominal, plus, minus and deviation: 10.012
    // less 10 gives the 0.012 at the end of the first row. The part of the name before the colon
    // groups rows into a feature and the part after it is the axis label.
    const struct {
        const char* what;
        QStringList rows;
        std::vector<FeatureCase> features;
    } cases[] = {
        {"three rows of CIR1 are one feature with three axes",
         {"\"CIR1:X\",10.012,10,0.05,-0.05,0.012", "\"CIR1:Y\",5.003,5,0.05,-0.05,0.003",
          "\"CIR1:D\",3.001,3,0.02,-0.02,0.001"},
         {{"CIR1", {{"X", "10", "0.05", "0.05", "10.012"}, {"Y", "5", "0.05", "0.05", "5.003"},
                    {"D", "3", "0.02", "0.02", "3.001"}}}}},
        {"a quoted name keeps its delimiter; a GD&T axis has no nominal or minus tolerance",
         {"\"PT,1:Z\",1.5,1.5,0.1,-0.1,0", "\"CIR2:TP\",0.03,0,0.1,0,0.03"},
         {{"PT,1", {{"Z", "1.5", "0.1", "0.1", "1.5"}}}, {"CIR2", {{"TP", "", "0.1", "", "0.03"}}}}},
        {"an unquoted name in the first cell",
         {"LINE1:X,7.01,7,0.1,-0.1,0.01"},
         {{"LINE1", {{"X", "7", "0.1", "0.1", "7.01"}}}}},
    };
    for (const auto& c : cases) {
        engine.setStagedSample(nullptr);
        ASSERT_TRUE(read(c.rows)) << c.what << engine.Warnings().toStdString();
        expectFeatures(c.features, c.what);
    }

    // The row information: name parts and values, the last cell of an unquoted row included.
    const struct {
        // The first two entries of the result are feature name and axis label, even if the row
        // lacks them. Without a colon the label becomes "AX", and a row that opens with a number
        // gets an empty name as well.
        const char* row;
        QStringList info;
    } rows[] = {
        {"LINE1:X,7.01,7,0.1,-0.1,0.01", {"LINE1", "X", "7.01", "7", "0.1", "-0.1", "0.01"}},
        {"\"HOLE\", 2.5,2.5", {"HOLE", "AX", "2.5", "2.5"}},
        {"3.2,3,0.1", {"", "AX", "3.2", "3", "0.1"}},
    };
    for (const auto& r : rows) {
        QStringList got;
        long last = -1;
        // The third argument returns the index of the last entry: the LINE1 row gives seven
        // entries, so it becomes 6. Starting it at -1 makes a call that leaves it alone show up.
        ASSERT_TRUE(engine.AR_LineIsAxisMicroVUGetInfo(r.row, got, last)) << r.row;
        EXPECT_EQ(got, r.info) << r.row;
        EXPECT_EQ(last, r.info.size() - 1) << r.row;
    }
    // The calls above just split rows, so the staged sample is still that of the last case, the
    // LINE1 row, whose deviation is 0.01.
    const auto fs = StagedFeatures(engine);
    ASSERT_FALSE(fs.empty());
    EXPECT_EQ(actual(*fs[0]->Axis(fs[0]->AxisKeys().at(0)), 4), "0.01"); // the deviation is kept
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(CellReaderTest, MarpossLabelAndValueRowsGiveFeaturesWithTolerancesInThousandths)
{
    ASSERT_TRUE(load(28, "Axis2=DIA\r\nAxis3=X,Y,Z\r\n",
                     "[Main]\r\nMeas Head Markers=|\r\n[Line Markers]\r\nMarkers2=FEAT\r\n"));
    // The first line holds label groups cut at "|", and the last line holds value groups in the
    // same order. BORE2's group has no AX label, so its axis gets DIA. Tolerances are divided by
    // 1000, so 25 becomes 0.025, while "n/a" stays text. "bore1" joins BORE1 in spite of its case,
    // and "extra" has no label group and gives no feature.
    const QStringList report = {
        "PART,OPERATOR|FEAT,AX,NOMINAL,+TOL,-TOL,MEAS,ITEM|FEAT,AX,NOMINAL,+TOL,-TOL,MEAS|FEAT,NOMINAL,+TOL,MEAS,BONUS|"
        "FEAT,AX,NOMINAL,+TOL,MEAS",
        "",
        "",
        "P-7,Smith|BORE1,X,10,25,-25,10.012,4|bore1,Y,20,25,-25,19.99|BORE2,12,30,12.01,0.005|BORE3,Z,5,n/a,5.1|extra",
    };
    ASSERT_TRUE(read(report)) << engine.Warnings().toStdString();
    expectFeatures({{"BORE1", {{"X", "10", "0.025", "0.025", "10.012"}, {"Y", "20", "0.025", "0.025", "19.99"}}},
                    {"BORE2", {{"DIA", "12", "0.03", "", "12.01"}}},
                    {"BORE3", {{"Z", "5", "n/a", "", "5.1"}}}},
                   "marposs");
    const auto fs = StagedFeatures(engine);
    ASSERT_EQ(fs.size(), 3u);
    EXPECT_EQ(info(*fs[0]->Axis(fs[0]->AxisKeys().at(0)), 30), "4");
    const clsAxis& bonus = *fs[1]->Axis(fs[1]->AxisKeys().at(0));
    // The bonus is kept as written, unlike the tolerance in the same group, where 30 became 0.03.
    EXPECT_EQ(actual(bonus, 3), "0.005");
    EXPECT_EQ(bonus.AxisInfo(6).ToDouble(), 1); // the bonus column is counted
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(CellReaderTest, PowerInspectRowsByTheCellTheirAxisNameStandsIn)
{
    ASSERT_TRUE(load(13, "Axis2=D\r\nAxis3=X,Y,Z\r\nAxis13=TP\r\nAxis14=PROFILE\r\n"));
    // The linear row is read at cells 5 and 6 for minus and plus, 7 for the nominal, 10 for the
    // measured value and 13 for the deviation. In the label/value row the bonus is 0.15 less 0.1,
    // written with three decimals as "0.050". The surface points take the label PROFILE from the
    // row before them, and the "Name" row between them doesn't end the series.
    const struct {
        const char* what;
        QStringList rows;
        std::vector<FeatureCase> features;
        const char* bonus; // of the first axis, "" none
    } cases[] = {
        {"linear row without a header row: the preset cells",
         {"1,X,,,,-0.05,0.05,10.00,,,10.012,,,0.012"},
         {{"", {{"X", "10.00", "0.05", "0.05", "10.012"}}}},
         ""},
        {"label/value row: the bonus is the total less the tolerance",
         {"2,,TP,Tolerance,0.1,Tol + Bonus,0.15,Meas,0.02"},
         {{"", {{"TP", "", "0.1", "", "0.02"}}}},
         "0.050"},
        {"one-axis positions of the same (empty) name go to the feature before them",
         {"1,D,,,,-0.05,0.05,10.00,,,10.012,,,0.012", "2,,TP,Tolerance,0.1,Meas,0.02", "3,,TP,Tolerance,0.1,Meas,0.03"},
         {{"", {{"D", "10.00", "0.05", "0.05", "10.012"}, {"TP", "", "0.1", "", "0.02"}, {"TP", "", "0.1", "", "0.03"}}}},
         ""},
        {"surface points after a profile row are features of their own",
         {"3,PROFILE,,,,-0.1,0.1,,,,,,,0.02", "SP-01,,,,,-0.1,0.1,,,,,,,0.03", "Name,,,", "SP-02,,,,,-0.2,0.2,,,,,,,0.04"},
         {{"SP: 1", {{"PROFILE", "", "0.1", "0.1", "0.03"}}}, {"SP: 2", {{"PROFILE", "", "0.2", "0.2", "0.04"}}}},
         ""},
    };
    for (const auto& c : cases) {
        engine.setStagedSample(nullptr);
        ASSERT_TRUE(read(c.rows)) << c.what << engine.Warnings().toStdString();
        expectFeatures(c.features, c.what);
        const auto fs = StagedFeatures(engine);
        // A failed size check inside expectFeatures doesn't stop this loop, so an empty result
        // must be skipped before fs[0] is used.
        if (fs.empty())
            continue;
        const clsAxis& first = *fs[0]->Axis(fs[0]->AxisKeys().at(0));
        EXPECT_EQ(actual(first, 3), c.bonus) << c.what;
        // The first character is tested, because an empty string literal is still a non-null
        // pointer.
        if (*c.bonus)
            EXPECT_EQ(first.AxisInfo(6).ToDouble(), 1) << c.what;
        // The choice hangs on the wording of the case text: renaming a case so that it no longer
        // starts with "linear" or "one-axis" would silently drop this check.
        if (QString(c.what).startsWith("linear") || QString(c.what).startsWith("one-axis"))
            EXPECT_EQ(actual(first, 4), "0.012") << c.what;
    }

    // A header row maps the cells of the linear rows after it; the next file starts without it.
    engine.setStagedSample(nullptr);
    // NOMINAL stands at index 2 and again at index 5, which makes the repeated title visible in
    // the map.
    ASSERT_TRUE(engine.AR_ParseMeasHeaderPowerInspect("#,AX,NOMINAL,MEAS,+TOL,NOMINAL"));
    EXPECT_EQ(TemplateSettings().ColumnMap.Item(1), 2); // a repeated header keeps its first cell
    engine.setStagedSample(nullptr);
    ASSERT_TRUE(read({"1,X,,,,-0.05,0.05,10.00,,,10.012,,,0.012"}));
    // Key 1 is the nominal. Had it survived from the header above, it would point at cell 2, which
    // is blank in this row, instead of the preset cell 7.
    EXPECT_FALSE(TemplateSettings().ColumnMap.Exists(1));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
