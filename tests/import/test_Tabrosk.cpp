// Workbook conversion: a small .xlsx written by the test (shared strings, numbers, a date, an
// inline string) comes out in the three text shapes, and the import reads the converted text.
#include "ImportTestSupport.h"

#include "clsTabrosk.h"

#include <zip.h>

namespace {

// Packs the named parts into a new zip archive at the path, which is all an .xlsx file is on the
// outside. ZIP_TRUNCATE drops the content of an existing file, so nothing from an earlier archive
// remains. False means that the archive could not be opened, filled or written.
bool writeZip(const QString& path, const std::vector<std::pair<const char*, QByteArray>>& parts)
{
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z)
        return false;
    // libzip does not copy the buffers and reads them only in zip_close, so the bytes must live
    // until then. Growth of the vector moves the QByteArray objects but leaves their heap data,
    // and so the pointers already handed over, in place.
    std::vector<QByteArray> keep;
    for (const auto& [name, bytes] : parts) {
        keep.push_back(bytes);
        // The last argument 0 leaves the memory with the caller; libzip must not free what a
        // QByteArray owns.
        zip_source_t* src = zip_source_buffer(z, keep.back().constData(), static_cast<zip_uint64_t>(keep.back().size()), 0);
        if (!src || zip_file_add(z, name, src, ZIP_FL_OVERWRITE) < 0)
            return false;
    }
    // The file is written here, so a disk error shows up only in this result.
    return zip_close(z) == 0;
}

