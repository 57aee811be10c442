// The import window around the per-file loop: it closes by itself after a clean import, and
// stays open with the details of files that left report lines unread.
#include "../corewidgets/WidgetTestSupport.h"
#include "../import/ImportTestSupport.h"

#include "DataMatrixGlobals.h"
#include "basDataInterface.h"
#include "basSettings.h"
#include "basTemplate.h"
#include "clsDataMatrix.h"
#include "basImportStart.h"
#include "clsSample.h"
#include "ImportAdvancedOptions.h"
#include "ImportServices.h"
#include "basDataInterfaceMerge.h"
#include "frmAddRemoveFiles.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

class AddRemoveFilesTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        INISettingsDeclare();
        ProgramState& ps = gProgramState();
        ps.SettingsExtension = {QStringLiteral("VQF"), QStringLiteral("VQP"), QStringLiteral("VQT")};
        ps.SettingsFolder[2] = folder;
        ps.SettingsName[2] = "PC-DMIS";
        ASSERT_TRUE(vqtest::WriteFile(QDir(folder).filePath("PC-DMIS.VQT"),
                                      vqtest::ReadFile(QString(VQ_FACTORY_TEMPLATES) + "/PC-DMIS.VQT")));
        INISettingsLoad(2, true);
        ASSERT_TRUE(TMInitialize());
        DISMIDGetNext(true);
        DIMXClear(false);
    }
    static QStringList demoReports() { return DemoPCDmisReports(); }
    // Imports the three demo reports through the import window.
    bool MCFilesAddRemoveTestImport()
    {
        DialogTestHook::Push([&](QDialog& d) { EXPECT_TRUE(waitFor([&] { return !d.isVisible(); })); });
        return MCFilesAddRemove(demoReports(), {}, owner.get()) && gDataMatrix->SampleCount(false) == 3;
    }
    // Lets the dialog's loop run until the condition holds (at most 20 s).
    static bool waitFor(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
};

TEST_F(AddRemoveFilesTest, ACleanImportMergesAndClosesByItself)
{
    frmAddRemoveFiles dialog(owner.get());
    dialog.setFileAddList(demoReports());
    QString status;
    DialogTestHook::Push([&](QDialog& d) {
        EXPECT_TRUE(waitFor([&] { return !d.isVisible(); }));
    });
    EXPECT_EQ(dialog.ShowModal(), 11);
    EXPECT_EQ(gDataMatrix->SampleCount(false), 3);
    EXPECT_EQ(gDataMatrix->FeatureCount(), 6);
}

TEST_F(AddRemoveFilesTest, ReportLinesNotAddedAreShownForEachFile)
{
    // Each report gets a line no block can use.
    QStringList files;
    int n = 0;
    for (const QString& report : demoReports()) {
        QByteArray bytes = vqtest::ReadFile(report);
        bytes.replace("End of Measurement", "Reviewed by quality on the line\r\nEnd of Measurement");
        files << QDir(folder).filePath(QString("Bracket-100 checked %1.txt").arg(++n));
        ASSERT_TRUE(vqtest::WriteFile(files.back(), bytes));
    }
    frmAddRemoveFiles dialog(owner.get());
    dialog.setFileAddList(files);
    QString caption, details;
    bool importEnabled = false;
    DialogTestHook::Push([&](QDialog& d) {
        auto* import = d.findChild<QPushButton*>("cmdAction(1)");
        ASSERT_TRUE(waitFor([&] { return import->isVisible(); }));
        caption = d.windowTitle();
        importEnabled = import->isEnabled();
        EXPECT_EQ(d.findChild<QLabel*>("lblTitle(0)")->text(), "3 files ready to import.");
        d.grab().save(QDir(qEnvironmentVariable("VQ_BIN_DIR", folder)).filePath("../test-output/import-status.png"));
        d.findChild<QPushButton*>("cmdAction(0)")->click();
        details = d.findChild<QTextEdit*>("rtfMsg")->toPlainText();
        QDir().mkpath(QDir(qEnvironmentVariable("VQ_BIN_DIR", folder)).filePath("../test-output"));
        d.grab().save(QDir(qEnvironmentVariable("VQ_BIN_DIR", folder)).filePath("../test-output/import-details.png"));
        d.findChild<QPushButton*>("cmdAction(2)")->click();
    });
    EXPECT_EQ(dialog.ShowModal(), 4);
    EXPECT_EQ(caption, "Some Report Lines Not Added");
    EXPECT_TRUE(importEnabled);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(details.contains(QString("Bracket-100 checked %1.txt:\nReviewed by quality on the line").arg(i)))
            << details.toStdString();
    EXPECT_EQ(gDataMatrix->SampleCount(false), 0) << "cancelled: nothing merged";
}

