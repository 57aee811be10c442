// Every column-aligned reader given a report cut short, binary data, or a report of its layout
// without the header it is read by: a warning, nothing imported, no error.
#include "ColumnReaderSupport.h"

namespace {

// 37 and 256 share no factor, so each run of 256 characters holds every value from 0 to 255 once,
// and the 4096 characters hold 16 such runs. The text is the same each time, and carriage returns,
// line feeds and zeros are among its characters.
QString binaryText()
{
    QString binary;
    for (int i = 0; i < 4096; ++i)
        binary += QChar(static_cast<char16_t>((i * 37) % 256));
    return binary;
}

const QString kHeader = "AX    NOMINAL     +TOL      -TOL      MEAS      DEV";
// Each value starts in the column of its title in kHeader: 1, 7, 19, 29, 39 and 49. Moving either
// string alone would break the good reports that use both.
const QString kAxisLine = "TP    0.000       0.100     0.000     0.080     0.080";
// These ranges stand in for a header in the report. Their starts match the cells of kMCosmosLine:
// 9 for the label, 15 for the nominal and 45 for the measured value.
const QByteArray kMCosmosRanges = "[CM Header Range]\r\nUse Range=1\r\nRange0=9\r\nRange1=12\r\nRange2=15\r\nRange3=24\r\n"
                                  "Range10=45\r\nRange11=54\r\n";
const QString kMCosmosLine = Columns({{1, "12"}, {5, "N3"}, {9, "X"}, {15, "10.000"}, {45, "10.020"}});
const QString kElementHeader = Columns({{30, "NOMINAL"}, {40, "+TOL"}, {50, "-TOL"}, {60, "MEAS"}});
// The values from column 30 on sit beneath the titles of kElementHeader, and the two must be
// changed together.
const QString kElement = Columns({{1, "7"}, {4, "2"}, {7, "1"}, {10, "CIR1"}, {16, "Circle"}, {30, "10.000"},
                                  {40, "0.050"}, {50, "0.040"}, {60, "10.020"}});
const QString kTarusLine = Columns({{1, "HOLE 1"}, {30, "0.000"}, {40, "10.000"}, {70, "10.010"}});

struct Reader {
    const char* name;
    QByteArray ini;
    // Needed where the columns come from the template and not from the report. That is the
    // one-line MCosmos case: both of its reports are the same, and the missing header is a
    // template without ranges.
    QByteArray iniWithoutHeader; // empty: the same template
    QStringList report;          // a report the reader imports
    QStringList withoutHeader;   // the same without its header
};

class ColumnReadersBadInputTest : public ColumnReaderTest {};

TEST_F(ColumnReadersBadInputTest, WarnAndImportNothing)
{
    const QByteArray axes = "[Axes List]\r\nAxis2=D\r\nAxis3=X,Y,Z\r\nAxis13=TP\r\n";
    const QByteArray mcosmos = "[Software Interface]\r\nType=3\r\n" + axes;
    const QByteArray tarus = "[Software Interface]\r\nType=10\r\n" + axes +
                             "[CM Header Range]\r\nRange0=1\r\nRange1=29\r\nRange2=40\r\nRange3=69\r\nRange10=70\r\n"
                             "Range11=99\r\n";
    // This layout is found by text and not by columns: "TOLA:" opens a feature, and "NOM=" and
    // "MEAS=" stand before their values. Its bad report therefore lacks the TOLA line.
    const QByteArray geomeasure = "[Software Interface]\r\nType=1\r\n" + axes +
                                  "[Main]\r\nMeas Head Markers=TOLA:\r\n[Measurement Headers]\r\nHeader1=NOM=\r\n"
                                  "Header4=MEAS=\r\n";
    const QString quartisTitles = Columns({{1, "Merkmal"}, {21, "Merkmalstyp"}, {41, "Beschreibung"}});
    const QString quartisHeader = Columns({{21, "NOMINAL"}, {31, "+TOL"}, {41, "-TOL"}, {51, "MEAS"}});
    const QString polyworksHeader = Columns({{1, "Name"}, {15, "AX"}, {35, "NOMINAL"}, {45, "MEAS"}});
    const QString polyworksLine = Columns({{1, "Hole 1"}, {15, "D"}, {35, "10.000"}, {45, "10.020"}});
    // What counts as the header differs by reader. Tarus loses the name in its first column,
    // Quartis just the title "Merkmalstyp" out of three, and Polyworks its whole title row.
    const Reader readers[] = {
        {"MCosmos one-line", mcosmos + kMCosmosRanges, mcosmos, {"PART", "", kMCosmosLine}, {"PART", "", kMCosmosLine}},
        {"MCosmos elements", mcosmos + "[MCosmos]\r\nOutput Format=2\r\n", {},
         {"PART", kElementHeader, "", kElement, "D      0.050     -0.050     0.000"},
         {"PART", "", kElement, "D      0.050     -0.050     0.000"}},
        {"Tarus", tarus, {}, {kTarusLine}, {Columns({{30, "0.000"}, {40, "10.000"}, {70, "10.010"}})}},
        {"Geomeasure", geomeasure, {}, {"PART", "", "TOLA: D CIR1 A", "NOM=10 MEAS=10.01"},
         {"PART", "", "NOM=10 MEAS=10.01"}},
        {"LK-DMIS", "[Software Interface]\r\nType=12\r\n" + axes, {}, {"PART", "", kHeader, "CIR1", kAxisLine},
         {"PART", "", "CIR1", kAxisLine}},
        {"Metrosoft Quartis", "[Software Interface]\r\nType=24\r\n[Axes List]\r\nAxis2=DURCHMESSER\r\n", {},
         {"PART", quartisTitles, quartisHeader, Columns({{1, "CIR1"}, {21, "Durchmesser"}}),
          Columns({{21, "10.000"}, {51, "10.02"}})},
         {"PART", Columns({{1, "Merkmal"}, {41, "Beschreibung"}}), quartisHeader,
          Columns({{1, "CIR1"}, {21, "Durchmesser"}}), Columns({{21, "10.000"}, {51, "10.02"}})}},
        {"Open DMIS", "[Software Interface]\r\nType=14\r\n" + axes, {}, {"PART", "", kHeader, "CIR1", kAxisLine},
         {"PART", "", "CIR1", kAxisLine}},
        {"Polyworks", "[Software Interface]\r\nType=22\r\n" + axes, {}, {"PART", "", polyworksHeader, polyworksLine},
         {"PART", "", polyworksLine}},
    };
    for (const Reader& r : readers) {
        // The good report is read, so each bad one below fails for what it lacks.
        ASSERT_TRUE(read(r.ini, r.report)) << r.name;
        // The size is asserted so that a reader whose good report fails isn't tried on the bad
        // ones, where finding no features would prove nothing.
        ASSERT_EQ(features().size(), 1u) << r.name << reader->Warnings().toStdString();
        EXPECT_TRUE(reader->Warnings().isEmpty()) << r.name << reader->Warnings().toStdString();

        const QString report = r.report.join("\r\n");
        // Eight characters end before any measured value. In the reports that open with PART they
        // hold that word, its line break and two more characters.
        const struct { const char* what; QByteArray ini; QString text; } bad[] = {
            {"cut off early", r.ini, report.left(8)},
            {"binary", r.ini, binaryText()},
            {"without its header", r.iniWithoutHeader.isEmpty() ? r.ini : r.iniWithoutHeader, r.withoutHeader.join("\r\n")},
        };
        for (const auto& b : bad) {
            // The template is loaded again for each text because one of the cases may bring its
            // own.
            ASSERT_TRUE(loadTemplate(b.ini)) << r.name << " " << b.what;
            // The column map outlasts a file; the good report's must not stand in for a missing one.
            TemplateSettings().ColumnMap.Clear();
            // Replacing the reader drops the staged feature and any warnings of the text before,
            // so both checks below see this text alone.
            reader = std::make_unique<clsAddRemoveFiles>();
            reader->setHeading("bad.txt");
            reader->AR_DSAdd(b.text);
            EXPECT_EQ(reader->StagedSample()->FeatureCount(), 0) << r.name << " " << b.what;
            // The warning text opens with the heading set above and a line break, so it is tied to
            // its file.
            EXPECT_TRUE(reader->Warnings().startsWith("bad.txt:\r\n")) << r.name << " " << b.what;
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
