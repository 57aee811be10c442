#pragma once
// Set-up of the merge, file and picture tests: the data-matrix test base plus an unlocked
// Utilix and Pictavo, a message box that records what it shows and answers from a queue, the
// error dialog of the existence warnings closed at once, and a folder of the test's own.

#include "DataMatrixTestSupport.h"

#include "Pictavo.h"
#include "TestSupport.h"
#include "basDataInterfaceFile.h"
#include "basDataInterfaceMerge.h"
#include "basVelquor.h"
#include "clsSampleNew.h"
#include "clsUtilix.h"
#include "frmErrorControl.h"
#include "vqBuildConfig.h"

#include <QDir>

#include <deque>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << l.join(" | ").toStdString();
}

class DataMatrixFileTest : public DataMatrixTest {
protected:
    void SetUp() override
    {
        DataMatrixTest::SetUp();
        gUtilix = std::make_unique<clsUtilix>();
        gUtilix->setPassword(VQ_UTILIX_LOCK);
        gPictavo = std::make_unique<Pictavo>();
        gPictavo->setPassword(VQ_UTILIX_LOCK);
        frmErrorControl::SetModalHook([this](frmErrorControl&) { warnings++; });
        MCMsgBoxPresenterSet({[] { return true; }, [this](MsgBoxRequest& r) {
                                  shown << r.title + "|" + r.message;
                                  if (answers.empty())
                                      return static_cast<long>(arOK);
                                  const long a = answers.front();
                                  answers.pop_front();
                                  if (r.askVisible)
                                      r.ask = askAnswer;
                                  return a;
                              }});
        DIDerivedServices() = DIDerivedHooks{};
        DIFileServices() = DIFileHooks{};
        gVQPRServices() = VQPRServices{};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = QDir(vqtest::SandboxFolder()).filePath(QString("%1.%2").arg(info->test_suite_name(), info->name()));
        QDir().mkpath(folder);
        DefaultSettingsUse(folder);
    }
    void TearDown() override
    {
        DIMXFileClose();
        DIDerivedServices() = DIDerivedHooks{};
        DIFileServices() = DIFileHooks{};
        gVQPRServices() = VQPRServices{};
        frmErrorControl::SetModalHook({});
        gPictavo.reset();
        gUtilix.reset();
        DataMatrixTest::TearDown();
    }

    // One staged result file with the given features: name -> axes (name, nominal, plus, minus,
    // value). Merged into gDataMatrix as an import does; returns the sample ID.
    struct AxisSpec {
        QString name, nominal, plus, minus, value;
    };
    struct FeatureSpec {
        QString name;
        std::vector<AxisSpec> axes;
        QString characteristic = QString();
    };
    QString importFile(const std::vector<FeatureSpec>& features, const QString& fileName = "run.txt")
    {
        auto staged = std::make_shared<clsSampleNew>();
        const QString id = DISMIDGetNext(false);
        staged->setSampleID(id);
        staged->Sample()->setFileInfo(1, fileName);
        staged->Sample()->setFileInfo(2, "/data");
        for (const FeatureSpec& fs : features) {
            auto feature = std::make_shared<clsFeature>();
            feature->setFeatureInfo(2, fs.name);
            feature->setFeatureInfo(11, fs.characteristic.isEmpty() ? fs.name : fs.characteristic);
            for (const AxisSpec& as : fs.axes) {
                auto axis = std::make_shared<clsAxis>();
                axis->setAxisInfo(2, as.name);
                axis->setAxisInfo(3, as.nominal);
                axis->setAxisInfo(4, as.plus);
                axis->setAxisInfo(5, as.minus);
                auto actual = std::make_shared<clsActual>();
                actual->setActualInfo(0, as.value);
                axis->ActualAdd(actual, id, false);
                feature->AxisAdd(axis, feature->AxisIDGetNext());
            }
            staged->FeatureAdd(feature, staged->FeatureIDGetNext());
        }
        auto privateMatrix = std::make_shared<clsDataMatrix>();
        privateMatrix->SampleNewAdd(staged, false);
        bool noSelection = false;
        DIMXMerge(*gDataMatrix, *privateMatrix, noSelection);
        DIDTMUpdateExists();
        return id;
    }

    // The axis of the first feature with that name whose match ID occurrence is given.
    std::shared_ptr<clsAxis> axisOf(const QString& featureName, const QString& axisName, long occurrence = 1)
    {
        for (const QString& fid : gDataMatrix->FeatureKeys()) {
            const auto feature = gDataMatrix->Feature(fid);
            if (feature->FeatureInfo(2).ToString() != featureName)
                continue;
            for (const QString& aid : feature->AxisKeys()) {
                const auto axis = feature->Axis(aid);
                if (axis->AxisInfo(2).ToString() == axisName && axis->AxisInfo(1).ToLong() == occurrence)
                    return axis;
            }
        }
        return nullptr;
    }
    static QString valueOf(const std::shared_ptr<clsAxis>& axis, const QString& sampleID)
    {
        const auto actual = axis ? axis->Actual(sampleID) : nullptr;
        return actual ? actual->ActualInfo(0).ToString() : QString("<none>");
    }

    QString path(const QString& name) const { return QDir(folder).filePath(name); }

    QString folder;
    QStringList shown;
    std::deque<long> answers;
    bool askAnswer = true;
    int warnings = 0;
};
