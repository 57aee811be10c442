/*
 * Builds sessions in the global matrices the way an import does and reads single values back out
 * of them. importFile fills a staged sample, puts it into a matrix of its own and merges that into
 * gDataMatrix; buildPlainSession runs it twice and then writes notes, report data and a
 * specification onto the result. The hooks set in SetUp capture the fixture and share shown,
 * answers and warnings with the test body, so they must be gone before the fixture is destroyed. A
 * derived fixture calls this SetUp first and installs its own hooks afterwards, because the
 * services are reset here.
 */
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
#include "SpecState.h"
#include "clsPrintJobAxis.h"
#include "clsSampleNew.h"
#include "clsUtilix.h"
#include "frmErrorControl.h"
#include "vqBuildConfig.h"

#include <QDir>

#include <deque>
#include <ostream>

// GoogleTest finds this overload through the argument's namespace. Without it a failed comparison
// would print the string as a list of characters.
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
        // Counts the dialog and returns at once, so a warning cannot hold up the test run.
        frmErrorControl::SetModalHook([this](frmErrorControl&) { warnings++; });
        // The text is recorded before the answer is chosen, so a box appears in shown whatever the
        // queue holds. With no answer left the box returns arOK, and a test that needs Yes or No
        // has to queue it beforehand.
        MCMsgBoxPresenterSet({[] { return true; }, [this](MsgBoxRequest& r) {
                                  shown << r.title + "|" + r.message;
                                  if (answers.empty())
                                      return static_cast<long>(arOK);
                                  // Copied first, since pop_front destroys the element that front
                                  // refers to.
                                  const long a = answers.front();
                                  answers.pop_front();
                                  if (r.askVisible)
                                      r.ask = askAnswer;
                                  return a;
                              }});
        DIDerivedServices() = DIDerivedHooks{};
        DIFileServices() = DIFileHooks{};
        gVQPRServices() = VQPRServices{};
        folder = vqtest::TestFolder();
        // Needs the folder from the line before and the settings declared by the base SetUp.
        DefaultSettingsUse(folder);
    }
    void TearDown() override
    {
        // Gives up the lock on the session file while the services are still in place.
        DIMXFileClose();
        DIDerivedServices() = DIDerivedHooks{};
        DIFileServices() = DIFileHooks{};
        gVQPRServices() = VQPRServices{};
        // The hook holds a pointer to this fixture. The message box presenter holds one too and is
        // reset by the base TearDown.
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
        // When left empty, importFile uses the feature's name instead.
        QString characteristic = QString();
    };
    QString importFile(const std::vector<FeatureSpec>& features, const QString& fileName = "run.txt")
    {
        auto staged = std::make_shared<clsSampleNew>();
        // The same ID names the sample and keys its values; a value added under another ID would
        // not belong to this sample.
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
                // The ID is taken from the feature as filled so far, so axes are numbered in the
                // order of the list.
                feature->AxisAdd(axis, feature->AxisIDGetNext());
            }
            staged->FeatureAdd(feature, staged->FeatureIDGetNext());
        }
        auto privateMatrix = std::make_shared<clsDataMatrix>();
        privateMatrix->SampleNewAdd(staged, false);
        bool noSelection = false;
        // Features and axes that match existing ones are joined rather than added: importing
        // "Hole" twice leaves one feature with a value for each of the two samples.
        DIMXMerge(*gDataMatrix, *privateMatrix, noSelection);
        DIDTMUpdateExists();
        return id;
    }

    // Two samples, two features, report information, a picture slot, a multi-line note with a
    // TAB, "Ø" (in Windows-1252) and a specification part with a place.
    void buildPlainSession()
    {
        // The pass number becomes the last digit: X is 1.00 for ID1 and 1.01 for ID2, W is 2.10
        // and 2.11, while the second axis of "Hole" stays at 5.01.
        for (int s = 0; s < 2; ++s)
            importFile({{"Hole", {{"X", "1", "0.1", "0.1", QString("1.0%1").arg(s)}, {"Di\tam", "5", "0.05", "0.05", "5.01"}}},
                        {"Slot", {{"W", "2", "0.2", "0.1", QString("2.1%1").arg(s)}}}},
                       QString("run%1.txt").arg(s));
        gDataMatrix->setNoteInfo(4, "first line\r\nsecond\tline");
        gDataMatrix->Sample("ID2")->setReportInfo(7, "PN-7");
        gDataMatrix->setImageInfo(5, "[CHI]1,ID1,ID1");
        gDataMatrix->Feature("ID2")->setFeatureInfo(2, QString::fromUtf8("Slot \u00D85"));
        auto specFeature = std::make_shared<clsFeature>();
        specFeature->setFeatureInfo(0, "SPEC");
        specFeature->setFeatureInfo(2, "Spec feature");
        bool noSelection = false;
        const QString fid = gSpecMatrix->FeatureAdd(specFeature, false, false, false, noSelection);
        auto specAxis = std::make_shared<clsAxis>();
        specAxis->setAxisInfo(2, "D");
        gSpecMatrix->Feature(fid)->AxisAdd(specAxis, "ID1");
        auto place = std::make_shared<clsPrintJobAxis>();
        // The place refers to its feature by the ID that FeatureAdd returned.
        place->setAxisInfo(0, fid);
        specAxis->AxisPlaceAdd(place, specAxis->AxisPlaceIDGetNext());
        gSpecState().SpecName = "drawing.xml";
        DIDTMUpdateExists();
    }

    // The axis of the first feature with that name whose match ID occurrence is given.
    std::shared_ptr<clsAxis> axisOf(const QString& featureName, const QString& axisName, long occurrence = 1)
    {
        // A feature of the right name without the wanted axis does not end the search; the next
        // one of that name is tried. The result is null when none fits.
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
    // Taken from the front, one for each box; answers left over stay for later boxes until a test
    // assigns a new queue.
    std::deque<long> answers;
    bool askAnswer = true;
    int warnings = 0;
};