TEST_F(AddRemoveFilesTest, TheImportCommandPicksFilesAndImportsThem)
{
    const QStringList reports = demoReports();
    DialogTestHook::Push([&](QDialog& d) {
        auto* chooser = qobject_cast<QFileDialog*>(&d);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(d.windowTitle(), "Import Files");
        chooser->setDirectory(QFileInfo(reports[0]).absolutePath());
        chooser->selectFile("\"" + QFileInfo(reports[0]).fileName() + "\" \"" + QFileInfo(reports[2]).fileName() + "\"");
        QMetaObject::invokeMethod(chooser, "accept");
    });
    DialogTestHook::Push([&](QDialog& d) { EXPECT_TRUE(waitFor([&] { return !d.isVisible(); })); });
    EXPECT_TRUE(MCBrowseAddFiles(QString(), false, owner.get(), false));
    EXPECT_EQ(gDataMatrix->SampleCount(false), 2);
    EXPECT_TRUE(gProgramState().DataExists);
}

TEST_F(AddRemoveFilesTest, RemovingAsksFirstAndNoKeepsTheSamples)
{
    ASSERT_TRUE(MCFilesAddRemoveTestImport());
    INIValueSet(234, 1.0); // "File Delete Warning"
    const struct { const char* button; long samples; } cases[] = {{"cmdAction(2)", 3}, {"cmdAction(1)", 2}};
    for (const auto& c : cases) {
        QString title, text;
        DialogTestHook::Push([&](QDialog& d) {
            title = d.windowTitle();
            text = DialogTestHook::ShownDialogs().back().text;
            d.findChild<QPushButton*>(c.button)->click();
        });
        if (c.samples == 2)
            DialogTestHook::Push([&](QDialog& d) { EXPECT_TRUE(waitFor([&] { return !d.isVisible(); })); });
        gDataMatrix->Sample("ID1")->setRemove(true);
        EXPECT_EQ(MCFilesAddRemove({}, {"ID1"}, owner.get()), c.samples == 2) << c.button;
        EXPECT_EQ(title, "Remove File");
        EXPECT_EQ(text, "Are you sure you want to remove selected file?");
        EXPECT_EQ(gDataMatrix->SampleCount(false), c.samples) << c.button;
        if (c.samples == 3) {
            EXPECT_FALSE(gDataMatrix->Sample("ID1")->Remove()) << "the removal marks are cleared";
        }
    }
}

// The open-file dialog's answer: the given demo reports chosen.
DialogTestHook::Answer chooseFiles(const QStringList& files)
{
    return [files](QDialog& d) {
        auto* chooser = qobject_cast<QFileDialog*>(&d);
        ASSERT_NE(chooser, nullptr);
        chooser->setDirectory(QFileInfo(files[0]).absolutePath());
        QStringList names;
        for (const QString& f : files)
            names << "\"" + QFileInfo(f).fileName() + "\"";
        chooser->selectFile(names.join(' '));
        QMetaObject::invokeMethod(chooser, "accept");
    };
}

