// The demo reports shipped in data/Demo Files: each imports cleanly with its software's factory
// template, with the features and axes it holds.
#include "ImportTestSupport.h"

#include "clsAxis.h"
#include "clsFeature.h"

namespace {

struct DemoReport {
    const char* file; // under Demo Files
    const char* factoryTemplate;
    long features;
    long axes;
    long samples = 1;
};

// Counted by hand in each report.
const DemoReport kDemoReports[] = {
    {"PC-Dmis/Bracket-100 part 1.txt", "PC-DMIS", 6, 10},
    {"PC-Dmis/Bracket-100 part 4.xml", "PC-DMIS XML", 5, 9},
    {"Calypso/Gehaeuse_A12_chr.txt", "Calypso", 30, 30},
    {"DML/Bracket-100 OP10.dml", "DML", 3, 8},
    {"Polyworks/Bracket-100 scan 1.txt", "Polyworks", 3, 7},
    {"LK-Dmis/Bracket-100 LK 1.txt", "LK-Dmis", 4, 8},
    {"Open Dmis/Bracket-100 OD 1.txt", "Open Dmis", 3, 8},
    // The PC-DMIS-like column layout: PLN1 (M), CIR1 and CIR2 (X, Y, D), POS1 (TP).
    {"Virtual Dmis/Bracket-100 VD 1.txt", "Virtual Dmis", 4, 8},
    {"Tutor/Bracket-100 protocol 1.txt", "Tutor", 4, 8},
    {"Capps & Edges/Bracket-100 CE 1.txt", "Capps & Edges", 4, 8},
    {"Faro Cam2/Bracket-100 cam2 1.txt", "Faro Cam2", 4, 8},
    // The same layout: OGP makes each axis line a feature, MeasureMax joins the position to the
    // circle before it.
    {"OGP Smart Scope/Bracket-100 OGP 1.txt", "OGP Smart Scope", 8, 8},
    {"MeasureMax/Bracket-100 MM 1.txt", "MeasureMax", 3, 8},
    {"PowerInspect/Bracket-100 PI 1.csv", "PowerInspect", 2, 6},
    {"Micro Vu/Bracket-100 MV 1.csv", "Micro Vu", 3, 7},
    {"PC-Dmis CSV/Bracket-100 part 5.csv", "PC-DMIS CSV", 3, 7},
    {"Open Dmis CSV/Bracket-100 OD 2.csv", "Open Dmis CSV", 3, 7},
    {"Tarus - TDR/Bracket-100 TDR 1.csv", "Tarus - TDR", 6, 6},
    {"Metrosoft Quartis/Bracket-100 Q 1.txt", "Metrosoft Quartis", 4, 4},
    {"MCosmos Excel/Bracket-100 MC 1.xlsx", "MCosmos Excel", 3, 5},
    {"Yachiyo CSV/Bracket-100 lot 7.csv", "Yachiyo CSV", 3, 3, 3}, // one part a row
    // One row a feature, named by the text line above it.
    {"CSV/Bracket-100 CSV 1.csv", "CSV", 4, 4},
    {"Stats Export/Bracket-100 SE 1.csv", "Stats Export", 4, 4},
    {"Metrologic/Bracket-100 ML 1.csv", "Metrologic", 3, 3},
    {"Metrosoft CM/Bracket-100 CM 1.csv", "Metrosoft CM", 4, 4},
    // Rows gathered under their feature: by the unnamed rows (QC 5000), between blank rows (Cam2).
    {"QC 5000 - IK 5000/Bracket-100 QC 1.csv", "QC 5000 - IK 5000", 3, 7},
    {"Faro Cam2 CSV/Bracket-100 cam2 2.csv", "Faro Cam2 CSV", 3, 7},
    {"Geomeasure/Bracket-100 GM 1.txt", "Geomeasure", 4, 4},
    // Each axis its own feature; only the first of an element carries the element's name.
    {"MCosmos/Bracket-100 MC 2.txt", "MCosmos", 7, 7},
    // PNT1 and PNT2 give X, Y, Z and the vector deviation; HOLE 1 D and SLOT 1 W one axis each.
    {"Tarus/Bracket-100 TA 1.txt", "Tarus", 4, 10},
    {"Marposs/Bracket-100 MP 1.txt", "Marposs", 3, 4},
};

class DemoReportTest : public ImportEngineTest {
protected:
    void useFactoryTemplate(const QString& name)
    {
        gProgramState().SettingsName[2] = name;
        ASSERT_TRUE(vqtest::WriteFile(QDir(folder).filePath(name + ".VQT"),
                                      vqtest::ReadFile(QString(VQ_FACTORY_TEMPLATES) + "/" + name + ".VQT")));
        INISettingsLoad(2, true);
        ASSERT_TRUE(TMInitialize());
    }
};

TEST_F(DemoReportTest, EachImportsWithItsFactoryTemplate)
{
    for (const DemoReport& demo : kDemoReports) {
        SCOPED_TRACE(demo.file);
        DISMIDGetNext(true);
        DIMXClear(false);
        useFactoryTemplate(demo.factoryTemplate);
        clsAddRemoveFiles import;
        import.FileAddList = {QString(VQ_DEMO_FILES) + "/" + demo.file};
        ASSERT_TRUE(import.Run());
        EXPECT_TRUE(import.Warnings().isEmpty()) << import.Warnings().toStdString();
        EXPECT_EQ(import.ActionReturnEvent, 11);
        ASSERT_NE(gDataMatrix, nullptr);
        long axes = 0;
        QStringList shape;
        const vq::Variant ids = gDataMatrix->FeatureEnum();
        if (ids.IsArray())
            for (const vq::Variant& id : ids.Array().Data()) {
                const auto feature = gDataMatrix->Feature(id.ToString());
                QStringList names;
                for (const QString& key : feature->AxisKeys())
                    names << feature->Axis(key)->AxisInfo(2).ToString();
                axes += feature->AxisKeys().size();
                shape << feature->FeatureInfo(2).ToString() + "[" + names.join(",") + "]";
            }
        EXPECT_EQ(gDataMatrix->FeatureCount(), demo.features) << shape.join(" ").toStdString();
        EXPECT_EQ(axes, demo.axes) << shape.join(" ").toStdString();
        EXPECT_EQ(gDataMatrix->SampleCount(false), demo.samples);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        errors.clear();
    }
}

} // namespace
