#pragma once
// A small axis builder, a clean statistics state for each test and an error-sink recorder.
#include "basStatistics.h"

#include "DataMatrixGlobals.h"
#include "basDataInterface.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "TestSupport.h"
#include "clsActual.h"
#include "clsAxis.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace stattest {

// An axis "X", occurrence 1, with the given nominal and tolerances (nullptr: not set) and one
// value per text, stored under "ID1", "ID2", ... unless ids are given.
inline std::shared_ptr<clsAxis> MakeAxis(const char* nominal, const char* plus, const char* minus,
                                         const std::vector<QString>& values, std::vector<QString> ids = {})
{
    auto axis = std::make_shared<clsAxis>();
    axis->setAxisInfo(0, "X");
    axis->setAxisInfo(1, 1);
    if (nominal)
        axis->setAxisInfo(3, nominal);
    if (plus)
        axis->setAxisInfo(4, plus);
    if (minus)
        axis->setAxisInfo(5, minus);
    for (std::size_t i = 0; i < values.size(); ++i) {
        auto actual = std::make_shared<clsActual>();
        actual->setActualInfo(0, values[i]);
        axis->ActualAdd(actual, i < ids.size() ? ids[i] : QStringLiteral("ID%1").arg(i + 1), false);
    }
    return axis;
}

// Collects the labels of what procedures report to the error sink while it lives.
struct SinkGuard {
    QStringList labels;
    SinkGuard()
    {
        vqtest::ErrorSinkRecord(labels, true);
    }
    ~SinkGuard() { vq::SetErrorSink({}); }
};

inline KeywordEntry Keyword(const QString& text)
{
    return KeywordEntry{text, text.toUpper(), static_cast<std::int16_t>(text.size())};
}

class StatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gProgramState() = ProgramState{};
        ProgramState& ps = gProgramState();
        ps.SubGroupSize = 5;
        ps.OKKeywords = {Keyword("Pass")};
        ps.OKKeywordCount = 0;
        ps.RejectKeywords = {Keyword("Fail")};
        ps.RejectKeywordCount = 0;
        gMirrorNegNominal = false;
        gCurrentNominal = vq::Variant();
        STColumnStatResetData();
        STServicesInstall();
    }
    void TearDown() override
    {
        gMirrorNegNominal = false;
        DIServices() = DIServiceHooks{};
    }

    // A column statistic in axis mode, as the grid asks for it.
    static vq::Variant CS(const std::shared_ptr<clsAxis>& axis, long id, const QString& key = "F1")
    {
        return STColumnStat(axis, id, key, true);
    }
    static bool IsBlank(const vq::Variant& v) { return v.IsString() && v.ToString().isEmpty(); }
};

} // namespace stattest
