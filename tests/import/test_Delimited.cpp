// The delimited readers: header rows into the column map, axis rows into axes, the reader
// frame with its merge rules, Calypso characteristic tables, QC 5000 limits, horizontal
// actuals, PC-DMIS CSV quoting and Yachiyo one-sample-per-row files.
#include "ImportTestSupport.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <set>

namespace {

QString info(const clsAxis& axis, long i) { return axis.AxisInfo(i).ToString(); }

// A file that can't be opened gives an empty array and no failure, so a test should check for
// content before it relies on the rows.
QByteArray readFixture(const char* name)
{
    QFile f(QStringLiteral(VQ_IMPORT_FIXTURES "/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Axis kinds used by the hand-written delimited fixtures.
const QByteArray kAxes = "[Axes List]\r\nAxis2=D\r\nAxis3=X,Y,Z\r\nAxis6=NO AXIS\r\nAxis13=TP\r\n";

class DelimitedTest : public ImportEngineTest {
protected:
    // The shared axis list stands before more, so more has to open a section of its own.
    bool load(long type, const QByteArray& more = QByteArray())
    {
        return loadTemplate("[Software Interface]\r\nType=" + QByteArray::number(type) + "\r\n" + kAxes + more);
    }
    // The staged features in the order they were added.
    std::vector<std::shared_ptr<clsFeature>> features() { return StagedFeatures(engine); }
    // Picks the n-th axis in key order. n must be below the axis count, which is why tests assert
    // the count before they ask for a second axis.
    std::shared_ptr<clsAxis> axis(const std::shared_ptr<clsFeature>& f, int n = 0)
    {
        return f->Axis(f->AxisKeys().at(n));
    }
    // An empty sample name means the staged sample. A test passes an ID to reach another sample,
    // such as the extra ones made from side-by-side values. Index 0 is the measured value and 3
    // the bonus.
    QString value(const clsAxis& a, long i = 0, const QString& sample = QString())
    {
        const auto actual = a.Actual(sample.isEmpty() ? engine.StagedSample()->SampleID() : sample);
        return actual ? actual->ActualInfo(i).ToString() : QStringLiteral("<none>");
    }
    // A name made of several cells is one string with its parts divided by a line break, as in
    // "DIM1\r\nHole 1, top, left".
    QString name(const std::shared_ptr<clsFeature>& f) { return f->FeatureInfo(2).ToString(); }
};

TEST_F(DelimitedTest, HeaderRowMapsColumnKindsToColumnIndexes)
{
    ASSERT_TRUE(load(15));
    TemplateColumnMap& map = TemplateSettings().ColumnMap;
    // The keys of the map are column kinds: 0 label, 1 nominal, 2 plus, 3 minus and 4 measured.
    // The row shows that blanks around a title and its case don't matter, and that the second AX
    // at index 4 doesn't replace the first at index 0.
    ASSERT_TRUE(engine.AR_ParseMeasHeaderCSV("AX, NOMINAL ,+tol,MEAS,AX"));
    EXPECT_EQ(map.Item(0), 0);
    EXPECT_EQ(map.Item(1), 1);
    EXPECT_EQ(map.Item(2), 2);
    EXPECT_EQ(map.Item(4), 3);
    EXPECT_FALSE(map.Exists(3));

    // Without a header line the header row is the line of the first marker found; the
    // template's own default has none, so nothing maps and no row is an axis row.
    setLines({"Part: 12", "AX,NOMINAL,MEAS", "X,1,1.01"});
    EXPECT_FALSE(engine.AR_ParseMeasHeaderCSV(QString()));
    // The label was mapped by the call above, so this also shows that a failed search leaves no
    // old columns behind.
    EXPECT_FALSE(map.Exists(0));
    long kind = 0, index = -1;
    EXPECT_FALSE(engine.AR_LineIsAxis("X,1,1.01", kind, index, 0));

    // The marker is in lower case and the title in the report is "Nominal", so the search has to
    // ignore case. It passes over "Part: 12" and finds the second line.
    ASSERT_TRUE(load(15, "[Main]\r\nMeas Head Markers=nominal\r\n"));
    setLines({"Part: 12", "ax,Nominal,Meas", "X,1,1.01"});
    EXPECT_TRUE(engine.AR_ParseMeasHeaderCSV(QString()));
    EXPECT_EQ(map.Item(4), 2);
    EXPECT_TRUE(engine.AR_LineIsAxis("X,1,1.01", kind, index, 0));
    // Kind 3 comes from the key Axis3, which lists X.
    EXPECT_EQ(kind, 3);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(DelimitedTest, StringSplitDropsEveryQuoteAndKeepsQuotedDelimiters)
{
    long compare = 0;
    const struct { const char* row; QStringList cells; } cases[] = {
        {"A,\"B,C\",D", {"A", "B,C", "D"}},
        {"\"say \"\"hi\"\"\",x", {"say hi", "x"}}, // no escaping: doubled quotes just go
        {"a,,b", {"a", "", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clsAddRemoveFiles::AR_StringSplit(c.row, ",", -1, compare, 0, 0), c.cells) << c.row;
}

TEST_F(DelimitedTest, AxisRowCellsOfEachType)
{
    // Maps the header, tests the row and parses it into a new feature. The axis is null if the row
    // is no axis row, so a caller should look at the first member or the pointer before using it.
    // The header is mapped again on each call, so no columns carry over between the rows.
    const auto parsed = [&](const QString& header, const QString& row) {
        // The parser is called without AR_DSAdd, so the sample ID that value() looks up is set
        // here.
        engine.StagedSample()->setSampleID("ID1");
        EXPECT_TRUE(engine.AR_ParseMeasHeaderCSV(header));
        long kind = 0, index = -1;
        const bool isAxis = engine.AR_LineIsAxis(row, kind, index, 0);
        clsFeature f;
        if (isAxis)
            engine.AR_ParseAxisCSV(row, f, kind, index, nullptr);
        return std::make_pair(isAxis, isAxis ? f.Axis(f.AxisKeys().front()) : nullptr);
    };
    // Minus tolerances lose their sign; text stays.
    ASSERT_TRUE(load(15));
    for (const auto& [cell, stored] : {std::pair{"-0.05", "0.05"}, {"+0.05", "0.05"}, {"n/a", "n/a"}}) {
        const auto [isAxis, a] = parsed("AX,NOMINAL,+TOL,-TOL,MEAS", QString("X,10,0.1,%1,10.02").arg(cell));
        ASSERT_TRUE(isAxis);
        EXPECT_EQ(info(*a, 5), QString(stored)) << cell;
        EXPECT_EQ(info(*a, 2), "X");
        EXPECT_EQ(value(*a), "10.02");
    }
    // An empty label is the label "NO AXIS".
    EXPECT_EQ(info(*parsed("AX,NOMINAL,MEAS", ",1,2").second, 2), "NO AXIS");

    // Faro Cam2 CSV: the label is the cell's first word; a row of a label alone is no axis.
    ASSERT_TRUE(load(20));
    // "X 5.0" fills just the first cell, and the number in it isn't taken as a nominal.
    EXPECT_FALSE(parsed("AX,NOMINAL,MEAS", "X 5.0,,").first);
    // Units are dropped with or without a blank before them: "5.0 mm" gives "5.0" and "5.01mm"
    // gives "5.01".
    const auto faro = parsed("AX,NOMINAL,MEAS", "X mm,5.0 mm,5.01mm").second;
    ASSERT_TRUE(faro);
    EXPECT_EQ(info(*faro, 2), "X");
    EXPECT_EQ(info(*faro, 3), "5.0");
    EXPECT_EQ(value(*faro), "5.01");

    // Metrosoft CM: the label before its unit; decimal commas; the first non-empty of Y and Z.
    ASSERT_TRUE(load(25, "[Main]\r\nInfo Delimiters=;\r\n"));
    // The nominal may stand under F9 or F10 and the measured value under F12 or F13. Here F9 and
    // F12 are empty, so 3,5 and 3,52 come from the Z columns although the label is Y, and both get
    // a decimal point.
    const auto ms = parsed("AX;F9 Y;F10 Z;F12 Y;F13 Z", "Y [mm];;3,5;;3,52").second;
    ASSERT_TRUE(ms);
    EXPECT_EQ(info(*ms, 2), "Y");
    EXPECT_EQ(info(*ms, 3), "3.5");
    EXPECT_EQ(value(*ms), "3.52");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(DelimitedTest, CalypsoUserToleranceAndTolerancesOf999)
{
    ASSERT_TRUE(load(4, "[Main]\r\n"));
    engine.StagedSample()->setSampleID("ID1");
    ASSERT_TRUE(engine.AR_ParseMeasHeaderCSV("AX\tNOMINAL\t+TOL\t-TOL\tMEAS\tuseruppertol\tid\tcomment"));
    // Parses one row into a feature of its own and hands back its axis. The optional list collects
    // the texts of the id and comment columns.
    const auto row = [&](const QString& text, QStringList* extra = nullptr) {
        clsFeature f;
        long kind = 0, index = -1;
        EXPECT_TRUE(engine.AR_LineIsAxis(text, kind, index, 0)) << text.toStdString();
        engine.AR_ParseAxisCSV(text, f, kind, index, extra);
        return f.Axis(f.AxisKeys().front());
    };
    // 999 and -999 are read as no tolerance, so both fields must be empty and not hold a number.
    const auto unset = row("TP\t0\t999\t-999\t0.1\t\t\t");
    EXPECT_TRUE(unset->AxisInfo(4).IsEmpty());
    EXPECT_TRUE(unset->AxisInfo(5).IsEmpty());

    QStringList extra;
    // The user tolerance 0.25 is below the plus tolerance 0.375, so the difference of 0.125
    // becomes the bonus and 0.25 the plus tolerance. The minus tolerance is cleared, field 6
    // counts the bonus, and the comment loses its outer blanks.
    const auto bonus = row("TP\t0\t0.375\t-0.1\t0.2\t0.25\tPos 1\t checked ", &extra);
    EXPECT_EQ(value(*bonus, 3), "0.125");
    EXPECT_EQ(info(*bonus, 4), "0.25");
    EXPECT_EQ(info(*bonus, 5), "");
    EXPECT_EQ(bonus->AxisInfo(6).ToDouble(), 1);
    EXPECT_EQ(extra, QStringList({"Pos 1", "checked"}));
    // A user tolerance above the plus tolerance only replaces it.
    const auto wider = row("TP\t0\t0.2\t-0.1\t0.2\t0.3\t\t");
    EXPECT_EQ(value(*wider, 3), "");
    EXPECT_EQ(info(*wider, 4), "0.3");
    EXPECT_EQ(info(*wider, 5), "0.1");
}

// The factory Calypso template as it ships, as the current template.
class CalypsoFactoryTest : public DelimitedTest {
protected:
    bool loadFactory()
    {
        QFile f(QStringLiteral(VQ_FACTORY_TEMPLATES "/Calypso.VQT"));
        return f.open(QIODevice::ReadOnly) && loadTemplate(f.readAll());
    }
    // One row of the fixture, cut at its tabs: the reference values of the test.
    struct Row {
        QString id, symbol, actual, nominal, upper, lower;
    };
    // Cuts the table by plain splitting, apart from the import, so the expected values don't
    // depend on the reader they check. The title line is skipped, and lines of eight cells or
    // fewer are left out, which covers the empty string behind the last line feed.
    static std::vector<Row> rowsOf(const QByteArray& bytes)
    {
        std::vector<Row> rows;
        const QStringList lines = QString::fromLatin1(bytes).split('\n');
        for (const QString& line : lines.mid(1)) {
            const QStringList c = line.split('\t');
            if (c.size() > 8)
                rows.push_back({c[2], c[4], c[5], c[6], c[7], c[8]});
        }
        return rows;
    }
};

TEST_F(CalypsoFactoryTest, CharacteristicTableImportsWithTheFactoryTemplate)
{
    ASSERT_TRUE(loadFactory());
    const QByteArray first = readFixture("Gehaeuse_A12_chr.txt");
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(first.contains('\r')) << "the fixture keeps its LF-only line ends";
    const std::vector<Row> rows = rowsOf(first);
    ASSERT_EQ(rows.size(), 30u);

    ASSERT_TRUE(engine.AR_DSAdd(QString::fromLatin1(first)));
    EXPECT_TRUE(engine.Warnings().isEmpty()) << engine.Warnings().toStdString();
    const auto fs = features();
    ASSERT_EQ(fs.size(), 30u);
    std::set<QString> rejected;
    for (std::size_t i = 0; i < fs.size(); ++i) {
        const Row& r = rows[i];
        ASSERT_EQ(fs[i]->AxisCount(false), 1) << r.id.toStdString();
        const auto a = axis(fs[i]);
        // Only the end is compared because the feature name may carry other text before the id.
        EXPECT_TRUE(name(fs[i]).endsWith(r.id)) << name(fs[i]).toStdString();
        EXPECT_EQ(info(*a, 2), r.symbol);
        EXPECT_EQ(info(*a, 3), r.nominal);
        EXPECT_EQ(info(*a, 4), r.upper);
        // A lower tolerance of 0 means the characteristic has an upper limit alone, and the axis
        // then stores no minus tolerance. Otherwise mid(1) takes the sign off the cell, since the
        // axis stores the number without it.
        const bool unilateral = r.lower.toDouble() == 0;
        EXPECT_EQ(info(*a, 5), unilateral ? QString() : r.lower.mid(1)) << r.id.toStdString();
        EXPECT_EQ(value(*a), r.actual);
        const double v = value(*a).toDouble(), nominal = info(*a, 3).toDouble();
        // The minus tolerance is stored without its sign and so is subtracted. A unilateral
        // characteristic skips the lower test, because its empty field would count as 0 and reject
        // each value below the nominal.
        if (v > nominal + info(*a, 4).toDouble() || (!unilateral && v < nominal - info(*a, 5).toDouble()))
            rejected.insert(r.id);
    }
    EXPECT_EQ(rejected, (std::set<QString>{"Rechtwinkligkeit7", "Ebenheit25"}));
    // The axis kinds come from the idsymbol labels.
    EXPECT_EQ(axis(fs[0])->AxisInfo(11).ToDouble(), 2);
    EXPECT_EQ(axis(fs[4])->AxisInfo(11).ToDouble(), 10);
    EXPECT_EQ(axis(fs[7])->AxisInfo(11).ToDouble(), 13);

    // A second table of the same plan merges onto the same features as the next sample.
    const std::shared_ptr<clsDataMatrix> matrix = engine.PrivateMatrix();
    // The first sample goes into the matrix before the second file is read, and the staged sample
    // is dropped after that. In another order the second table would have no features to merge
    // onto.
    ASSERT_TRUE(matrix->SampleNewAdd(engine.StagedSample(), true));
    engine.setStagedSample(nullptr);
    const QByteArray second = readFixture("Gehaeuse_A12_second_chr.txt");
    ASSERT_TRUE(engine.AR_DSAdd(QString::fromLatin1(second)));
    ASSERT_TRUE(matrix->SampleNewAdd(engine.StagedSample(), false));
    EXPECT_EQ(matrix->SampleCount(false), 2);
    // Still 30 and not 60: the second table added samples to the features and no features of its
    // own.
    ASSERT_EQ(matrix->FeatureCount(), 30);
    const std::vector<Row> again = rowsOf(second);
    long n = 0;
    for (const QString& id : matrix->FeatureKeys()) {
        const auto f = matrix->Feature(id);
        ASSERT_EQ(f->AxisCount(false), 1);
        const auto a = f->Axis(f->AxisKeys().front());
        EXPECT_EQ(a->ActualCount(), 2);
        // Features come in the order of the first table, so the n-th one is compared with the n-th
        // row of the second file. ID2 is the ID of the second sample.
        EXPECT_EQ(value(*a, 0, "ID2"), again[static_cast<std::size_t>(n++)].actual);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(CalypsoFactoryTest, PartNumberPrefixesBecomeAReportInformationLine)
{
    ASSERT_TRUE(loadFactory());
    const QString text = "planid\tpartnb\tid\nP1\tc_17 s_3\tX1\nP1\tl_" + QString(30, 'x') + "\tX2\n";
    // The prefixes c and s of the first part number become "c: 17" and "s: 3", each followed by
    // four blanks, on a line put before the unchanged text. The 30-character value behind "l_" in
    // the other row doesn't appear in that line.
    EXPECT_EQ(engine.AR_DSInitializeCalypso(text), "c: 17    s: 3    \r\n" + text);
    EXPECT_EQ(engine.AR_DSInitializeCalypso("no prefixes\tat all\n"), "no prefixes\tat all\n");
}

TEST_F(DelimitedTest, CSVFrameMergesRowsOfOneNamedFeature)
{
    // The CM keys tell the reader which column titles hold the characteristic, the feature name
    // and the item.
    ASSERT_TRUE(load(15, "[Main]\r\nMeas Head Markers=AX\r\n[CSV]\r\nCM0=CHAR\r\nCM1=FEATURE\r\nCM2=ITEM\r\n"));
    // The two rows named A become one feature with two axes. The row without a name stays apart
    // and doesn't join B before it. The row of commas gives no feature.
    ASSERT_TRUE(engine.AR_DSAdd("AX,NOMINAL,+TOL,-TOL,MEAS,FEATURE,CHAR,ITEM\r\n"
                                "X,1,0.1,-0.1,1.01,A,Hole,1\r\n"
                                "Y,2,0.1,-0.1,2.02,A,Hole,2\r\n"
                                "Z,3,0.1,-0.1,3.03,B,Hole,3\r\n"
                                "D,4,0.1,-0.1,4.04,,Hole,4\r\n"
                                ",,,,,,,\r\n"
                                "stray text\r\n"));
    const auto fs = features();
    ASSERT_EQ(fs.size(), 3u);
    EXPECT_EQ(name(fs[0]), "A");
    EXPECT_EQ(fs[0]->AxisCount(false), 2);
    EXPECT_EQ(fs[0]->FeatureInfo(11).ToString(), "Hole");
    EXPECT_EQ(name(fs[1]), "B");
    EXPECT_EQ(name(fs[2]), "");
    EXPECT_EQ(info(*axis(fs[0], 1), 30), "2");
    EXPECT_EQ(info(*axis(fs[0], 1), 5), "0.1");
    // Text that forms no feature is reported.
    EXPECT_TRUE(engine.Warnings().contains("stray text")) << engine.Warnings().toStdString();
}

TEST_F(DelimitedTest, QC5000LimitsBecomeTolerancesAndLabelsComeFromTheMeasuredCell)
{
    ASSERT_TRUE(load(16, "[Main]\r\nMeas Head Markers=FEATURE\r\n[QC 5000]\r\nCM1=FEATURE\r\n"));
    // The data rows start one column in, as the first line of the report does.
    ASSERT_TRUE(engine.AR_DSAdd(",Report 12\r\n\r\nFEATURE,NOMINAL,+TOL,-TOL,MEAS\r\n"
                                ",Bore 1,10,10.5,9.75,X 10.02 mm\r\n"
                                ",,20,20.1,19.9,Y 20.03 mm\r\n"
                                ",Bore 2,5 mm,5.2,4.9,D 5.1 mm\r\n"));
    const auto fs = features();
    ASSERT_EQ(fs.size(), 2u);
    EXPECT_EQ(name(fs[0]), "Bore 1");
    ASSERT_EQ(fs[0]->AxisCount(false), 2) << "an unnamed row joins the named feature before it";
    const auto x = axis(fs[0]);
    EXPECT_EQ(info(*x, 2), "X");
    EXPECT_EQ(value(*x), "10.02");
    EXPECT_EQ(info(*x, 4), "0.5");
    EXPECT_EQ(info(*x, 5), "0.25");
    EXPECT_EQ(info(*axis(fs[1]), 3), "5");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(DelimitedTest, HorizontalActualsGiveExtraSamplesOnce)
{
    ASSERT_TRUE(load(15, "[Main]\r\nMeas Head Markers=AX\r\n[CSV]\r\nHorizontal Actuals=1\r\n"));
    // MEAS is the last title, and the values behind it belong to further samples. The first value
    // goes to the staged sample and the other three to extra ones.
    ASSERT_TRUE(engine.AR_DSAdd("AX,NOMINAL,MEAS\r\nX,1,1.1,1.2,1.3,1.4\r\nY,2,2.1,2.2,2.3,2.4\r\n"));
    // Three and not six: the Y row uses the sample IDs made for the X row, so the values of one
    // column belong to one sample.
    ASSERT_EQ(engine.ExtraSampleIDs.size(), 3);
    const auto fs = features();
    ASSERT_EQ(fs.size(), 2u);
    const auto y = axis(fs[1]);
    EXPECT_EQ(value(*y), "2.1");
    EXPECT_EQ(value(*y, 0, engine.ExtraSampleIDs[0]), "2.2");
    EXPECT_EQ(value(*y, 0, engine.ExtraSampleIDs[2]), "2.4");
    EXPECT_FALSE(engine.ExtraSampleIDs.contains(engine.StagedSample()->SampleID()));
}

TEST_F(DelimitedTest, FaroCam2CSVGathersRowsBetweenBlankLines)
{
    // For label D the nominal is moved to the plus tolerance, so the 0.05 of the D row is expected
    // in field 4.
    ASSERT_TRUE(load(20, "[Main]\r\nMeas Head Markers=AX\r\n[Axes]\r\nNom As Plus Tol=D\r\n"));
    // The row of commas counts as a blank line and closes the feature. The text line starts with a
    // dot, so "Plane 1" is stored as the characteristic in field 11 without the dot.
    ASSERT_TRUE(engine.AR_DSAdd("AX,NOMINAL,+TOL,MEAS\r\n.Plane 1\r\nX,1,0.1,1.01\r\nD,0.05,,0.02\r\n,,,\r\n"
                                "Y,2,0.1,2.02\r\n"));
    const auto fs = features();
    ASSERT_EQ(fs.size(), 2u);
    ASSERT_EQ(fs[0]->AxisCount(false), 2);
    // Every axis of the feature was finished at its close.
    EXPECT_EQ(info(*axis(fs[0], 1), 4), "0.05");
    EXPECT_EQ(fs[0]->FeatureInfo(11).ToString(), "Plane 1");
}

TEST_F(DelimitedTest, PCDmisCSVQuotedDescriptionStaysOneColumn)
{
    ASSERT_TRUE(load(26, "[Axes List]\r\nAxis3=X,Y\r\n"));
    // The commas inside the quoted description must not shift the columns behind it, or X would no
    // longer stand under AX. Rows with the same dimension and description join, and the part
    // number from the line before the header goes to report field 7.
    ASSERT_TRUE(engine.AR_DSAdd("Part Number,4711\r\n"
                                "Dimension,Description,AX,NOMINAL,+TOL,-TOL,MEAS\r\n"
                                "DIM1,\"Hole 1, top, left\",X,10,0.1,-0.1,10.05\r\n"
                                "DIM1,\"Hole 1, top, left\",Y,5,0.1,-0.1,4.98\r\n"
                                "\r\n"
                                "DIM2,Slot,X,3,0.1,-0.1,3.01\r\n"));
    const auto fs = features();
    ASSERT_EQ(fs.size(), 2u);
    EXPECT_EQ(name(fs[0]), "DIM1\r\nHole 1, top, left");
    ASSERT_EQ(fs[0]->AxisCount(false), 2);
    EXPECT_EQ(value(*axis(fs[0], 1)), "4.98");
    EXPECT_EQ(info(*axis(fs[0], 1), 5), "0.1");
    EXPECT_EQ(name(fs[1]), "DIM2\r\nSlot");
    EXPECT_EQ(engine.StagedSample()->Sample()->ReportInfo(7).ToString(), "4711");
    EXPECT_TRUE(engine.Warnings().isEmpty()) << engine.Warnings().toStdString();
}

TEST_F(DelimitedTest, YachiyoRowsAreSamplesOfTheirOwn)
{
    ASSERT_TRUE(load(8));
    engine.CurrentPath = folder + "/parts.csv";
    // Each group of four columns is one feature, named by the title over its measured value, such
    // as "DIA 1". P-101 has one cell too many and is still read. Minus tolerances may come with or
    // without a sign, so -0.2 and 0.2 are both stored as 0.2.
    ASSERT_TRUE(engine.AR_DSAdd("PART NUMBER,NOMINAL,+TOL,-TOL,DIA 1,NOMINAL,+TOL,-TOL,DIA 2\r\n"
                                "P-100,10,0.1,-0.1,10.02,20,+0.2,-0.2,19.9\r\n"
                                "P-101,10,0.1,-0.1,9.97,20,0.2,0.2,20.1,extra\r\n"
                                "P-102,10,0.1,n/a,9.97,20,0.2,0.2,20.1\r\n"));
    // The samples are looked for in the private matrix because this reader adds each row there
    // itself instead of leaving one staged sample.
    const std::shared_ptr<clsDataMatrix> matrix = engine.PrivateMatrix();
    EXPECT_EQ(engine.YachiyoImported, 2);
    EXPECT_EQ(engine.ExtraSampleOffset, 1);
    ASSERT_EQ(matrix->SampleCount(false), 2);
    ASSERT_EQ(matrix->FeatureCount(), 2);
    QStringList names, parts;
    for (const QString& id : matrix->FeatureKeys()) {
        const auto f = matrix->Feature(id);
        names << f->FeatureInfo(2).ToString();
        ASSERT_EQ(f->AxisCount(false), 1);
        const auto a = f->Axis(f->AxisKeys().front());
        EXPECT_EQ(info(*a, 2), "AX");
        // The first feature takes 0.1 and the second 0.2, so each group keeps its own tolerance
        // columns.
        EXPECT_EQ(info(*a, 5), id == matrix->FeatureKeys().front() ? "0.1" : "0.2");
        EXPECT_EQ(a->ActualCount(), 2);
    }
    EXPECT_EQ(names, QStringList({"DIA 1", "DIA 2"}));
    const vq::Variant samples = matrix->SampleEnum(false);
    for (const vq::Variant& s : samples.Array().Data())
        parts << matrix->Sample(s.ToString())->ReportInfo(7).ToString();
    EXPECT_EQ(parts, QStringList({"P-100", "P-101"}));
    // The row whose -TOL cell is no number is no data row.
    EXPECT_TRUE(engine.Warnings().contains("P-102")) << engine.Warnings().toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace

namespace {

TEST_F(DelimitedTest, OpenDmisCSVGathersConsecutiveRowsAndCutsTextToItsFirstCell)
{
    ASSERT_TRUE(load(29));
    // A text row names the feature of the axis rows that follow, and just its first cell is used:
    // "Circle 2,top," gives "Circle 2". Axis rows that follow each other share a feature until the
    // row of commas ends it.
    ASSERT_TRUE(engine.AR_DSAdd("AX,NOMINAL,+TOL,-TOL,MEAS\r\n"
                                "Plane 1,,\r\n"
                                "X,1,0.1,-0.1,1.01\r\n"
                                "Y,2,0.1,-0.1,2.02\r\n"
                                ",,,,\r\n"
                                "Circle 2,top,\r\n"
                                "D,5,0.1,-0.1,5.01\r\n"));
    const auto fs = features();
    ASSERT_EQ(fs.size(), 2u);
    EXPECT_EQ(name(fs[0]), "Plane 1");
    ASSERT_EQ(fs[0]->AxisCount(false), 2);
    EXPECT_EQ(value(*axis(fs[0], 1)), "2.02");
    EXPECT_EQ(name(fs[1]), "Circle 2");
    EXPECT_TRUE(engine.Warnings().isEmpty()) << engine.Warnings().toStdString();
}

TEST_F(DelimitedTest, StatsExportItemsAndTheLinesItNeverReports)
{
    const QString report = "AX,NOMINAL,MEAS,ITEM\r\nX,1,1.01,DIM 12\r\n\r\nAX,NOMINAL,MEAS,ITEM\r\n\r\nY,2,2.02,dim13\r\n";
    // The same report goes through both types. Type 21 strips "DIM" from the item with or without
    // a blank and in either case, while type 15 keeps the cell as it is. The second header row
    // belongs to no feature; type 15 warns and type 21 stays silent.
    const struct { long type; bool warned; } cases[] = {{21, false}, {15, true}};
    for (const auto& c : cases) {
        engine.setStagedSample(nullptr);
        clsAddRemoveFiles fresh;
        fresh.setHeading("stats.csv");
        // The item column is named in both sections, so one template serves either type.
        ASSERT_TRUE(load(c.type, "[Main]\r\nMeas Head Markers=AX\r\n[Stats Export]\r\nCM2=ITEM\r\n[CSV]\r\nCM2=ITEM\r\n"));
        ASSERT_TRUE(fresh.AR_DSAdd(report));
        const auto fs = StagedFeatures(fresh);
        ASSERT_EQ(fs.size(), 2u);
        EXPECT_EQ(info(*axis(fs[0]), 30), c.type == 21 ? "12" : "DIM 12");
        EXPECT_EQ(info(*axis(fs[1]), 30), c.type == 21 ? "13" : "dim13");
        EXPECT_EQ(!fresh.Warnings().isEmpty(), c.warned) << c.type << fresh.Warnings().toStdString();
    }
}

TEST_F(DelimitedTest, PCDmisCSVManualEntryRowBecomesAManualEntryFeature)
{
    ASSERT_TRUE(load(26));
    // The manual entry row is quoted as a whole, so it arrives as a single cell with its commas
    // inside. It becomes a feature of its own and doesn't join DIM1, with a generated name
    // followed by its description and the fixed label "M.E.".
    ASSERT_TRUE(engine.AR_DSAdd("Dimension,Description,AX,NOMINAL,+TOL,-TOL,MEAS\r\n"
                                "DIM1,Hole,X,10,0.1,-0.1,10.05\r\n"
                                "\".ME,Slot width,10.0,0.1,0.2,10.02\"\r\n"));
    const auto fs = features();
    ASSERT_EQ(fs.size(), 2u);
    const auto me = fs[1];
    EXPECT_EQ(name(me), "CMM ME 1\r\nSlot width");
    const auto a = axis(me);
    EXPECT_EQ(info(*a, 2), "M.E.");
    EXPECT_EQ(info(*a, 3), "10.0");
    EXPECT_EQ(value(*a), "10.02");
}

} // namespace

namespace {

// Through the import loop: files from disk, merged into the data matrix at the end.
TEST_F(CalypsoFactoryTest, TwoTablesOfOnePlanImportAsTwoSamples)
{
    gProgramState().SettingsName[2] = "Calypso";
    // The template is written to the test folder under the name set above before the settings are
    // loaded, and the load comes before TMInitialize and the run. The loop then works with the
    // factory template as it is found on disk.
    ASSERT_TRUE(vqtest::WriteFile(QDir(folder).filePath("Calypso.VQT"),
                                  vqtest::ReadFile(QString(VQ_FACTORY_TEMPLATES) + "/Calypso.VQT")));
    INISettingsLoad(2, true);
    ASSERT_TRUE(TMInitialize());
    engine.FileAddList = {QStringLiteral(VQ_IMPORT_FIXTURES "/Gehaeuse_A12_chr.txt"),
                          QStringLiteral(VQ_IMPORT_FIXTURES "/Gehaeuse_A12_second_chr.txt")};
    // The loop reads both files and merges them itself, so the results are checked in the global
    // matrix and not in a staged sample.
    ASSERT_TRUE(engine.Run());
    EXPECT_EQ(engine.ActionReturnEvent, 11);
    EXPECT_TRUE(engine.Warnings().isEmpty()) << engine.Warnings().toStdString();
    EXPECT_EQ(gDataMatrix->SampleCount(false), 2);
    ASSERT_EQ(gDataMatrix->FeatureCount(), 30);
    for (const QString& id : gDataMatrix->FeatureKeys()) {
        const auto f = gDataMatrix->Feature(id);
        ASSERT_EQ(f->AxisCount(false), 1);
        EXPECT_EQ(f->Axis(f->AxisKeys().front())->ActualCount(), 2);
    }
    // Each sample remembers the file it came from, so ID2 has to name the second file in the list.
    EXPECT_EQ(gDataMatrix->Sample("ID2")->FileInfo(1), "Gehaeuse_A12_second_chr.txt");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(DelimitedTest, LoopAddsTheRowSamplesAndTheSideBySideSamplesOfAFile)
{
    // The last number is the count of samples one file must give: two data rows for type 8, and
    // for type 15 one row with three values, the first in the staged sample and two in extra ones.
    const struct { long type; const char* ini; const char* text; long samples; } cases[] = {
        {8, "", "PART NUMBER,NOMINAL,+TOL,-TOL,DIA 1\r\nP-1,10,0.1,0.1,10.01\r\nP-2,10,0.1,0.1,9.99\r\n", 2},
        {15, "[Main]\r\nMeas Head Markers=AX\r\n[CSV]\r\nHorizontal Actuals=1\r\n", "AX,NOMINAL,MEAS\r\nX,1,1.1,1.2,1.3\r\n", 3},
    };
    for (const auto& c : cases) {
        // The global matrix outlives a case, so it is cleared first; otherwise the samples of the
        // first file would be counted with the second.
        DIMXClear(false);
        DISMIDGetNext(true);
        ASSERT_TRUE(load(c.type, c.ini));
        const QString file = QDir(folder).filePath(QString("report%1.csv").arg(c.type));
        ASSERT_TRUE(vqtest::WriteFile(file, c.text));
        clsAddRemoveFiles loop;
        loop.FileAddList = {file};
        ASSERT_TRUE(loop.Run());
        ASSERT_EQ(gDataMatrix->SampleCount(false), c.samples) << c.type;
        const vq::Variant samples = gDataMatrix->SampleEnum(false);
        for (const vq::Variant& s : samples.Array().Data())
            EXPECT_EQ(gDataMatrix->Sample(s.ToString())->FileInfo(1), QFileInfo(file).fileName()) << c.type;
        ASSERT_EQ(gDataMatrix->FeatureCount(), 1);
        const auto f = gDataMatrix->Feature(gDataMatrix->FeatureKeys().front());
        // All samples have to meet on the single axis of the single feature, so its actuals equal
        // the number of samples.
        EXPECT_EQ(f->Axis(f->AxisKeys().front())->ActualCount(), c.samples) << c.type;
    }
}

} // namespace
