// The XML readers: specification XML, DML and PC-DMIS XML documents read into a staged sample,
// and the XML road of the per-file loop with files that are not XML, hostile documents and
// documents too large to be a report.
#include "ImportTestSupport.h"

#include "DataMatrixGlobals.h"
#include "SpecState.h"
#include "basDataInterface.h"
#include "clsActual.h"
#include "clsAddRemoveFiles.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsPrintJobAxis.h"
#include "clsSample.h"
#include "clsSampleNew.h"

#include <QElapsedTimer>
#include <QFile>

#include <pugixml.hpp>

namespace {

// Fixture for the reader tests. useTemplate makes a factory template current, read parses a text
// and hands it to the engine, and feature and axis then look into the staged sample which that
// call filled. Results are checked in that sample, in engine.Warnings() for plain findings and in
// errors for failures raised by the code.
class XmlReaderTest : public ImportEngineTest {
protected:
    void useTemplate(const char* name)
    {
        // The name goes into slot 2 and the template file into the test folder before
        // INISettingsLoad(2, true). TMInitialize must come last, since it builds the template
        // record from the settings loaded just before.
        gProgramState().SettingsName[2] = name;
        ASSERT_TRUE(vqtest::WriteFile(QDir(folder).filePath(QString(name) + ".VQT"),
                                      vqtest::ReadFile(QString(VQ_FACTORY_TEMPLATES) + "/" + name + ".VQT")));
        INISettingsLoad(2, true);
        ASSERT_TRUE(TMInitialize());
    }
    // Parses the text and reads it with the reader of that kind into a fresh staged sample.
    bool read(const QByteArray& xml, long kind)
    {
        document.reset();
        // An EXPECT because a gtest ASSERT returns without a value and cannot stand in a function
        // that returns bool. The text itself is printed when it does not parse.
        EXPECT_TRUE(document.load_buffer(xml.constData(), static_cast<std::size_t>(xml.size()))) << xml.constData();
        // A new sample for every call makes the IDs start at ID1 again, so a test can read many
        // documents in a loop and look at axis(1) each time.
        engine.setStagedSample(std::make_shared<clsSampleNew>());
        return engine.AR_DSAddXML(&document, kind);
    }
    std::shared_ptr<clsFeature> feature(long n) { return engine.StagedSample()->Feature("ID" + QString::number(n)); }
    std::shared_ptr<clsAxis> axis(long featureNumber, const char* axisID = "ID1")
    {
        // Axis IDs are looked up within their feature, so axis(2) is the axis ID1 of feature ID2
        // and not a second axis of the first feature. A missing feature gives null, which callers
        // check before they go on.
        const auto f = feature(featureNumber);
        return f ? f->Axis(axisID) : nullptr;
    }
    // Returns the full path, so the result can go straight into FileAddList.
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(folder).filePath(name);
        EXPECT_TRUE(vqtest::WriteFile(path, bytes));
        return path;
    }

    // pugixml nodes point into their document, so the tree is a member that outlasts the read
    // call. The next read replaces its contents.
    pugi::xml_document document;
};

// ---- specification XML ---------------------------------------------------------------------

QByteArray specDocument(const QByteArray& characteristics, const QByteArray& properties = QByteArray())
{
    // Both arguments are inserted as raw markup and must be well-formed elements themselves.
    // Characteristics land below CAD/ATTRIBUTES, properties below PROJECT_PROPERTIES.
    return "<?xml version=\"1.0\"?>\n<Drawing><SAMPLE_SHEET Name=\"s\"><JOB Id=\"7\"/>"
           "<PROJECT_PROPERTIES>" + properties + "</PROJECT_PROPERTIES>"
           "<CAD><DRAWING NAME=\"d\" PATH=\"c:\\d.pdf\"/><ATTRIBUTES>" + characteristics +
           "</ATTRIBUTES></CAD></SAMPLE_SHEET></Drawing>";
}