bool writeWorkbook(const QString& path)
{
    // Each odd detail feeds a check: C1 and the whole of row 3 are absent, shared string 3 is
    // split into the runs "Da" and "te", and B4 uses style 1, the second xf, whose format 164 is a
    // date. B2 uses style 2, a plain number format.
    return writeZip(path, {
        {"xl/workbook.xml", R"(<?xml version="1.0"?><workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Report" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels", R"(<?xml version="1.0"?><Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)"},
        {"xl/sharedStrings.xml", R"(<?xml version="1.0"?><sst><si><t>AX</t></si><si><t>NOMINAL</t></si><si><t>Bore, left</t></si><si><r><t>Da</t></r><r><t>te</t></r></si></sst>)"},
        {"xl/styles.xml", R"(<?xml version="1.0"?><styleSheet><numFmts><numFmt numFmtId="164" formatCode="dd/mm/yyyy"/></numFmts><cellXfs><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="2"/></cellXfs></styleSheet>)"},
        {"xl/worksheets/sheet1.xml", R"(<?xml version="1.0"?><worksheet><sheetData>
            <row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="D1" t="s"><v>2</v></c></row>
            <row r="2"><c r="A2" t="inlineStr"><is><t>X</t></is></c><c r="B2" s="2"><v>10.5</v></c><c r="C2"><v>-0.25</v></c></row>
            <row r="4"><c r="A4" t="s"><v>3</v></c><c r="B4" s="1"><v>46329</v></c><c r="C4" t="b"><v>1</v></c></row>
        </sheetData></worksheet>)"},
    });
}

TEST_F(ImportTest, WorkbookCellsComeOutInTheThreeTextShapes)
{
    const QString book = QDir(folder).filePath("Report.xlsx");
    ASSERT_TRUE(writeWorkbook(book));
    std::vector<QStringList> rows;
    ASSERT_TRUE(clsTabrosk::WorkbookRead(book, rows));
    // Four rows from three row elements: the row number counts, so the absent row 3 still takes
    // its place as an empty list.
    ASSERT_EQ(rows.size(), 4u);
    // The absent C1 becomes an empty text, which keeps D1 in the fourth column.
    EXPECT_EQ(rows[0], QStringList({"AX", "NOMINAL", "", "Bore, left"}));
    EXPECT_EQ(rows[1], QStringList({"X", "10.5", "-0.25"}));
    EXPECT_TRUE(rows[2].isEmpty());
    // The date comes out year first although the cell's own format is dd/mm/yyyy, and the boolean
    // 1 becomes TRUE.
    EXPECT_EQ(rows[3], QStringList({"Date", "2026-11-03", "TRUE"})) << "day 46329 of the 1900 date system";

    EXPECT_EQ(clsTabrosk::RowsWrite(rows, 20), "AX\tNOMINAL\t\tBore, left\r\nX\t10.5\t-0.25\r\n\r\nDate\t2026-11-03\tTRUE\r\n");
    // Only the cell that contains the separator is quoted; the empty cell shows as two commas in a
    // row.
    EXPECT_EQ(clsTabrosk::RowsWrite(rows, 6), "AX,NOMINAL,,\"Bore, left\"\r\nX,10.5,-0.25\r\n\r\nDate,2026-11-03,TRUE\r\n");
    // Each column is as wide as its longest cell plus one blank: 4 + 1 for "Date", 10 + 1 for
    // "2026-11-03", 5 + 1 for "-0.25". The empty C1 is therefore six blanks, and the last cell of
    // a row gets no padding.
    EXPECT_EQ(clsTabrosk::RowsWrite(rows, 36), "AX   NOMINAL          Bore, left\r\nX    10.5       -0.25\r\n\r\nDate 2026-11-03 TRUE\r\n");
}

TEST_F(ImportTest, ConvertedFilesTakeTheWorkbooksPlaceAndReplaceNothing)
{
    const QString book = QDir(folder).filePath("Report.xlsx");
    ASSERT_TRUE(writeWorkbook(book));
    // Occupies the name the converted text would take, which forces the "Report (2).txt" expected
    // below.
    ASSERT_TRUE(vqtest::WriteFile(QDir(folder).filePath("Report.txt"), "keep me"));
    const QString broken = QDir(folder).filePath("Broken.xls");
    ASSERT_TRUE(vqtest::WriteFile(broken, "not a workbook"));
    QStringList list = {QDir(folder).filePath("plain.txt"), book, broken};
    QStringList failed;
    QString beside;
    long format = 20;
    clsTabrosk module;
    // One workbook that fails does not fail the call: it leaves the list and is named in failed,
    // while the others go on.
    ASSERT_TRUE(module.FilesAddTabrosk(beside, format, list, &failed));
    // The converted text stands at the workbook's position, so the order of the list is kept, and
    // the plain text file passes through unchanged.
    EXPECT_EQ(list, QStringList({QDir(folder).filePath("plain.txt"), QDir(folder).filePath("Report (2).txt")}));
    EXPECT_EQ(failed, QStringList({broken}));
    EXPECT_EQ(vqtest::ReadFile(QDir(folder).filePath("Report.txt")), "keep me");
    QString text;
    ASSERT_TRUE(clsAddRemoveFiles::AR_FileLoad(list[1], text));
    EXPECT_TRUE(text.startsWith("AX\tNOMINAL")) << text.toStdString();
}

} // namespace

