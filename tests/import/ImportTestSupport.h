#pragma once
// Shared set-up of the import tests: a clean program state and settings table, an unlocked
// Utilix object, a template folder of the test's own, and the errors reported to the sink.

#include "ProgramState.h"
#include "RuntimeError.h"
#include "TestSupport.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basSettingsTable.h"
#include "basTemplate.h"
#include "basVelquor.h"
#include "clsUtilix.h"
#include "vqBuildConfig.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QStringList>

// The demo PC-DMIS reports shipped in data/, in name order.
inline QStringList DemoPCDmisReports()
{
    QStringList files;
    QDirIterator it(QString(VQ_DEMO_FILES) + "/PC-Dmis", {"*.txt"}, QDir::Files);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

class ImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gProgramState() = ProgramState{};
        INISettingsTableClear();
        INISettingsDeclare();
        MCMsgBoxPresenterSet({});
        gUtilix = std::make_unique<clsUtilix>();
        gUtilix->setPassword(VQ_UTILIX_LOCK);
        folder = vqtest::TestFolder();
        ProgramState& ps = gProgramState();
        ps.SettingsExtension = {QStringLiteral("VQF"), QStringLiteral("VQP"), QStringLiteral("VQT")};
        ps.SettingsFolder[2] = folder;
        ps.SettingsName[2] = QStringLiteral("Test");
        TemplateSettings() = TemplateSettingsRecord{};
        vqtest::ErrorSinkRecord(errors);
    }
    void TearDown() override
    {
        vq::SetErrorSink({});
        MCMsgBoxPresenterSet({});
        gUtilix.reset();
        TemplateSettings() = TemplateSettingsRecord{};
        INISettingsTableClear();
        gProgramState() = ProgramState{};
    }

    // Loads a template made of the given INI text (empty: every setting at its default) and
    // prepares the record from it.
    bool loadTemplate(const QByteArray& ini = QByteArray())
    {
        const QString file = QDir(folder).filePath("Test.VQT");
        QFile::remove(file);
        if (!ini.isEmpty() && !vqtest::WriteFile(file, ini))
            return false;
        INISettingsLoad(2, true);
        return TMInitialize();
    }

    QString folder;
    QStringList errors;
};

#include "DataMatrixGlobals.h"
#include "SpecState.h"
#include "basDataInterface.h"
#include "clsActual.h"
#include "clsAddRemoveFiles.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsSample.h"
#include "clsSampleNew.h"

// The staged features of the engine in the order they were added.
inline std::vector<std::shared_ptr<clsFeature>> StagedFeatures(clsAddRemoveFiles& engine)
{
    std::vector<std::shared_ptr<clsFeature>> out;
    const vq::Variant keys = engine.StagedSample()->FeatureEnum();
    if (keys.IsArray())
        for (const vq::Variant& k : keys.Array().Data())
            out.push_back(engine.StagedSample()->Feature(k.ToString()));
    return out;
}

// An import test with a template and an import engine whose report text is the given lines.
class ImportEngineTest : public ImportTest {
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        gSpecState() = SpecState{};
        DIServices() = DIServiceHooks{};
        DISMIDGetNext(true);
        DIMXClear(false);
        engine.setHeading("report.txt");
    }
    void TearDown() override
    {
        DIServices() = DIServiceHooks{};
        ImportTest::TearDown();
    }
    // The lines joined by CR LF, prepared as the import prepares a file's text.
    void setLines(const QStringList& lines) { ASSERT_TRUE(engine.AR_DSInitialize(lines.join("\r\n"))); }

    clsAddRemoveFiles engine;
};
