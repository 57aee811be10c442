#pragma once
// The data-field tests: the core set-up with the settings declared, the program field names,
// new empty matrices, and samples with report and file information.

#include "../core/CoreTestSupport.h"

#include "DataMatrixGlobals.h"
#include "FontSubstitutions.h"
#include "ProgramState.h"
#include "SpecState.h"
#include "basDataInterface.h"
#include "basSettings.h"
#include "basTemplate.h"
#include "clsDataMatrix.h"
#include "clsSample.h"

#include <QDir>

class DataFieldTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        gSpecState() = SpecState{};
        INISettingsDeclare();
        VQMCDCDataFieldsInitialize();
        DIMXClear(false);
        DISXClear(false);
        TemplateSettings().ReportInfoItems[4].DisplayName = "Part Number";
    }
    void TearDown() override
    {
        TemplateSettings() = TemplateSettingsRecord{};
        gSpecState() = SpecState{};
        gDataMatrix.reset();
        gSpecMatrix.reset();
        CoreTest::TearDown();
    }

    // A Form Designs folder holding the design "Design" in the given orientation, with the
    // region file extensions and the settings of kinds 0 and 3 at their defaults, as the canvas
    // and the design dialogs find them in the program.
    void formDesignFolderUse(int orientation)
    {
        vq::FontSubstitutionsInstall();
        ProgramState& ps = gProgramState();
        for (int r = 0; r < 11; ++r)
            ps.RegionFileExtension[std::size_t(r)] = r == 4 || r == 6 ? "VQN" : r == 5 ? "VQT" : "VQH";
        ps.SettingsExtension = {"VQF", "VQP", "VQT"};
        ps.SettingsFolder[0] = path("Form Designs");
        ps.SettingsName[0] = "Design";
        ps.ImagesFolder = path("Images");
        QDir().mkpath(ps.SettingsFolder[0]);
        QDir().mkpath(ps.ImagesFolder);
        INISettingsLoad(0, true);
        INISettingsLoad(3, true);
        ps.FormOrientation = orientation;
    }

    // A sample of the matrix with report items {index, value} and a file name.
    static void addSample(clsDataMatrix& matrix, const QString& id, std::initializer_list<std::pair<long, const char*>> report,
                          const QString& fileName = {})
    {
        auto sample = std::make_shared<clsSample>();
        for (const auto& [index, value] : report)
            sample->setReportInfo(index, vq::Variant(QString::fromUtf8(value)));
        sample->setFileInfo(1, fileName);
        matrix.SampleAdd(sample, id);
    }
};