namespace {

TEST_F(ImportEngineTest, AnImportReadsWorkbooksAsTheirConvertedText)
{
    ASSERT_TRUE(loadTemplate("[Axes List]\r\nAxis3=X,Y,Z\r\n[Excel]\r\nConvert Excel=1\r\nSave in Source=1\r\n"));
    // The extension is in capitals, so it must be recognised whatever its case.
    const QString book = QDir(folder).filePath("CMM.XLSX");
    // Unlike the first workbook, this one has no shared strings or styles, and its sheet target
    // starts with a slash, which makes it a path from the root of the archive instead of one
    // relative to xl.
    ASSERT_TRUE(writeZip(book, {
        {"xl/workbook.xml", R"(<workbook xmlns:r="r"><sheets><sheet r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels", R"(<Relationships><Relationship Id="rId1" Target="/xl/worksheets/s.xml"/></Relationships>)"},
        {"xl/worksheets/s.xml", R"(<worksheet><sheetData>
            <row r="1"><c r="A1" t="inlineStr"><is><t>CIR1</t></is></c></row>
            <row r="2"><c r="A2" t="inlineStr"><is><t>AX</t></is></c><c r="B2" t="inlineStr"><is><t>NOMINAL</t></is></c><c r="C2" t="inlineStr"><is><t>MEAS</t></is></c></row>
            <row r="3"><c r="A3" t="inlineStr"><is><t>X</t></is></c><c r="B3"><v>10</v></c><c r="C3"><v>10.125</v></c></row>
        </sheetData></worksheet>)"},
    }));
    const QString broken = QDir(folder).filePath("Broken.xlsm");
    ASSERT_TRUE(vqtest::WriteFile(broken, "not a workbook"));
    engine.FileAddList = {book, broken};
    ASSERT_TRUE(engine.Run());
    EXPECT_EQ(engine.ImportedCount(), 1);
    // Run rewrites the caller's list: the text file replaces the workbook, and the broken one is
    // gone.
    EXPECT_EQ(engine.FileAddList, QStringList({QDir(folder).filePath("CMM.txt")}));
    EXPECT_EQ(engine.Warnings(), "Broken.xlsm:\r\nThe workbook could not be converted to text.");
    // The merge is called by hand because the warning about the broken workbook keeps Run from
    // merging at once.
    ASSERT_TRUE(engine.AR_MatrixMerge());
    ASSERT_EQ(gDataMatrix->FeatureCount(), 1);
    const auto feature = gDataMatrix->Feature(gDataMatrix->FeatureEnum().Array().Data().front().ToString());
    const auto axis = feature->Axis(feature->AxisKeys().front());
    EXPECT_EQ(axis->AxisInfo(3).ToString(), "10");
    EXPECT_EQ(axis->ActualCount(), 1);
}

// An MCosmos workbook: each characteristic is a pair of rows under the header row; the pair of
// a true position carries its basic dimensions in the two rows' nominal and measured cells.
class MCosmosWorkbookTest : public ImportEngineTest {
protected:
    // Returns void because the ASSERT macros need that. A fatal failure inside ends only this
    // helper, so a test should do nothing after the call that relies on its success.
    void importBook(const QByteArray& ini);
};

TEST_F(MCosmosWorkbookTest, PairsOfRowsAreCharacteristics)
{
    importBook("[Software Interface]\r\nType=30\r\n[Axes List]\r\nAxis2=D\r\nAxis13=TP\r\n"
               "[Main]\r\nMeas Head Markers=EL.\r\nMS BOM Markers=EL.\r\n[Excel]\r\nConvert Excel=1\r\nConvert Type=2\r\n"
               "Save in Source=1\r\n");
}

// The template the program ships for these workbooks reads them as it stands.
TEST_F(MCosmosWorkbookTest, TheFactoryTemplateReadsThemAsItStands)
{
    // Found relative to the demo folder, so moving either folder breaks this test.
    QFile factory(QString(VQ_DEMO_FILES) + "/../Data/Default/Templates/MCosmos Excel.VQT");
    ASSERT_TRUE(factory.open(QIODevice::ReadOnly));
    importBook(factory.readAll());
}

void MCosmosWorkbookTest::importBook(const QByteArray& ini)
{
    ASSERT_TRUE(loadTemplate(ini));
    const auto text = [](const char* ref, const char* t) {
        return QString(R"(<c r="%1" t="inlineStr"><is><t>%2</t></is></c>)").arg(ref, t).toUtf8();
    };
    const auto num = [](const char* ref, const char* v) { return QString(R"(<c r="%1"><v>%2</v></c>)").arg(ref, v).toUtf8(); };
    // Rows 2 and 3 form the first pair, rows 4 and 6 the second, with the empty row 5 between them
    // to be skipped. The second row names the axis in column C. In row 6 the -0.04 under +TOL is
    // the lower tolerance, expected below as 0.04 without its sign.
    const QByteArray sheet = "<worksheet><sheetData>"
        "<row r=\"1\">" + text("A1", "El.") + text("B1", "Line") + text("C1", "Tolerance") + text("D1", "NOMINAL") +
        text("E1", "+TOL") + text("F1", "MEAS") + "</row>"
        "<row r=\"2\">" + text("A2", "Circle") + num("B2", "12") + text("C2", "CIR1") + num("D2", "10") + num("E2", "0.1") +
        num("F2", "10.02") + "</row>"
        "<row r=\"3\">" + text("C3", "TP") + num("D3", "20") + num("F3", "19.97") + "</row>"
        "<row r=\"4\">" + text("A4", "Plane") + num("B4", "13") + text("C4", "PLN1") + num("D4", "5") + num("E4", "0.05") +
        num("F4", "5.01") + "</row>"
        "<row r=\"5\"></row>"
        "<row r=\"6\">" + text("C6", "D") + num("E6", "-0.04") + "</row>"
        "</sheetData></worksheet>";
    const QString book = QDir(folder).filePath("MCosmos.xlsx");
    ASSERT_TRUE(writeZip(book, {
        {"xl/workbook.xml", R"(<workbook xmlns:r="r"><sheets><sheet r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels", R"(<Relationships><Relationship Id="rId1" Target="/xl/worksheets/s.xml"/></Relationships>)"},
        {"xl/worksheets/s.xml", sheet},
    }));
    engine.FileAddList = {book};
    ASSERT_TRUE(engine.Run()) << engine.Warnings().toStdString();
    // Without warnings the import merges at once.
    ASSERT_TRUE(engine.Warnings().isEmpty()) << engine.Warnings().toStdString();
    ASSERT_EQ(gDataMatrix->FeatureCount(), 2);
    const auto ids = gDataMatrix->FeatureEnum().Array().Data();
    // The import has one file, so the first sample is the one whose measured values are looked up
    // below.
    const QString sample = gDataMatrix->SampleEnum(false).Array().Data().front().ToString();
    const struct {
        const char* name;
        const char* nominal;
        const char* plus;
        const char* minus;
        // For the true position, the nominal and measured cells of the two rows become Basic1 (10,
        // 10.02) and Basic2 (20, 19.97), while the tolerance 0.1 goes to TP, which has no nominal
        // of its own. PLN1 fills only one of its three slots; the others hold null pointers.
        const char* value;
    } expected[2][3] = {
        {{"Basic1", "10", "", "", "10.02"}, {"Basic2", "20", "", "", "19.97"}, {"TP", "", "0.1", "", ""}},
        {{"D", "5", "0.05", "0.04", "5.01"}},
    };
    for (int f = 0; f < 2; ++f) {
        const auto feature = gDataMatrix->Feature(ids[static_cast<std::size_t>(f)].ToString());
        EXPECT_EQ(feature->FeatureInfo(2).ToString(), f == 0 ? "CIR1" : "PLN1");
        const QStringList axes = feature->AxisKeys();
        // Fatal, as it keeps the loop away from the unfilled slots of expected.
        ASSERT_EQ(axes.size(), f == 0 ? 3 : 1);
        for (qsizetype k = 0; k < axes.size(); ++k) {
            const auto axis = feature->Axis(axes[k]);
            const auto& e = expected[f][k];
            EXPECT_EQ(axis->AxisInfo(2).ToString(), e.name);
            EXPECT_EQ(axis->AxisInfo(3).ToString(), e.nominal) << e.name;
            EXPECT_EQ(axis->AxisInfo(4).ToString(), e.plus) << e.name;
            EXPECT_EQ(axis->AxisInfo(5).ToString(), e.minus) << e.name;
            const auto actual = axis->Actual(sample);
            EXPECT_EQ(actual ? actual->ActualInfo(0).ToString() : QString("<none>"), e.value) << e.name;
        }
    }
}

} // namespace
