/*
 * Checks the export and print settings dialog at two levels. Plain functions for printer names,
 * page ranges and copies are tested with tables of values, and the dialog itself is opened modally
 * with handlers queued beforehand to type and click. ShowModal returns 4 when the dialog is
 * cancelled and 11 when the export is accepted, after which the tests read the dialog's results
 * and the settings store.
 */
#include "ReportWidgetTest.h"

#include "basExportSettings.h"
#include "frmExportSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

class ExportSettings : public ReportWidgetTest {};

TEST(ExportSettingsNames, NetworkPrintersReadAsPrinterOnServerAndBack)
{
    struct Case {
        const char* device;
        const char* list;
    };
    // The device \\srv\p splits into server srv and printer p and is listed as "p on srv". A name
    // without both parts, such as \\srv, passes unchanged in both directions.
    for (const Case& c : {Case{"\\\\srv\\p", "p on srv"}, Case{"\\\\print-01\\Laser 4", "Laser 4 on print-01"},
                          Case{"Office", "Office"}, Case{"\\\\srv", "\\\\srv"}}) {
        EXPECT_EQ(EAPrinterListName(c.device), c.list) << c.device;
        EXPECT_EQ(EAPrinterDeviceName(c.list), c.device) << c.list;
    }
}

TEST(ExportSettingsNames, PageRangesAndCopies)
{
    struct Range {
        const char* from;
        const char* to;
        bool valid;
    };
    // Both ends must be whole numbers of at least 1 with from not above to, so 1 to 1 is valid and
    // 4 to 2 is not.
    for (const Range& r : {Range{"0", "5", false}, Range{"2.5", "5", false}, Range{"1-3", "5", false},
                           Range{"4", "2", false}, Range{"", "2", false}, Range{"1", "1", true}, Range{"2", "99999", true}})
        EXPECT_EQ(EAPageRangeValid(r.from, r.to), r.valid) << r.from << " " << r.to;
    // Copies run from 1 to 9999, and spaces around the number are ignored.
    for (const char* bad : {"0", "-1", "1.5", "abc", "10000", ""})
        EXPECT_FALSE(EACopiesValid(bad)) << bad;
    for (const char* good : {"1", " 12 ", "9999"})
        EXPECT_TRUE(EACopiesValid(good)) << good;
}

TEST_F(ExportSettings, AnInvalidRangeKeepsThePrintDialogOpen)
{
    vqtest::WriteFile(gProgramState().SettingsFolder[0] + "/Report.VQF", "[Main]\r\n");
    // The entry 7 is a proper page number and fails only because the other end is 5.
    for (const char* from : {"0", "2.5", "1-3", "7"}) {
        // Each pass needs an empty record, or the count of two dialogs below would include those
        // of the pass before.
        DialogTestHook::Clear();
        const QString typed(from);
        DialogTestHook::Push([typed](QDialog& d) {
            d.findChild<QRadioButton*>("optPages(1)")->setChecked(true);
            d.findChild<QLineEdit*>("txtFrom")->setText(typed);
            d.findChild<QLineEdit*>("txtTo")->setText("5");
            d.findChild<QPushButton*>("cmdAction(0)")->click();
        });
        DialogTestHook::Push(DialogTestHook::Close()); // the message
        // The handlers are used in order: the first one's click raises the message, which takes
        // the Close, and the print dialog, still open, then takes this click. It is not recorded a
        // second time.
        DialogTestHook::Push(DialogTestHook::Click("cmdAction(1)"));
        frmExportSettings dialog(owner.get());
        dialog.setFormType(1);
        EXPECT_EQ(dialog.ShowModal(), 4) << from;
        const auto& shown = DialogTestHook::ShownDialogs();
        ASSERT_EQ(shown.size(), 2u) << from;
        EXPECT_EQ(shown[0].title, "Print");
        EXPECT_EQ(shown[1].title, "Invalid Range");
        EXPECT_EQ(shown[1].text, "Not a valid page range.");
    }
}

TEST_F(ExportSettings, ExportWritesItsSettingsAndTheCloseBoxCancels)
{
    for (const char* name : {"Report", "Second"})
        vqtest::WriteFile(gProgramState().SettingsFolder[0] + "/" + QString(name) + ".VQF", "[Main]\r\n");
    // The current design is the second in the list, so a selected row 1 cannot come from simply
    // picking the first row.
    gProgramState().SettingsName[0] = "Second";
    {
        DialogTestHook::Push(DialogTestHook::Close());
        frmExportSettings dialog(owner.get());
        EXPECT_EQ(dialog.ShowModal(), 4);
    }
    DialogTestHook::Push([this](QDialog& d) {
        auto* list = d.findChild<QTreeWidget*>("lsvDocFormats");
        ASSERT_EQ(list->topLevelItemCount(), 2);
        EXPECT_TRUE(list->topLevelItem(1)->isSelected()) << "the current form design is chosen";
        d.findChild<QLineEdit*>("txtFileName")->setText("Lot 7");
        d.findChild<QLineEdit*>("txtFileSuffix")->setText("-");
        grab(d, "frmExportSettings.png");
        d.findChild<QPushButton*>("cmdAction(0)")->click();
    });
    // No export folder chosen yet and a fresh home without a documents folder: the folder
    // offered is there to export into.
    INIValueSet(114, vq::Variant(QString()));
    const QByteArray home = qgetenv("HOME");
    const QString freshHome = vqtest::TestFolder() + "/fresh-home";
    QDir().mkpath(freshHome);
    // The home folder must change before the dialog is built, and it is put back before the checks
    // so that later tests find the real one.
    qputenv("HOME", QFile::encodeName(freshHome));
    frmExportSettings dialog(owner.get());
    EXPECT_EQ(dialog.ShowModal(), 11);
    qputenv("HOME", home);
    EXPECT_TRUE(dialog.Folder().startsWith(freshHome)) << dialog.Folder().toStdString();
    EXPECT_TRUE(QFileInfo(dialog.Folder()).isDir()) << dialog.Folder().toStdString();
    EXPECT_EQ(dialog.FileName(), "Lot 7");
    // Accepting also stores the chosen design under 107 and the suffix under 117.
    EXPECT_EQ(INIValueGet(107).ToString(), "Second");
    EXPECT_EQ(INIValueGet(117).ToString(), "-");
}

TEST_F(ExportSettings, AnEmptyFormDesignFolderLeavesNothingToExport)
{
    DialogTestHook::Push([](QDialog& d) {
        EXPECT_FALSE(d.findChild<QPushButton*>("cmdAction(0)")->isEnabled());
        d.findChild<QPushButton*>("cmdAction(1)")->click();
    });
    frmExportSettings dialog(owner.get());
    EXPECT_EQ(dialog.ShowModal(), 4);
}

} // namespace
