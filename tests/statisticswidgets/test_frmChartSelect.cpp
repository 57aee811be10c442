// The chart selection and chart print set-up dialogs through the dialog test hook.
#include "StatisticsWidgetTestSupport.h"

#include "frmChartPSST.h"
#include "frmChartSelect.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace charttest;

// Covers two modal dialogs: one that picks a chart kind and reports through its return code which
// button was used, and one that edits the print set-up or the chart title settings. Each test
// queues an inspection that changes the controls, then a button click, and only then calls
// ShowModal, which uses them in that order. Results are read from the return code, from the
// dialog's getters and from the stored settings. The set-up tests also check that edits reach the
// settings on OK and not on Cancel.
TEST_F(DialogTest, ChartSelectWithoutADrawableAxisWarnsAndOffersOnlyBack)
{
    oneAxis(Texts({1, 2, 3, 4, 5, 6}));
    // Six values would be enough to draw, as the next test shows; switching off item 29 is what
    // leaves the selection without a drawable axis.
    gDataMatrix->Feature(featID)->Axis(axisID)->setAxisInfo(29, false);
    DialogTestHook::Push(Inspect<frmChartSelect>([](frmChartSelect& d) {
        // Row 0 is the combo chart, so a single kind sits one row below its number.
        child<QComboBox>(d, "cboChartType")->setCurrentIndex(1 + CT_Individuals);
        EXPECT_FALSE(child<QLabel>(d, "lblWarning")->isHidden());
        EXPECT_EQ(child<QLabel>(d, "lblWarning")->text(), "No charts can be drawn from the specified selection");
        for (const char* name : {"cmdAction(0)", "cmdAction(1)", "cmdAction(2)"})
            EXPECT_FALSE(child<QPushButton>(d, name)->isEnabled()) << name;
        EXPECT_TRUE(child<QPushButton>(d, "cmdAction(5)")->isEnabled()); // print set-up
        EXPECT_FALSE(child<QComboBox>(d, "cboCombo(0)")->isEnabled());
        // The combo needs no drawable axis of one kind.
        child<QComboBox>(d, "cboChartType")->setCurrentIndex(0);
        EXPECT_TRUE(child<QLabel>(d, "lblWarning")->isHidden());
        EXPECT_TRUE(child<QPushButton>(d, "cmdAction(0)")->isEnabled());
        EXPECT_TRUE(child<QComboBox>(d, "cboCombo(0)")->isEnabled());
        // The print set-up button works the other way round: enabled for a single kind, disabled
        // for the combo.
        EXPECT_FALSE(child<QPushButton>(d, "cmdAction(5)")->isEnabled());
    }));
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(3)"));
    frmChartSelect dialog(owner.get());
    EXPECT_EQ(dialog.ShowModal(), 20);
}

TEST_F(DialogTest, ChartSelectReturnsTheKindAndHowManyAxesItCharts)
{
    auto feature = addFeature();
    // Two axes with six values and one with a single value, so that the count of charted axes can
    // differ from the count of axes.
    for (const auto& values : {Texts({1, 2, 3, 4, 5, 6}), Texts({2, 3, 4, 5, 6, 7}), Texts({1})}) {
        const QString axis = addAxis(feature, values);
        feature->Axis(axis)->setAxisInfo(29, true);
    }
    struct Case {
        int kindRow;
        const char* button;
        long code;
        long kind;
        long count;
    };
    const Case cases[] = {
        {1 + CT_Individuals, "cmdAction(0)", 18, CT_Individuals, 2}, // the one-value axis cannot draw
        {1 + CT_MovingRange, "cmdAction(1)", 19, CT_MovingRange, 2},
        {0, "cmdAction(0)", 18, CT_Combo, 3},
        {1 + CT_Median, "cmdAction(4)", 4, CT_Combo, 0},
    };
    for (const Case& c : cases) {
        // Capturing the case by reference is fine here because ShowModal uses the answer within
        // the same pass of the loop.
        DialogTestHook::Push(Inspect<frmChartSelect>([&](frmChartSelect& d) {
            child<QComboBox>(d, "cboChartType")->setCurrentIndex(c.kindRow);
            if (c.kind == CT_MovingRange) {
                EXPECT_TRUE(d.grab().save(shotFolder() + "/frmChartSelect.png"));
            }
        }));
        DialogTestHook::Push(DialogTestHook::Click(c.button));
        frmChartSelect dialog(owner.get());
        EXPECT_EQ(dialog.ShowModal(), c.code) << c.button;
        // Nothing is charted on this path, so the kind and count in that row of the table are
        // fillers and are not compared.
        if (c.code == 4)
            continue;
        EXPECT_EQ(dialog.ChartType(), c.kind);
        EXPECT_EQ(dialog.ChartCount(), c.count);
        // The chosen kind is also written to setting 249.
        EXPECT_EQ(INIValueGet(249).ToLong(), c.kind);
    }
}