TEST_F(AddRemoveFilesTest, ImportAdvancedWithoutDataOffersOnlyTheEndAndCancelImportsNothing)
{
    DialogTestHook::Push(chooseFiles({demoReports()[0]}));
    DialogTestHook::Push([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Import Advanced");
        EXPECT_TRUE(d.findChild<QRadioButton*>("optFile(0)")->isChecked());
        EXPECT_FALSE(d.findChild<QRadioButton*>("optFile(1)")->isEnabled());
        EXPECT_EQ(d.findChild<QComboBox*>("cboList(1)")->currentText(), "No Files");
        EXPECT_EQ(d.findChild<QComboBox*>("cboList(0)")->currentText(), "PC-DMIS");
        QDir().mkpath(QDir(qEnvironmentVariable("VQ_BIN_DIR", folder)).filePath("../test-output"));
        d.grab().save(QDir(qEnvironmentVariable("VQ_BIN_DIR", folder)).filePath("../test-output/import-advanced.png"));
        d.findChild<QPushButton*>("cmdAction(1)")->click();
    });
    EXPECT_FALSE(MCBrowseAddFiles(QString(), false, owner.get(), true));
    EXPECT_EQ(gDataMatrix->SampleCount(false), 0);
    EXPECT_FALSE(ImportAdvancedOptions().Active);
    EXPECT_EQ(TemplateSettings().TemplateName, "PC-DMIS");
}

TEST_F(AddRemoveFilesTest, ImportAdvancedSwitchesTheTemplateForTheImportOnly)
{
    ASSERT_TRUE(MCFilesAddRemoveTestImport());
    ARServicesInstall(); // the merge asks the import whether to overwrite
    ASSERT_TRUE(vqtest::WriteFile(QDir(folder).filePath("Other.VQT"), vqtest::ReadFile(QDir(folder).filePath("PC-DMIS.VQT"))));
    DialogTestHook::Push(chooseFiles({demoReports()[2]}));
    DialogTestHook::Push([&](QDialog& d) {
        d.findChild<QComboBox*>("cboList(0)")->setCurrentText("Other");
        d.findChild<QRadioButton*>("optFile(2)")->setChecked(true);
        EXPECT_TRUE(d.findChild<QComboBox*>("cboList(1)")->isEnabled());
        d.findChild<QComboBox*>("cboList(1)")->setCurrentIndex(1); // "File: 2"
        d.findChild<QCheckBox*>("chkCheckBox")->setChecked(true);
        d.findChild<QPushButton*>("cmdAction(0)")->click();
    });
    QString during;
    DialogTestHook::Push([&](QDialog& d) {
        during = TemplateSettings().TemplateName;
        EXPECT_TRUE(waitFor([&] { return !d.isVisible(); }));
    });
    EXPECT_TRUE(MCBrowseAddFiles(QString(), false, owner.get(), true));
    EXPECT_EQ(during, "Other");
    // The file's values replaced those of the second existing sample.
    EXPECT_EQ(gDataMatrix->SampleCount(false), 3);
    QString x;
    const vq::Variant ids = gDataMatrix->FeatureEnum();
    for (const vq::Variant& id : ids.Array().Data()) {
        const auto feature = gDataMatrix->Feature(id.ToString());
        if (feature->FeatureInfo(2).ToString() == "CIR1 - CIRCLE")
            x = feature->Axis(feature->AxisKeys().front())->Actual("ID2")->ActualInfo(0).ToString();
    }
    EXPECT_EQ(x, "25.003");
    EXPECT_EQ(TemplateSettings().TemplateName, "PC-DMIS");
    EXPECT_FALSE(ImportAdvancedOptions().Active);
    EXPECT_EQ(INIValueGet(236).ToDouble(), 2);
    DIDerivedServices() = DIDerivedHooks{};
    DIServices() = DIServiceHooks{};
}

} // namespace
