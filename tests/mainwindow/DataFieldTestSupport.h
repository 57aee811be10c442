#pragma once
// The data-field tests: the core set-up with the settings declared, the program field names,
// new empty matrices, and samples with report and file information.

#include "../core/CoreTestSupport.h"

#include "DataMatrixGlobals.h"
#include "SpecState.h"
#include "basDataInterface.h"
#include "basSettings.h"
#include "basTemplate.h"
#include "clsDataMatrix.h"
#include "clsSample.h"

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