TEST_F(DialogTest, PrintSetupCodeListsAndWhatOKStores)
{
    DialogTestHook::Push(Inspect<frmChartPSST>([](frmChartPSST& d) {
        EXPECT_EQ(d.windowTitle(), "Print Setup");
        const QStringList entries = items(child<QComboBox>(d, "cboCode(0)"));
        EXPECT_EQ(entries.first(), "[None]");
        EXPECT_TRUE(entries.contains("CI01 - "));
        EXPECT_TRUE(entries.contains("UR01 - User Field"));
        EXPECT_TRUE(entries.contains("UR99 - User Field"));
        EXPECT_FALSE(entries.contains("UR100 - User Field"));
        // The codes run from UR01 to UR99. The filter matches "UR" anywhere in an entry, so the
        // count also requires that no other entry contains it.
        EXPECT_EQ(entries.filter("UR").size(), 99);
        // Stored codes select their entry; one that no longer exists selects "[None]".
        EXPECT_EQ(child<QComboBox>(d, "cboCode(0)")->currentText(), "CI01 - ");
        EXPECT_EQ(child<QComboBox>(d, "cboCode(4)")->currentText(), "[None]"); // FI07
        EXPECT_EQ(child<QLineEdit>(d, "txtCaption(4)")->text(), "Part Number:");
        QComboBox* line = child<QComboBox>(d, "cboCode(2)");
        // If the entry were missing, findText would give -1 and clear the selection, and the check
        // for UR07 after OK would fail.
        line->setCurrentIndex(line->findText("UR07 - User Field"));
        child<QComboBox>(d, "cboCode(3)")->setCurrentIndex(0);
        child<QLineEdit>(d, "txtCaption(2)")->setText("Operator:");
    }));
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(0)"));
    frmChartPSST dialog(owner.get());
    dialog.setFormType(0);
    EXPECT_EQ(dialog.ShowModal(), arOK);
    // Only the code is stored: "UR07 - User Field" becomes "UR07". Setting 221 holds the codes and
    // 222 the captions, both indexed by row.
    EXPECT_EQ(INIValueGet(221, 2).ToString(), "UR07");
    // Row 3 was set to "[None]", which is stored as an empty text and not as the label.
    EXPECT_EQ(INIValueGet(221, 3).ToString(), "");
    EXPECT_EQ(INIValueGet(222, 2).ToString(), "Operator:");
    // A row that was not touched keeps its code when OK stores the others.
    EXPECT_EQ(INIValueGet(221, 0).ToString(), "CI01");
}

TEST_F(DialogTest, ChartSettingsStoreTheTitlePartsOnlyOnOK)
{
    DialogTestHook::Push(Inspect<frmChartPSST>([](frmChartPSST& d) {
        EXPECT_EQ(d.windowTitle(), "Settings");
        EXPECT_FALSE(child<QCheckBox>(d, "chkTitle(0)")->isChecked());
        EXPECT_TRUE(child<QCheckBox>(d, "chkTitle(1)")->isChecked());
        child<QCheckBox>(d, "chkTitle(0)")->setChecked(true);
        child<QLineEdit>(d, "txtTitleAppend")->setText("mm");
    }));
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(1)"));
    {
        frmChartPSST dialog(owner.get());
        // Form type 1 opens the dialog as "Settings"; type 0 opens it as "Print Setup".
        dialog.setFormType(1);
        EXPECT_EQ(dialog.ShowModal(), arCancel);
    }
    // The box was ticked before Cancel, yet the stored value is still 0.
    EXPECT_EQ(INIValueGet(219, 0).ToDouble(), 0);

    // The edits are made again because the cancelled dialog stored none of them. This time OK
    // writes the tick as 1 and the appended text to setting 220.
    DialogTestHook::Push(Inspect<frmChartPSST>([](frmChartPSST& d) {
        child<QCheckBox>(d, "chkTitle(0)")->setChecked(true);
        child<QLineEdit>(d, "txtTitleAppend")->setText("mm");
    }));
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(0)"));
    frmChartPSST dialog(owner.get());
    dialog.setFormType(1);
    EXPECT_EQ(dialog.ShowModal(), arOK);
    EXPECT_EQ(INIValueGet(219, 0).ToDouble(), 1);
    EXPECT_EQ(INIValueGet(220).ToString(), "mm");
}