TEST_F(XmlReaderTest, SpecificationCharacteristicsTakeNotesKindsTolerancesAndPlaces)
{
    // Each row holds the attributes that vary and the axis values they must lead to. An empty
    // string means that the reader leaves the value blank, which differs from the "0" expected in
    // the rows of type 1.
    const struct {
        const char* attributes;
        // The occurrence count comes first and a word from the tolerances follows on a new line,
        // as in "3X\r\nREF". A count of 1, 0 or a text that is no number gives no note.
        const char* note;
        // The words REF and BASIC give 3 and 4, type 1 gives 5 and type 10 gives 6; the other rows
        // stay at 0. When one tolerance says ref and the other basic, basic wins and is the only
        // note.
        long kind;
        // Signs are taken off, so "+0.1" and "-0.2" become 0.1 and 0.2, and the words ref and
        // basic leave no tolerance text. For type 1 the plus tolerance is valueclean, or 0 when
        // that is no number, and the minus tolerance is 0.
        const char* plus;
        const char* minus;
        // An ordinary characteristic takes valueclean as its nominal. In type 1 rows valueclean is
        // the tolerance, so the nominal is 0.
        const char* nominal;
        // The axis itself stands for the first occurrence, so three occurrences give two places
        // and a single one gives none.
        long places;
        // Comes from subtype: Position turns into TP and diameter into Dia., while "na" counts as
        // no type. The row with SUBTYPE shows that the attribute name is matched in any case.
        const char* specType;
        const char* gdt;
    } cases[] = {
        {"minus_tol=\"ref\" plus_tol=\"basic\" valueclean=\"12\"", "BASIC", 4, "", "", "12", 0, "", ""},
        {"attributeoccurrences=\"3\" plus_tol=\"+0.1\" minus_tol=\"-0.2\" valueclean=\"5\"", "3X", 0, "0.1", "0.2", "5", 2, "", ""},
        {"attributeoccurrences=\"3\" minus_tol=\"REF\" valueclean=\"5\"", "3X\r\nREF", 3, "", "", "5", 2, "", ""},
        {"attributeoccurrences=\"1\" valueclean=\"5\"", "", 0, "", "", "5", 0, "", ""},
        {"attributeoccurrences=\"0\" valueclean=\"5\"", "", 0, "", "", "5", 0, "", ""},
        {"attributeoccurrences=\"abc\" valueclean=\"5\"", "", 0, "", "", "5", 0, "", ""},
        {"type=\"1\" value=\"nm\" valueclean=\"0.05\" subtype=\"Position\"", "", 5, "0.05", "0", "0", 0, "TP", ";m"},
        {"type=\"1\" value=\"jbw\" valueclean=\"x\" subtype=\"Flatness\"", "", 5, "0", "0", "0", 0, "Flat.", "j>d"},
        {"type=\"10\" name=\"Fillet_6_mm\" subtype=\"Length\"", "Fillet 6 mm", 6, "", "", "", 0, "Weld", ""},
        {"subtype=\"na\"", "", 0, "", "", "", 0, "", ""},
        {"SUBTYPE=\"Angle\"", "", 0, "", "", "", 0, "Angle", ""},
        {"subtype=\"diameter\"", "", 0, "", "", "", 0, "Dia.", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        // The attributes written here are the same in every row, so the checks on them further
        // down use fixed values. The underscores of drawingview must come out as blanks. Kind -1
        // selects the specification reader.
        ASSERT_TRUE(read(specDocument(QByteArray("<A attributenumber=\"12\" drawingsheet=\"2\" drawingview=\"SECTION_A_A\" "
                                                 "classification=\"KC\" ") + c.attributes + "/>"),
                         -1));
        const auto a = axis(1);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->AxisInfo(32).ToString(), c.note);
        EXPECT_EQ(a->AxisInfo(13).ToLong(), c.kind);
        EXPECT_EQ(a->AxisInfo(4).ToString(), c.plus);
        EXPECT_EQ(a->AxisInfo(5).ToString(), c.minus);
        EXPECT_EQ(a->AxisInfo(3).ToString(), c.nominal);
        EXPECT_EQ(a->AxisInfo(31).ToString(), c.specType);
        EXPECT_EQ(a->AxisInfo(15).ToString(), c.gdt);
        EXPECT_EQ(a->AxisInfo(30).ToString(), "12");
        EXPECT_EQ(a->AxisInfo(48).ToString(), "2");
        EXPECT_EQ(a->AxisInfo(49).ToString(), "SECTION A A");
        EXPECT_EQ(a->AxisInfo(50).ToString(), "KC");
        ASSERT_EQ(a->AxisPlaceCount(), c.places);
        const vq::Variant places = a->AxisPlaceEnum();
        // Only rows with more than one occurrence have places, so the enumeration is walked only
        // when it is an array. The count above has already caught places that are missing.
        if (places.IsArray()) {
            for (const vq::Variant& id : places.Array().Data())
                EXPECT_TRUE(a->AxisPlace(id.ToString())->AxisInfo(8).ToBool());
        }
        // Characteristics are known by their item number alone.
        EXPECT_TRUE(a->AxisInfo(2).ToString().isEmpty());
        EXPECT_TRUE(feature(1)->FeatureInfo(2).ToString().isEmpty());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(XmlReaderTest, SpecificationGdtBonusFollowsTheMaterialLetters)
{
    // With the same first letter, "jl" sets the bonus flag while "jM" and a lone "j" do not, so
    // the letter after the first one decides.
    for (const auto& [value, bonus] : {std::pair{"nm", true}, {"jl", true}, {"jM", false}, {"j", false}}) {
        ASSERT_TRUE(read(specDocument(QByteArray("<A type=\"1\" valueclean=\"0.1\" value=\"") + value + "\"/>"), -1));
        EXPECT_EQ(axis(1)->AxisInfo(27).ToBool(), bonus) << value;
    }
}

TEST_F(XmlReaderTest, AHugeOccurrenceCountIsCappedWithAWarning)
{
    // The first count fits a 32-bit integer, the second fits no integer type at all. Both must end
    // at the same limit without an error.
    ASSERT_TRUE(read(specDocument("<A attributenumber=\"4\" attributeoccurrences=\"1000000000\"/>"
                                  "<A attributenumber=\"5\" attributeoccurrences=\"1e300\"/>"),
                     -1));
    // The limit is 1000 occurrences including the axis itself, which leaves 999 places. The note
    // shows the limited count and not the one asked for.
    EXPECT_EQ(axis(1)->AxisPlaceCount(), 999);
    EXPECT_EQ(axis(1)->AxisInfo(32).ToString(), "1000X");
    EXPECT_EQ(axis(2)->AxisPlaceCount(), 999);
    // The warning names the characteristic by its attributenumber, 4, which is not its feature ID,
    // and quotes the count as it was asked for.
    EXPECT_TRUE(engine.Warnings().contains("Item 4: 1000000000 occurrences; only the first 1000 were read."))
        << engine.Warnings().toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(XmlReaderTest, SpecificationPropertiesSheetsAndNamesInAnyCaseOrNamespace)
{
    // Two sheets with an OTHER element between them. Prefixes and letter case vary on elements and
    // attributes, and the second characteristic is an element B, so its element name must not
    // matter.
    const QByteArray xml =
        "<d:Drawing xmlns:d=\"urn:x\"><d:sample_sheet><Project_Properties>"
        "<P name=\"PartNumber\" value=\"4711\"/><P name=\"PARTNAME\" value=\"Bracket\" extra=\"1\"/>"
        "<P name=\"partrevision\" value=\"B\"/></Project_Properties>"
        "<d:Cad><d:Attributes><d:A AttributeNumber=\"1\"/><!-- a note --><B attributenumber=\"2\"/></d:Attributes></d:Cad>"
        "</d:sample_sheet><OTHER><CAD><ATTRIBUTES><A attributenumber=\"9\"/></ATTRIBUTES></CAD></OTHER>"
        "<SAMPLE_SHEET><PROJECT_PROPERTIES><P name=\"PARTREVISION\" value=\"C\"/></PROJECT_PROPERTIES>"
        "<CAD><ATTRIBUTES><A attributenumber=\"3\"/></ATTRIBUTES></CAD></SAMPLE_SHEET></d:Drawing>";
    ASSERT_TRUE(read(xml, -1));
    const auto sample = engine.StagedSample()->Sample();
    EXPECT_EQ(sample->ReportInfo(7).ToString(), "4711");
    EXPECT_TRUE(sample->ReportInfo(8).ToString().isEmpty()); // three attributes: not a property
    EXPECT_EQ(sample->ReportInfo(9).ToString(), "C");         // the later sheet overwrites
    // Items 1 and 2 come from the first sheet and item 3 from the second, numbered on without a
    // gap. The comment node makes no feature, and item 9 is not read because its CAD lies below
    // OTHER and not below a sheet.
    ASSERT_EQ(engine.StagedSample()->FeatureCount(), 3);
    EXPECT_EQ(axis(1)->AxisInfo(30).ToString(), "1");
    EXPECT_EQ(axis(2)->AxisInfo(30).ToString(), "2");
    EXPECT_EQ(axis(3)->AxisInfo(30).ToString(), "3");
}

TEST_F(XmlReaderTest, DocumentsWithNothingToReadAndUnknownKinds)
{
    // A null document and a sheet without characteristics both return false with a warning of
    // their own, and neither counts as an error.
    EXPECT_FALSE(engine.AR_DSAddXML(nullptr, -1));
    EXPECT_TRUE(engine.Warnings().contains("File contains no data."));
    EXPECT_FALSE(read("<Drawing><SAMPLE_SHEET/></Drawing>", -1));
    EXPECT_TRUE(engine.Warnings().contains("No measurement data found."));
    EXPECT_TRUE(errors.isEmpty());
    // Kind 5 belongs to no XML reader. This ends as an error naming the method, unlike the cases
    // above, which only warn.
    EXPECT_FALSE(read("<Drawing><x/></Drawing>", 5));
    // Must hold before errors[0] is read.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("frmAddRemoveFiles: AR_DSAddXML"));
}

// ---- DML -----------------------------------------------------------------------------------

const QByteArray kDml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE DML SYSTEM "dml_results.dtd">
<DML>
  <tolerance_nominal_list>
    <tolerance_nominal id=" Plan1.Tol1.Diameter_1 " name="dia" features="CIR1">
      <cortol_delta upper_delta="0.1" lower_delta="-0.05"/>
    </tolerance_nominal>
    <tolerance_nominal id="plan1.tol2.SURF_A" name="profile">
      <surface_profile_zone tolerance_value="0.5" outer_disposition="0.125"/>
    </tolerance_nominal>
    <tolerance_nominal id="plan1.tol3.FLAT" name="wide">
      <surface_profile_zone tolerance_value="0.5" outer_disposition="0.75"/>
    </tolerance_nominal>
    <tolerance_nominal id="plan1.tol1.diameter_1" name="later definition">
      <cortol_delta upper_delta="9" lower_delta="-9"/>
    </tolerance_nominal>
    <tolerance_nominal id="plan1.x.y.X" name="four parts"><cortol_delta upper_delta="1" lower_delta="-1"/></tolerance_nominal>
    <tolerance_nominal id="tol.Y" name="two parts"><cortol_delta upper_delta="1" lower_delta="-1"/></tolerance_nominal>
  </tolerance_nominal_list>
  <results_header>
    <cad_info name="bracket.prt" units="mm"/>
    <part_program_info name="BRACKET-OP10"/>
    <report_data_list><report_data><qis_data>
      <qis_def type="Operator" value="J. Miller"/>
    </qis_data></report_data></report_data_list>
  </results_header>
  <feature_list>
    <feature id="f1" name="CIR1">
      <applied_tolerances>
        <tolerance_id id="plan1.tol1.diameter_1"/>
        <tolerance_id id="plan1.x.y.X"/>
        <tolerance_id id="tol.Y"/>
        <tolerance_id id="plan1.tol2.surf_a"/>
        <tolerance_id id="plan1.tol3.flat"/>
      </applied_tolerances>
      <circle_feature>
        <circle_feature_nominal>
          <location x="10" y="20"/>
          <diameter>6</diameter>
        </circle_feature_nominal>
        <circle_feature_actual>
          <location x="10.02" y="19.97" x="99"/>
          <diameter>6.03</diameter>
          <diameter_min>6.01</diameter_min>
          <diameter_max>6.05</diameter_max>
          <y_min></y_min>
        </circle_feature_actual>
      </circle_feature>
      <tolerance_actual_list>
        <tolerance_actual defined_by="plan1.tol2.surf_a"><surface_profile_actual deviation="0.21"/></tolerance_actual>
        <tolerance_actual defined_by="plan1.tol3.flat"><surface_profile_actual deviation="0.3"/></tolerance_actual>
        <tolerance_actual defined_by="plan1.tol1.diameter_1"><cortol_actual deviation="0.031"/></tolerance_actual>
      </tolerance_actual_list>
    </feature>
    <feature name="PLN2"><plane_feature><plane_feature_nominal><z>5</z></plane_feature_nominal></plane_feature></feature>
  </feature_list>
</DML>
)";

TEST_F(XmlReaderTest, DmlFeaturesAxesTolerancesAndValues)
{
    // The template is loaded before the read because the reader takes report information by the
    // keywords of the current template. Kind 17 is the DML reader.
    useTemplate("DML");
    ASSERT_TRUE(read(kDml, 17));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    ASSERT_EQ(engine.StagedSample()->FeatureCount(), 2);
    // Measured values hang on an axis under the ID of their sample, so every Actual(id) below
    // needs this ID.
    const QString id = engine.StagedSample()->SampleID();
    EXPECT_FALSE(id.isEmpty());
    const auto f = feature(1);
    // The name joins the name attribute with the element name less its "_feature" ending:
    // circle_feature gives "circle".
    EXPECT_EQ(f->FeatureInfo(2).ToString(), "CIR1 - circle");
    // x, y and diameter from the nominal element, SURF and FLAT from tolerance results without
    // a nominal quantity, DIAMETER's tolerance result on the existing axis.
    ASSERT_EQ(f->AxisKeys().size(), 5);
    // Finds an axis by name in any case, so the test does not depend on the order in which nominal
    // values and tolerance results create the axes. Gives null when there is none.
    const auto byName = [&](const QString& name) -> std::shared_ptr<clsAxis> {
        for (const QString& key : f->AxisKeys())
            if (f->Axis(key)->AxisInfo(2).ToString().compare(name, Qt::CaseInsensitive) == 0)
                return f->Axis(key);
        return nullptr;
    };
    // SURF comes from the ID plan1.tol2.surf_a: the third dotted part up to the underscore. The
    // same rule takes diameter_1 to the existing diameter axis, so no sixth axis appears.
    const auto x = byName("X"), y = byName("Y"), dia = byName("diameter"), surf = byName("SURF"), flat = byName("FLAT");
    ASSERT_TRUE(x && y && dia && surf && flat);
    // The first value of a quantity given twice stays; deviation = measured - nominal.
    EXPECT_EQ(x->Actual(id)->ActualInfo(0).ToString(), "10.02");
    // 10.02 - 10 = 0.02 and 19.97 - 20 = -0.03. These are computed in binary floating point, hence
    // the small tolerance instead of a text comparison.
    EXPECT_NEAR(x->Actual(id)->ActualInfo(4).ToDouble(), 0.02, 1e-12);
    EXPECT_NEAR(y->Actual(id)->ActualInfo(4).ToDouble(), -0.03, 1e-12);
    // Tolerance keys of two or four dotted parts name nothing.
    EXPECT_TRUE(x->AxisInfo(4).ToString().isEmpty());
    EXPECT_TRUE(y->AxisInfo(5).ToString().isEmpty());
    // DIAMETER: the first definition of its ID, the sign gone from the lower delta; min and max
    // from the _min and _max elements; the deviation of the tolerance result.
    EXPECT_EQ(dia->AxisInfo(4).ToString(), "0.1");
    EXPECT_EQ(dia->AxisInfo(5).ToString(), "0.05");
    EXPECT_EQ(dia->Actual(id)->ActualInfo(0).ToString(), "6.03");
    EXPECT_EQ(dia->Actual(id)->ActualInfo(2).ToString(), "6.01");
    EXPECT_EQ(dia->Actual(id)->ActualInfo(1).ToString(), "6.05");
    // Subtracting would give 6.03 - 6 = 0.03. The expected 0.031 therefore shows that the
    // deviation written in the tolerance result goes before the computed one.
    EXPECT_EQ(dia->Actual(id)->ActualInfo(4).ToString(), "0.031");
    // Zone 0.5, outer disposition 0.125: plus 0.125, minus 0.375.
    EXPECT_DOUBLE_EQ(surf->AxisInfo(4).ToDouble(), 0.125);
    EXPECT_DOUBLE_EQ(surf->AxisInfo(5).ToDouble(), 0.375);
    // A quantity known only from a tolerance result gets the nominal 0. Its deviation then serves
    // as the measured value too, so both read 0.21.
    EXPECT_EQ(surf->AxisInfo(3).ToString(), "0");
    EXPECT_EQ(surf->Actual(id)->ActualInfo(0).ToString(), "0.21");
    EXPECT_EQ(surf->Actual(id)->ActualInfo(4).ToString(), "0.21");
    // Outer disposition above the zone: minus the zone, plus the (absent) upper delta.
    EXPECT_DOUBLE_EQ(flat->AxisInfo(5).ToDouble(), 0.5);
    EXPECT_TRUE(flat->AxisInfo(4).ToString().isEmpty());
    // An empty y_min is no minimum of y.
    EXPECT_TRUE(y->Actual(id)->ActualInfo(2).ToString().isEmpty());

    // This feature has neither an id attribute nor measured values, and its nominal element alone
    // is enough to make it a feature.
    EXPECT_EQ(feature(2)->FeatureInfo(2).ToString(), "PLN2 - plane");
    const auto sample = engine.StagedSample()->Sample();
    EXPECT_EQ(sample->ReportInfo(15).ToString(), "J. Miller");
}

TEST_F(XmlReaderTest, DmlReportKeysJoinElementAndAttributeNames)
{
    useTemplate("DML");
    // The record is changed after useTemplate because TMInitialize would build it anew. The key
    // joins element and attribute name with an underscore, so the name attribute of cad_info
    // becomes CAD_INFO_NAME.
    ReportInfoItem& cad = TemplateSettings().ReportInfoItems[14];
    cad.Keywords.resize(1);
    cad.Keywords[0].TextUpper = "CAD_INFO_NAME";
    // KeywordsUpper is the last index and not the count, so 0 means one keyword.
    cad.KeywordsUpper = 0;
    ReportInfoItem& program = TemplateSettings().ReportInfoItems[12];
    program.Keywords.resize(1);
    program.Keywords[0].TextUpper = "PART_PROGRAM_INFO_NAME";
    program.KeywordsUpper = 0;
    ASSERT_TRUE(read(kDml, 17));
    const auto sample = engine.StagedSample()->Sample();
    EXPECT_EQ(sample->ReportInfo(14).ToString(), "bracket.prt");
    EXPECT_EQ(sample->ReportInfo(12).ToString(), "BRACKET-OP10");
}

TEST_F(XmlReaderTest, DmlAndPcdmisXmlWithoutFeatures)
{
    useTemplate("DML");
    EXPECT_FALSE(read("<DML><results_header/><feature_list><other/></feature_list></DML>", 17));
    // A feature command that belongs to no dimension holds nothing to import, so this document
    // counts as empty although it has a command. Kind 27 is the PC-DMIS XML reader.
    EXPECT_FALSE(read("<PCDMIS><ExecutionTransaction><Command Type=\"Feature Circle\"/></ExecutionTransaction></PCDMIS>", 27));
    // Warnings add up over the calls on one engine, so two reads without data leave the text
    // twice.
    EXPECT_EQ(engine.Warnings().count("No measurement data found."), 2) << engine.Warnings().toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// ---- PC-DMIS XML -----------------------------------------------------------------------------

QByteArray pcdField(const char* description, const char* value)
{
    // The texts go in without escaping, so they must hold no quotes, ampersands or angle brackets.
    return QByteArray("<DataField Description=\"") + description + "\" Value=\"" + value + "\"/>";
}

QByteArray pcdAxis(const char* name, const char* nominal, const char* measured, const char* bonus = nullptr)
{
    // Tolerances, deviation, minimum and maximum are the same for every axis, whatever nominal and
    // measured value are passed. The deviation is therefore given data and not the difference of
    // the two.
    QByteArray a = pcdField("Axis", name) + pcdField("Nominal", nominal) + pcdField("Plus Tolerance", "0.1") +
                   pcdField("Minus Tolerance", "0.1") + pcdField("Measured", measured) + pcdField("Deviation", "0.02") +
                   pcdField("Min", "1") + pcdField("Max", "2");
    // Null leaves the field out altogether, while "0" writes a bonus of zero; the two are
    // different inputs for the reader.
    if (bonus)
        a += pcdField("Bonus", bonus);
    return a;
}

QByteArray pcdDocument(const QByteArray& commands)
{
    // The PartData attributes are fixed, so tests can expect the same program name, part number,
    // part name and revision in the report information.
    return "<?xml version=\"1.0\"?><PCDMIS><PartData SourceFileName=\"bracket.prg\" PartUID=\"4711\" PartName=\"Bracket\" "
           "RevisionNumber=\"C\"/><ExecutionTransaction>" + commands + "</ExecutionTransaction></PCDMIS>";
}

QByteArray pcdDimension(const char* type, const char* reference, const QByteArray& fields)
{
    // The reference ID, which becomes the feature name, sits inside DataArray, whereas the axis
    // fields follow as direct children of the command.
    return QByteArray("<Command Type=\"") + type + "\"><DataArray><DataField Description=\"Reference ID\" Value=\"" + reference +
           "\" Index=\"0\"/></DataArray>" + fields + "</Command>";
}

TEST_F(XmlReaderTest, PcdmisXmlDimensionGivesOneFeatureWithItsAxis)
{
    useTemplate("PC-DMIS XML");
    ASSERT_TRUE(read(pcdDocument(pcdDimension("Dimension Location", "CIR1", pcdAxis("X", "10", "10.02"))), 27));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    ASSERT_EQ(engine.StagedSample()->FeatureCount(), 1);
    EXPECT_EQ(feature(1)->FeatureInfo(2).ToString(), "CIR1");
    ASSERT_EQ(feature(1)->AxisKeys().size(), 1);
    const auto x = axis(1);
    const QString id = engine.StagedSample()->SampleID();
    EXPECT_EQ(x->AxisInfo(2).ToString(), "X");
    EXPECT_EQ(x->AxisInfo(3).ToString(), "10");
    EXPECT_EQ(x->AxisInfo(4).ToString(), "0.1");
    EXPECT_EQ(x->AxisInfo(5).ToString(), "0.1");
    EXPECT_EQ(x->Actual(id)->ActualInfo(0).ToString(), "10.02");
    // The text of the Deviation field, taken over as written.
    EXPECT_EQ(x->Actual(id)->ActualInfo(4).ToString(), "0.02");
    const auto sample = engine.StagedSample()->Sample();
    // Report information comes from PartData: SourceFileName, PartUID, PartName and RevisionNumber
    // fill 12, 7, 8 and 9.
    EXPECT_EQ(sample->ReportInfo(12).ToString(), "bracket.prg");
    EXPECT_EQ(sample->ReportInfo(7).ToString(), "4711");
    EXPECT_EQ(sample->ReportInfo(8).ToString(), "Bracket");
    EXPECT_EQ(sample->ReportInfo(9).ToString(), "C");
}

TEST_F(XmlReaderTest, PcdmisXmlBonusAxesAndFeatureBounds)
{
    useTemplate("PC-DMIS XML");
    // Six commands, of which only the two with a reference ID may give features. The others check
    // that axis fields are not added to a dimension that has not begun or has already ended.
    const QByteArray commands =
        "<Command Type=\"Feature Circle\">" + pcdAxis("X", "1", "1") + "</Command>" +  // before any dimension: dropped
        pcdDimension("Dimension Location", "CIR1", pcdAxis("D", "6", "6.01", "0")) +
        pcdDimension("Dimension Location", "CIR2", pcdAxis("X", "1", "1.1") + pcdAxis("Y", "2", "2.2", "0.05")) +
        "<Command Type=\"End Dimension\"/>" +
        "<Command Type=\"Feature Plane\">" + pcdAxis("Z", "3", "3") + "</Command>" +   // after the end: dropped
        "<Command>" + pcdAxis("Z", "3", "3") + "</Command>";                            // no type: skipped
    ASSERT_TRUE(read(pcdDocument(commands), 27));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    ASSERT_EQ(engine.StagedSample()->FeatureCount(), 2);
    const QString id = engine.StagedSample()->SampleID();
    // A bonus of 0 is neither stored nor counted.
    const auto d = axis(1);
    ASSERT_EQ(feature(1)->AxisKeys().size(), 1);
    EXPECT_TRUE(d->Actual(id)->ActualInfo(3).ToString().isEmpty());
    // AxisInfo(6) counts the values that carry a bonus: 0 here, and 1 for the Y axis of the second
    // dimension.
    EXPECT_EQ(d->AxisInfo(6).ToDouble(), 0);
    // Two axes in one command: the second one remains, with its bonus stored and counted.
    ASSERT_EQ(feature(2)->AxisKeys().size(), 1);
    const auto y = axis(2);
    EXPECT_EQ(y->AxisInfo(2).ToString(), "Y");
    EXPECT_EQ(y->Actual(id)->ActualInfo(3).ToString(), "0.05");
    EXPECT_EQ(y->AxisInfo(6).ToDouble(), 1);
}

// ---- the XML road of the loop ------------------------------------------------------------------

class XmlLoopTest : public XmlReaderTest {
protected:
    // The requests in the order they came, so a test can check their number and wording.
    std::vector<MsgBoxRequest> boxes;
    void SetUp() override
    {
        XmlReaderTest::SetUp();
        // The second function answers each box with 1 at once, so a run never waits for a user.
        MCMsgBoxPresenterSet({[] { return true; }, [this](MsgBoxRequest& r) {
                                  boxes.push_back(r);
                                  return 1L;
                              }});
    }
    void TearDown() override
    {
        // A test may have set SpecLoading, and this state is global. Without the reset the next
        // test would read its reports as specifications.
        gSpecState() = SpecState{};
        XmlReaderTest::TearDown();
    }
};

TEST_F(XmlLoopTest, AMalformedSpecificationIsReportedAndSkipped)
{
    // Makes the run treat its XML files as specifications; the message box checked below belongs
    // to this mode only.
    gSpecState().SpecLoading = true;
    DISXClear(false);
    // A closing tag that does not match, a well-formed document without content, and a usable file
    // last, so the loop has to go on after both failures.
    engine.FileAddList = {file("broken.xml", "<Drawing><SAMPLE_SHEET></Drawing>"),
                          file("empty.xml", "<Drawing/>"),
                          file("good.xml", specDocument("<A attributenumber=\"1\"/>"))};
    ASSERT_TRUE(engine.Run());
    ASSERT_EQ(boxes.size(), 2u);
    for (const MsgBoxRequest& box : boxes) {
        EXPECT_EQ(box.title, "Incorrect Format");
        EXPECT_EQ(box.message, "The specified file is not a valid xml specification file.");
        // Only bits 4 to 6 of the style are compared, so a change in the other bits does not break
        // the test.
        EXPECT_EQ(box.style & 0x70, 64);
    }
    // Each warning starts with the file name on a line of its own. The expected text stops after
    // the colon, which leaves the parser's own wording open.
    EXPECT_TRUE(engine.Warnings().contains("broken.xml:\r\nThe file is not a valid XML document: "))
        << engine.Warnings().toStdString();
    EXPECT_TRUE(engine.Warnings().contains("empty.xml:\r\nFile contains no data."));
    EXPECT_EQ(engine.AR_FilesAddRemoveMsg(), QStringList({"1 file ready to import -- 2 files not ready to import."}));
    // The run leaves files that are not ready, so the merge is called here before the
    // specification matrix is looked at.
    ASSERT_TRUE(engine.AR_MatrixMerge());
    ASSERT_NE(gSpecMatrix, nullptr);
    EXPECT_EQ(gSpecMatrix->FeatureCount(), 1);
}

TEST_F(XmlLoopTest, AMalformedReportGetsNoSpecificationMessage)
{
    for (const char* name : {"DML", "PC-DMIS XML"}) {
        useTemplate(name);
        // A fresh loop object for each template keeps warnings and file counts of the first pass
        // out of the second.
        clsAddRemoveFiles loop;
        loop.FileAddList = {file("broken.xml", "<DML><feature_list>"), file("text.xml", "plain text, no markup")};
        ASSERT_TRUE(loop.Run()) << name;
        EXPECT_TRUE(boxes.empty()) << name;
        EXPECT_TRUE(loop.Warnings().contains("broken.xml:\r\nThe file is not a valid XML document: ")) << name;
        EXPECT_TRUE(loop.Warnings().contains("text.xml:\r\nThe file is not a valid XML document: ")) << name;
        EXPECT_EQ(loop.AR_FilesAddRemoveMsg(), QStringList({"2 files not ready to import."})) << name;
    }
}

TEST_F(XmlLoopTest, ADmlReportNamingAMissingDtdIsRead)
{
    useTemplate("DML");
    // The document type names dml_results.dtd, which this test does not put into the folder.
    // Reading must neither need that file nor warn about it.
    engine.FileAddList = {file("part.dml", kDml)};
    ASSERT_TRUE(engine.Run());
    EXPECT_TRUE(engine.Warnings().isEmpty()) << engine.Warnings().toStdString();
    // A run without warnings ends with event 11 and has already filled gDataMatrix, so no
    // AR_MatrixMerge call stands here.
    EXPECT_EQ(engine.ActionReturnEvent, 11);
    ASSERT_NE(gDataMatrix, nullptr);
    EXPECT_EQ(gDataMatrix->FeatureCount(), 2);
}

TEST_F(XmlLoopTest, AnExternalEntityIsNeverRead)
{
    // A file the entity names, with a text that must not reach the matrix.
    const QString secret = file("secret.txt", "SECRET-LINE");
    // One entity names a system file, the other a file with known content. Both are used in the
    // feature name, and the second also in a value.
    const QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE DML [\n<!ENTITY xxe SYSTEM \"file:///etc/passwd\">\n"
                           "<!ENTITY own SYSTEM \"file://" + secret.toUtf8() + "\">\n]>\n"
                           "<DML><feature_list><feature name=\"&xxe;&own;\"><plane_feature><plane_feature_nominal>"
                           "<z>&own;</z></plane_feature_nominal></plane_feature></feature></feature_list></DML>";
    useTemplate("DML");
    engine.FileAddList = {file("entity.dml", xml)};
    ASSERT_TRUE(engine.Run());
    EXPECT_TRUE(engine.Warnings().contains("The file declares entities in its document type. They are not read"))
        << engine.Warnings().toStdString();
    ASSERT_TRUE(engine.AR_MatrixMerge());
    const auto f = gDataMatrix->Feature(gDataMatrix->FeatureEnum().Array().Data().at(0).ToString());
    const QString name = f->FeatureInfo(2).ToString();
    // The references stay in the text letter for letter: they are neither replaced by file content
    // nor dropped, and the feature is still imported.
    EXPECT_EQ(name, "&xxe;&own; - plane");
    EXPECT_EQ(f->Axis(f->AxisKeys().at(0))->AxisInfo(3).ToString(), "&own;");
    // Beginnings of text that would show up if either of the two files had been read.
    EXPECT_FALSE(name.contains("root:"));
    EXPECT_FALSE(name.contains("SECRET"));
}

TEST_F(XmlLoopTest, AHugeDeeplyNestedDocumentEndsInAWarning)
{
    // 200 MB of elements nested a million deep.
    const QString path = QDir(folder).filePath("nested.xml");
    {
        // The block ends the life of the QFile, which flushes and closes it before the engine
        // opens the same path.
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        const QByteArray name = "e" + QByteArray(94, 'x');
        const QByteArray open = "<" + name + ">", close = "</" + name + ">";
        // A name of 95 characters makes 97 bytes to open and 98 to close, 195 per level, so
        // 209,715,200 bytes need 1,075,462 levels.
        const qint64 depth = 200LL * 1024 * 1024 / (open.size() + close.size());
        out.write("<DML>");
        QByteArray chunk;
        for (int i = 0; i < 10000; ++i)
            chunk += open;
        // Whole chunks are written, so the depth rounds up to 108 chunks or 1,080,000 levels. The
        // closing loop has the same bounds, which keeps the document well-formed.
        for (qint64 i = 0; i < depth; i += 10000)
            ASSERT_EQ(out.write(chunk), chunk.size());
        chunk.clear();
        for (int i = 0; i < 10000; ++i)
            chunk += close;
        for (qint64 i = 0; i < depth; i += 10000)
            ASSERT_EQ(out.write(chunk), chunk.size());
        out.write("</DML>");
        ASSERT_GE(out.size(), 200LL * 1024 * 1024);
    }
    useTemplate("DML");
    // The second file shows that the loop still imports after the nested one.
    engine.FileAddList = {path, file("part.dml", kDml)};
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(engine.Run());
    // A generous limit, meant to catch work that grows much faster than the size of the file.
    EXPECT_LT(timer.elapsed(), 60000);
    // Removed before the remaining checks, as the file takes more than 200 MB.
    QFile::remove(path);
    // The document is well-formed, so it must end as one without measurement data and not as a
    // parse error.
    EXPECT_TRUE(engine.Warnings().contains("nested.xml:\r\nNo measurement data found.")) << engine.Warnings().toStdString();
    EXPECT_EQ(engine.AR_FilesAddRemoveMsg(), QStringList({"1 file ready to import -- 1 file not ready to import."}));
}

} // namespace

namespace {

TEST_F(XmlLoopTest, TheDemoPcdmisXmlReportImports)
{
    useTemplate("PC-DMIS XML");
    engine.FileAddList = {QString(VQ_DEMO_FILES) + "/PC-Dmis/Bracket-100 part 4.xml"};
    ASSERT_TRUE(engine.Run());
    EXPECT_TRUE(engine.Warnings().isEmpty()) << engine.Warnings().toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    ASSERT_EQ(engine.ActionReturnEvent, 11);
    ASSERT_NE(gDataMatrix, nullptr);
    const clsDataMatrix& m = *gDataMatrix;
    ASSERT_EQ(m.FeatureCount(), 5);
    // The whole layout becomes one text of feature:axis/type entries, so a single comparison
    // covers it and a failure prints all of it.
    QStringList shape;
    const vq::Variant ids = m.FeatureEnum();
    for (const vq::Variant& id : ids.Array().Data()) {
        const auto f = m.Feature(id.ToString());
        QStringList axes;
        for (const QString& key : f->AxisKeys())
            axes << f->Axis(key)->AxisInfo(2).ToString() + "/" + f->Axis(key)->AxisInfo(11).ToString();
        shape << f->FeatureInfo(2).ToString() + ":" + axes.join(",");
    }
    // The flatness and profile dimensions give their M axis the GD&T type of the command.
    EXPECT_EQ(shape.join(" "), "PLN1:M/10 CIR1:X/3,Y/3,D/2 CIR2:X/3,Y/3,D/2 CIR2:TP/13 SCN1:M/14") << shape.join(" ").toStdString();
    const auto sample = m.Sample("ID1");
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->ReportInfo(12).ToString(), "BRACKET-100_OP20.PRG");
    // The file name alone, without its folder.
    EXPECT_EQ(sample->FileInfo(1), "Bracket-100 part 4.xml");
}

} // namespace
