#pragma once
// The editing tests' data: the data-matrix test set-up with declared settings, the number
// formats of the main window and a matrix of plain samples.

#include "../datamatrix/DataMatrixTestSupport.h"

#include "basVelquor.h"
#include "clsUtilix.h"
#include "vqBuildConfig.h"

#include <memory>

// Samples "ID1".."IDn" of gDataMatrix named "S1".."Sn" in report item 1; the sample counter
// follows them.
inline QStringList SamplesAdd(int n)
{
    QStringList ids;
    for (int i = 1; i <= n; ++i) {
        const QString id = DISMIDGetNext(false);
        auto sample = std::make_shared<clsSample>();
        sample->setReportInfo(1, QStringLiteral("S%1").arg(i));
        gDataMatrix->SampleAdd(sample, id);
        ids << id;
    }
    gProgramState().DataExists = n > 0;
    return ids;
}

class EditingTest : public DataMatrixTest {
protected:
    void SetUp() override
    {
        DataMatrixTest::SetUp();
        DefaultSettingsUse(vqtest::TestFolder());
        gUtilix = std::make_unique<clsUtilix>();
        gUtilix->setPassword(VQ_UTILIX_LOCK);
        ProgramState& ps = gProgramState();
        ps.DecimalFormat = "0.000";
        ps.MEDecimalFormat = "0.00";
        ps.StatDecimalFormat = "0.000";
        ps.SigmaDecimalFormat = "0.000";
        ps.DecimalPlacesFormat = true;
    }
    void TearDown() override
    {
        gUtilix.reset();
        DataMatrixTest::TearDown();
    }
    QStringList samples(int n) { return SamplesAdd(n); }
};
