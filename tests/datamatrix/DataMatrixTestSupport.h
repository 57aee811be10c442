#pragma once
// Shared set-up of the data-matrix tests: a clean program state, settings table and service
// hooks, new empty matrices, and the errors reported to the sink.

#include "DataMatrixGlobals.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "TestSupport.h"
#include "basDataInterface.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basSettingsTable.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsSample.h"

#include <gtest/gtest.h>

#include <QStringList>

class DataMatrixTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gProgramState() = ProgramState{};
        gSpecState() = SpecState{};
        INISettingsTableClear();
        INISettingsDeclare();
        MCMsgBoxPresenterSet({});
        DIServices() = DIServiceHooks{};
        gMirrorNegNominal = false;
        gCurrentNominal = vq::Variant();
        vqtest::ErrorSinkRecord(errors);
        DIMXClear(false);
        DISXClear(false);
    }
    void TearDown() override
    {
        vq::SetErrorSink({});
        MCMsgBoxPresenterSet({});
        DIServices() = DIServiceHooks{};
        gMirrorNegNominal = false;
        INISettingsTableClear();
        gProgramState() = ProgramState{};
    }

    // A feature of gDataMatrix with one axis per name, each with a value per sample.
    std::shared_ptr<clsFeature> addFeature(const QString& name, const QStringList& axisNames,
                                           const QStringList& sampleIDs, const QString& value = "1.5")
    {
        auto feature = std::make_shared<clsFeature>();
        feature->setFeatureInfo(0, QStringLiteral("F") + QString::number(gDataMatrix->FeatureCount() + 1));
        feature->setFeatureInfo(1, 1);
        feature->setFeatureInfo(2, name);
        for (const QString& axisName : axisNames) {
            auto axis = std::make_shared<clsAxis>();
            axis->setAxisInfo(2, axisName);
            for (const QString& id : sampleIDs) {
                auto actual = std::make_shared<clsActual>();
                actual->setActualInfo(0, value);
                axis->ActualAdd(actual, id, false);
            }
            feature->AxisAdd(axis, feature->AxisIDGetNext());
        }
        bool select = false;
        gDataMatrix->FeatureAdd(feature, false, true, false, select);
        return feature;
    }
    void addSamples(const QStringList& ids)
    {
        for (const QString& id : ids)
            gDataMatrix->SampleAdd(std::make_shared<clsSample>(), id);
        gProgramState().DataExists = true;
    }

    QStringList errors;
};

// Every settings kind at its declared defaults, in files of the folder (the template "Default").
inline void DefaultSettingsUse(const QString& folder)
{
    ProgramState& ps = gProgramState();
    ps.MainSettingsFolder = folder;
    const char* extensions[] = {"VQF", "VQP", "VQT"};
    for (std::size_t k = 0; k < 3; ++k) {
        ps.SettingsFolder[k] = folder;
        ps.SettingsName[k] = "Default";
        ps.SettingsExtension[k] = extensions[k];
    }
    for (long kind = 0; kind <= 3; ++kind)
        INISettingsLoad(kind, true);
}

// The identifiers of an enumeration (empty for Empty).
inline QStringList Ids(const vq::Variant& v)
{
    QStringList out;
    if (v.IsArray())
        for (const vq::Variant& x : v.Array().Data())
            out << x.ToString();
    return out;
}
