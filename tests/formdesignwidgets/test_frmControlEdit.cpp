// The Control Design dialog through the dialog test hook: what it shows per kind, what a save
// writes into the page-region file, the tab order, the commands, and that a saved design is
// what a fresh load of the files puts on the canvas.
#include "ControlDesignTestSupport.h"

#include "Units.h"
#include "frmControlEdit.h"
#include "frmControlNew.h"

#include <QApplication>
#include <QFontDialog>
#include <QRadioButton>
#include <QTimer>

namespace {

// Info positions as indexes of a split control line (0 is the type).
enum { fName = 1, fLeft, fTop, fWidth, fHeight, fDataField = 8, fTabOrder = 30, fValue, fCaption };

// Drives the Control Design dialog by a queue of answers and checks the dialog, the region file
// and the canvas. A test writes a header file, which also loads it onto the canvas, then hands its
// answers to the run helper, which queues them, opens the dialog on region 0 and returns its
// result. Answers are used up in order by whichever dialog is showing, so a message box or a
// second dialog takes the next one. Afterwards the tests read the file back line by line or look
// up the control on the canvas.
class ControlEditTest : public ControlDesignTest {
protected:
    // One control of each designed type, 10 to 16, so that a test can reach every kind by name.
    // The numbered extras are positions in the control line: 8 the data field, 30 the tab order,
    // 31 the default value and 32 the caption.
    void standard()
    {
        writeHeader("Standard", "1000",
                    {line(12, "Label1", 100, 100, 1500, 250, {{8, "MC07 - Matrix File Name"}, {31, "1"}, {32, "Top~Line"}}),
                     line(16, "txtPart", 2000, 100, 1500, 285, {{8, "FI04"}, {30, "1"}, {32, "a~b"}}),
                     line(13, "linA", 100, 500, 3000, 500, {{14, "2"}}),
                     line(15, "shpBox", 4000, 100, 800, 600),
                     line(11, "imgLogo", 5000, 100, 800, 600, {{8, "[Logo]"}}),
                     line(10, "chkA", 6000, 100, 800, 250, {{30, "2"}}),
                     line(14, "memNote", 7000, 100, 1500, 600, {{30, "3"}})});
    }
    // Runs the dialog on region 0 with the answers given, closing it at the end.
    long run(std::vector<DialogTestHook::Answer> answers, bool close = true)
    {
        // All answers must be queued before the dialog opens, because ShowModal returns only once
        // it has closed.
        for (auto& a : answers)
            DialogTestHook::Push(std::move(a));
        // The closing click goes last in the queue. A test that ends the dialog in another way
        // passes false, or this answer would be left over.
        if (close)
            DialogTestHook::Push(DialogTestHook::Click("cmdAction(3)"));
        frmControlEdit dialog(window.get());
        // The region has to be set before the dialog is shown, since the dialog fills its lists
        // from it.
        dialog.setControlContainer(0);
        return dialog.ShowModal();
    }
    // Picks a control by name in the dialog's control list. If the control shown before has
    // unsaved changes, this brings up the "Save Settings" question, and the next answer in the
    // queue goes to that.
    static DialogTestHook::Answer Select(const QString& name)
    {
        return [name](QDialog& d) { child<QComboBox>(d, "cboSettings(0)")->setCurrentText(name); };
    }
    static DialogTestHook::Answer Do(std::function<void(frmControlEdit&)> f)
    {
        return Inspect<frmControlEdit>(std::move(f));
    }
    // Reads the file again on each call, so it gives what is stored now and not what the dialog
    // shows. An empty list means that no control has this name.
    QStringList lineOf(const QString& name) const
    {
        for (const QStringList& l : fileLines())
            if (l.value(fName) == name)
                return l;
        return {};
    }
};

TEST_F(ControlEditTest, ShowsTheRegionItsListsAndTheFieldsOfEachKind)
{
    standard();
    // T enabled, - disabled, per kind, for the fields whose enabling depends on the kind.
    const QStringList fields{"cboSettings(1)", "txtSettings(4)", "chkSettings(0)", "picSettings(0)", "picSettings(1)",
                             "chkSettings(1)", "chkSettings(2)", "cboSettings(2)", "cboSettings(3)", "chkSettings(5)",
                             "txtSettings(6)", "cboSettings(4)", "txtSettings(7)", "cmdCEAction(4)"};
    // The letter at position i belongs to the field at position i of the list above. For "linA"
    // the T at positions 3 and 8 enables picSettings(0) and cboSettings(3) and nothing else.
    const std::pair<const char*, const char*> kinds[] = {
        {"chkA", "-TTTT-T---T---"},   {"imgLogo", "T----T-------T"}, {"Label1", "TT-TTTT----T--"},
        {"linA", "---T----T-----"},   {"memNote", "TT-TTTT---TTT-"}, {"shpBox", "---TTT-TT-----"},
        {"txtPart", "TT-TTTT--TTTT-"}};
    std::vector<DialogTestHook::Answer> answers;
    answers.push_back(Do([](frmControlEdit& d) {
        EXPECT_EQ(d.windowTitle(), "All Data Header(Standard) - Control Design");
        EXPECT_EQ(child<QLabel>(d, "lblCTHeight")->text(), "CT Height: 1000");
        EXPECT_EQ(child<QLabel>(d, "lblOrientation")->text(), "Portrait - Width: 11320");
        EXPECT_EQ(items(child<QComboBox>(d, "cboSettings(0)")),
                  QStringList({"chkA", "imgLogo", "Label1", "linA", "memNote", "shpBox", "txtPart"}));
        // The list is sorted without regard to case, and the dialog opens on its first entry.
        EXPECT_EQ(child<QComboBox>(d, "cboSettings(0)")->currentText(), "chkA");
        EXPECT_EQ(items(child<QComboBox>(d, "cboSettings(1)")), QStringList{"[None]"});
    }));
    for (const auto& [name, expected] : kinds) {
        answers.push_back(Select(name));
        // The name and the pattern are copied into the answer because it runs only after this loop
        // has ended. The field list is taken by reference and lives until the run is over.
        answers.push_back(Do([&fields, name = QString(name), expected = QString(expected)](frmControlEdit& d) {
            for (qsizetype i = 0; i < fields.size(); ++i) {
                const bool want = i < expected.size() && expected[i] == 'T';
                EXPECT_EQ(child<QWidget>(d, fields[i])->isEnabled(), want) << name.toStdString() << " " << fields[i].toStdString();
            }
        }));
    }
    answers.push_back(Select("Label1"));
    answers.push_back(Do([this](frmControlEdit& d) {
        const QStringList list = items(child<QComboBox>(d, "cboSettings(1)"));
        EXPECT_EQ(list.value(0), "[None]");
        for (const char* item : {"CI01 - ", "FI04 - Part Number", "FL01 - File Name", "MC07 - Matrix File Name",
                                 "DC01 - ", "UR99 - User Field"})
            EXPECT_TRUE(list.contains(QString(item)) || list.filter(QString(item)).size() == 1) << item;
        EXPECT_EQ(child<QComboBox>(d, "cboSettings(1)")->currentText(), "MC07 - Matrix File Name");
        // The stored "~" is shown as a line break in the caption of a label.
        EXPECT_EQ(child<QPlainTextEdit>(d, "txtSettings(4)")->toPlainText(), "Top\nLine");
        EXPECT_EQ(child<QLineEdit>(d, "txtSettings(5)")->text(), "MS Sans Serif (8)");
        // The corner markers sit at the label's corners on the header.
        ASSERT_NE(canvas->Marker(3), nullptr);
        EXPECT_EQ(canvas->Marker(0)->parentWidget(), canvas->Surface(0));
        EXPECT_FALSE(canvas->Marker(3)->isHidden());
        // The label's right edge is at 100 + 1500 = 1600 twips, and the marker starts 60 twips
        // inside it, at 1540.
        EXPECT_EQ(canvas->Marker(3)->x(), int(std::lround(vq::TwipsToPixelsX(100 + 1500 - 60))));
    }));
    answers.push_back(Select("txtPart"));
    answers.push_back(Do([](frmControlEdit& d) {
        const QStringList list = items(child<QComboBox>(d, "cboSettings(1)"));
        EXPECT_EQ(list.value(0), "[None]");
        EXPECT_TRUE(list.filter("CI0").isEmpty());
        // A text field is offered only two of the MC fields and none of the CI fields, while the
        // label above has both kinds in its list.
        EXPECT_EQ(list.filter(QRegularExpression("^MC")), QStringList({"MC05 - Created Date", "MC06 - Created Time"}));
        EXPECT_EQ(child<QComboBox>(d, "cboSettings(1)")->currentText(), "FI04 - Part Number");
        EXPECT_EQ(child<QPlainTextEdit>(d, "txtSettings(4)")->toPlainText(), "a~b"); // a single-line field shows it as stored
    }));
    answers.push_back(Select("linA"));
    answers.push_back(Do([this](frmControlEdit& d) {
        EXPECT_EQ(child<QComboBox>(d, "cboSettings(3)")->currentText(), "2");
        // Entry 0 is line width 1. The change stays unsaved until Restore takes it back below;
        // without that, selecting the next control would raise the save question and use up its
        // answer.
        child<QComboBox>(d, "cboSettings(3)")->setCurrentIndex(0);
        EXPECT_TRUE(child<QComboBox>(d, "cboSettings(2)")->isEnabled()); // width 1 takes a style
        EXPECT_FALSE(canvas->Marker(1)->isHidden());
        // A line needs no more than its two ends marked, so the last two markers stay hidden.
        EXPECT_TRUE(canvas->Marker(2)->isHidden());
        EXPECT_TRUE(canvas->Marker(3)->isHidden());
        d.grab().save(shotFolder() + "/frmControlEdit-line.png");
        child<QPushButton>(d, "cmdAction(1)")->click(); // Restore
        EXPECT_EQ(child<QComboBox>(d, "cboSettings(3)")->currentText(), "2");
    }));
    // An image's "Stretch", "Editable" and "Remove Image" follow its data field.
    answers.push_back(Select("imgLogo"));
    answers.push_back(Do([](frmControlEdit& d) {
        QComboBox* df = child<QComboBox>(d, "cboSettings(1)");
        EXPECT_EQ(df->currentText(), "[Logo]");
        EXPECT_FALSE(child<QWidget>(d, "cmdCEAction(5)")->isEnabled());
        // With the user image field, the three controls become available; with entry 0, "[None]",
        // Stretch is disabled again.
        df->setCurrentIndex(int(items(df).indexOf("IM07 - User Image")));
        for (const char* name : {"chkSettings(2)", "chkSettings(5)", "cmdCEAction(5)"})
            EXPECT_TRUE(child<QWidget>(d, name)->isEnabled()) << name;
        df->setCurrentIndex(0);
        EXPECT_FALSE(child<QWidget>(d, "chkSettings(2)")->isEnabled());
        // Puts "[Logo]" back, so that the clicks on the kinds below can change the selection
        // without a save question.
        child<QPushButton>(d, "cmdAction(1)")->click(); // Restore
    }));
    // A click on a kind selects the next control of that kind.
    answers.push_back(Do([](frmControlEdit& d) {
        child<QPushButton>(d, "lblType(2)")->click();
        EXPECT_EQ(child<QComboBox>(d, "cboSettings(0)")->currentText(), "Label1");
        child<QPushButton>(d, "lblType(3)")->click();
        EXPECT_EQ(child<QComboBox>(d, "cboSettings(0)")->currentText(), "linA");
        child<QPushButton>(d, "lblType(3)")->click(); // the only line: nothing happens
        EXPECT_EQ(child<QComboBox>(d, "cboSettings(0)")->currentText(), "linA");
    }));
    answers.push_back(Select("Label1"));
    answers.push_back([](QDialog& d) { d.grab().save(shotFolder() + "/frmControlEdit.png"); });
    EXPECT_EQ(run(std::move(answers)), arOK);
    // The markers belong to the canvas and outlive the dialog, so closing has to hide them.
    EXPECT_TRUE(canvas->Marker(0)->isHidden()); // closing hides the markers
}

TEST_F(ControlEditTest, ARegionWithoutControlsOffersOnlyNew)
{
    writeHeader("Standard", "800", {});
    EXPECT_EQ(run({Do([](frmControlEdit& d) {
                  for (const char* name : {"cboSettings(0)", "cboSettings(1)", "txtSettings(0)", "txtSettings(4)",
                                           "chkSettings(3)", "cmdAction(0)", "cmdAction(1)", "cmdAction(2)",
                                           "cmdCEAction(1)", "cmdCEAction(3)", "cmdCEAction(8)"})
                      EXPECT_FALSE(child<QWidget>(d, name)->isEnabled()) << name;
                  EXPECT_TRUE(child<QWidget>(d, "cmdCEAction(0)")->isEnabled());
                  EXPECT_TRUE(child<QWidget>(d, "cmdCEAction(9)")->isEnabled());
              })}),
              arOK);
    // The close box gives arCancel, whereas the dialog's own close button gives arOK. No closing
    // click is queued here, as the dialog is already gone.
    EXPECT_EQ(run({DialogTestHook::Close()}, false), arCancel); // the close box
}

TEST_F(ControlEditTest, SaveWritesTheEnabledFieldsOnly)
{
    standard();
    EXPECT_EQ(run({Select("Label1"), Do([](frmControlEdit& d) {
                       // The trailing blanks are dropped and the line break is stored as "~",
                       // giving "One~Two".
                       child<QPlainTextEdit>(d, "txtSettings(4)")->setPlainText("One\nTwo  ");
                       // Only the leading number counts and it is rounded to whole twips:
                       // "250.6abc" becomes 251. Text with no number in front, like the "abc"
                       // below, becomes 0.
                       child<QLineEdit>(d, "txtSettings(0)")->setText("250.6abc");
                       child<QLineEdit>(d, "txtSettings(1)")->setText("abc");
                       child<QComboBox>(d, "cboSettings(1)")->setCurrentText("FI03 - ");
                       child<QComboBox>(d, "cboSettings(1)")->setCurrentIndex(
                           int(items(child<QComboBox>(d, "cboSettings(1)")).indexOf(
                               items(child<QComboBox>(d, "cboSettings(1)")).filter("FI03 - ").value(0))));
                       // Saving leaves the dialog open, so the next answer can go on to another
                       // control.
                       child<QPushButton>(d, "cmdAction(0)")->click();
                   }),
                   Select("txtPart"), Do([](frmControlEdit& d) {
                       // A text field has a single-line caption, so the break is removed when it
                       // is saved: "OneTwo".
                       child<QPlainTextEdit>(d, "txtSettings(4)")->setPlainText("One\nTwo");
                       QComboBox* df = child<QComboBox>(d, "cboSettings(1)");
                       df->setCurrentIndex(int(items(df).indexOf("MC06 - Created Time")));
                       child<QPushButton>(d, "cmdAction(0)")->click();
                   })}),
              arOK);
    const QStringList label = lineOf("Label1");
    EXPECT_EQ(label.value(fCaption), "One~Two");
    EXPECT_EQ(label.value(fLeft), "251");
    EXPECT_EQ(label.value(fTop), "0");
    EXPECT_EQ(label.value(fDataField), "FI03");
    // The value from the original line must survive the save: fields that are disabled for a kind
    // are left as they were in the file.
    EXPECT_EQ(label.value(fValue), "1"); // "Default Value" is not a label's field
    const QStringList text = lineOf("txtPart");
    EXPECT_EQ(text.value(fCaption), "OneTwo");
    EXPECT_EQ(text.value(fDataField), "MC06 - Created Time");
    EXPECT_TRUE(gProgramState().SettingsKindSaved[0]);
}

TEST_F(ControlEditTest, SavingAnEditableControlMakesRoomInTheTabOrder)
{
    writeHeader("Standard", "1000",
                {line(10, "A", 100, 100, 500, 250, {{30, "1"}}), line(10, "B", 100, 400, 500, 250, {{30, "2"}}),
                 line(16, "C", 100, 700, 500, 285, {{30, "3"}}), line(12, "L", 1500, 100, 500, 250, {{30, "5"}}),
                 line(10, "D", 900, 100, 500, 250, {{30, "7"}})});
    // D moves from 7 to 2. B and C, which held 2 and 3, go up by one to 3 and 4, A at 1 lies
    // before the gap and stays, and the label L keeps its 5.
    EXPECT_EQ(run({Select("D"), Do([](frmControlEdit& d) {
                       child<QLineEdit>(d, "txtSettings(6)")->setText("2");
                       child<QPushButton>(d, "cmdAction(0)")->click();
                   })}),
              arOK);
    std::map<QString, QString> orders;
    for (const QStringList& l : fileLines())
        orders[l.value(fName)] = l.value(fTabOrder);
    EXPECT_EQ(orders, (std::map<QString, QString>{{"A", "1"}, {"B", "3"}, {"C", "4"}, {"D", "2"}, {"L", "5"}}));
}

TEST_F(ControlEditTest, AChangeLeftBehindIsSavedOnlyWhenTheUserSaysYes)
{
    standard();
    // The raw bytes are kept, so that the comparison after "No" also catches a rewrite that
    // changes no value.
    const QByteArray before = vqtest::ReadFile(path("Form Designs/Standard.VQH"));
    QByteArray afterNo;
    // Selecting another control with a change pending opens the question, so the click that
    // follows each such selection answers the message box and not the Control Design dialog. The
    // file is read between the two rounds, while only "No" has been given.
    EXPECT_EQ(run({Select("Label1"), [](QDialog& d) { child<QLineEdit>(d, "txtSettings(0)")->setText("900"); },
                   Select("txtPart"), DialogTestHook::Click("cmdAction(2)"), // "Save Settings": No
                   [&](QDialog&) { afterNo = vqtest::ReadFile(path("Form Designs/Standard.VQH")); },
                   Select("Label1"), [](QDialog& d) {
                       // After "No" the label shows its stored 100 again; the typed 900 was
                       // dropped and did not wait for the next visit.
                       EXPECT_EQ(child<QLineEdit>(d, "txtSettings(0)")->text(), "100");
                       child<QLineEdit>(d, "txtSettings(0)")->setText("900");
                   },
                   Select("txtPart"), DialogTestHook::Click("cmdAction(1)")}), // Yes
              arOK);
    ASSERT_GE(DialogTestHook::ShownDialogs().size(), 3u);
    // Entry 0 is the Control Design dialog itself, so the first question is entry 1.
    EXPECT_EQ(DialogTestHook::ShownDialogs()[1].title, "Save Settings");
    EXPECT_EQ(DialogTestHook::ShownDialogs()[1].text, "Settings have changed.\r\n\r\nDo you wish to save them?");
    EXPECT_EQ(afterNo, before);
    EXPECT_EQ(lineOf("Label1").value(fLeft), "900");
    // The selection has already moved on when the question comes. The 900 must go to the label
    // that was left, not to the text field now selected.
    EXPECT_EQ(lineOf("txtPart").value(fLeft), "2000");
    // The save reloaded the canvas: the label stands at its new place.
    ASSERT_NE(named("Label1"), nullptr);
    // Looked up by name after the run, because the save reloaded the canvas and a pointer taken
    // earlier might no longer be the one on show.
    auto* shown = qobject_cast<QWidget*>(named("Label1")->Object());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->x(), int(std::lround(vq::TwipsToPixelsX(900))));
}

TEST_F(ControlEditTest, TheChosenFontIsRememberedAndGivenToNewControls)
{
    writeHeader("Standard", "1000", {line(12, "Label1", 100, 100, 1500, 250, {{15, "Arial"}, {16, "8"}})});
    // The font dialog blocks inside the button click, so its answer has to be scheduled before
    // that click. The zero timer fires once the dialog's own event loop is running, when it is the
    // active modal widget.
    auto chooseTenBold = [] {
        QTimer::singleShot(0, [] {
            auto* chooser = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            QFont font = chooser->currentFont();
            font.setPointSize(10);
            font.setBold(true);
            // Qt prefers a font's style name to its weight when it matches fonts, so a style name
            // left from the current font could undo the bold.
            font.setStyleName("Bold");
            chooser->setCurrentFont(font);
            chooser->accept();
        });
    };
    EXPECT_EQ(run({Do([&](frmControlEdit& d) {
                       chooseTenBold();
                       child<QPushButton>(d, "cmdCEAction(7)")->click();
                       EXPECT_EQ(child<QLineEdit>(d, "txtSettings(5)")->text().toStdString(), "Arial (10 B)");
                       // The new control is asked for while the font change is still unsaved; the
                       // label is saved first, without a question.
                       child<QPushButton>(d, "cmdCEAction(0)")->click(); // saves, then asks for the new control
                   }),
                   [](QDialog& d) { child<QRadioButton>(d, "optControl(6)")->setChecked(true); },
                   DialogTestHook::Type("txtName", "Field A", "cmdAction(0)")}),
              arOK);
    // Setting 123 holds the font as one text: name, size, then five flags, of which the first is
    // bold. New controls take their font from here.
    EXPECT_EQ(INIValueGet(123).ToString(), "Arial,10,True,False,False,False");
    const QStringList saved = lineOf("Label1");
    EXPECT_EQ(saved.value(15), "Arial");
    EXPECT_EQ(saved.value(17), "True");
    // The new text field: at 100, 100, first in the tab order, in the remembered font, on the canvas.
    const QStringList added = lineOf("Field A");
    ASSERT_FALSE(added.isEmpty());
    EXPECT_EQ(added.value(0), "16");
    // Left, top, width and height that a new text field starts with.
    EXPECT_EQ(added.mid(fLeft, 4), QStringList({"100", "100", "500", "200"}));
    EXPECT_EQ(added.value(fTabOrder), "1");
    EXPECT_EQ(added.value(15), "Arial");
    EXPECT_EQ(added.value(16), "10");
    EXPECT_EQ(added.value(17), "True");
    ASSERT_NE(named("Field A"), nullptr);
    // The new control is not only in the file: the canvas already shows it as a line edit.
    EXPECT_NE(qobject_cast<QLineEdit*>(named("Field A")->Object()), nullptr);
}

TEST_F(ControlEditTest, ResizeContainerKeepsTheHeightInRange)
{
    writeHeader("Standard", "1000", {});
    // Each row starts from the height the row before it left, so their order matters. 7000 is too
    // large and leaves 1000 without an error, 0 is allowed, and "abc" leaves the 2500 of the third
    // row and reports an error.
    const std::pair<const char*, const char*> cases[] = {{"7000", "1000"}, {"0", "0"}, {"2500", "2500"}, {"abc", "2500"}};
    for (const auto& [typed, stored] : cases) {
        // The errors are cleared for each row so that only "abc" is seen to report one.
        errors.clear();
        EXPECT_EQ(run({[](QDialog& d) { child<QPushButton>(d, "cmdCEAction(9)")->click(); },
                       DialogTestHook::Type("txtInputBox(0)", typed, "cmdAction(0)"),
                       Do([stored = QString(stored)](frmControlEdit& d) {
                           EXPECT_EQ(child<QLabel>(d, "lblCTHeight")->text(), "CT Height: " + stored);
                       })}),
                  arOK);
        EXPECT_EQ(fileHeight(), stored) << typed;
        EXPECT_EQ(errors.isEmpty(), QString(typed) != "abc") << typed;
    }
}

TEST_F(ControlEditTest, CopyRenameDeleteAndBringToFront)
{
    writeHeader("Standard", "1000",
                {line(12, "Label1", 300, 200, 1500, 250, {{8, "MC07"}, {15, "Arial"}, {16, "12"}}),
                 line(12, "Label1(1)", 100, 600, 500, 250), line(13, "L1", 100, 900, 2000, 900),
                 line(13, "L2", 100, 950, 2000, 950), line(13, "L3", 100, 990, 2000, 990)});
    QString proposed;
    // The answers run through copy, bring to front and rename. Copy and rename open the name
    // dialog, which takes the next answer; bring to front acts at once.
    EXPECT_EQ(run({Select("Label1"), [](QDialog& d) { child<QPushButton>(d, "cmdCEAction(1)")->click(); },
                   Inspect<frmControlNew>([&](frmControlNew& d) { proposed = child<QLineEdit>(d, "txtName")->text(); }),
                   DialogTestHook::Click("cmdAction(0)"),
                   Select("L1"), [](QDialog& d) { child<QPushButton>(d, "cmdCEAction(8)")->click(); },
                   Select("Label1(1)"), [](QDialog& d) { child<QPushButton>(d, "cmdCEAction(2)")->click(); },
                   DialogTestHook::Type("txtName", "Caption Line", "cmdAction(0)")}),
              arOK);
    // "Label1(1)" is already taken, so the copy is offered the next free number.
    EXPECT_EQ(proposed, "Label1(2)");
    const QStringList copy = lineOf("Label1(2)");
    const QStringList original = lineOf("Label1");
    ASSERT_FALSE(copy.isEmpty());
    // Everything after the type and the name is the same, the position included, so the copy lies
    // exactly on the original.
    EXPECT_EQ(copy.mid(2), original.mid(2));
    QStringList order;
    for (const QStringList& l : fileLines())
        order << l.value(fName);
    // The copy is added at the end, L1 then moves behind it, and the rename keeps its place:
    // Label1, Label1(1), L1, L2, L3 becomes Label1, Caption Line, L2, L3, Label1(2), L1.
    EXPECT_EQ(order, QStringList({"Label1", "Caption Line", "L2", "L3", "Label1(2)", "L1"}));
    for (const QString& key : gControls->ControlKeys(ctCheckBox))
        EXPECT_FALSE(gControls->Control(key)->Name().contains("~Delete"));
    // On the canvas the line brought to front is drawn over the others.
    QWidget* front = qobject_cast<QWidget*>(named("L1")->Object());
    ASSERT_NE(front, nullptr);
    // Qt draws siblings in the order of the child list, so a later index means further to the
    // front.
    const QObjectList stack = canvas->Surface(0)->children();
    EXPECT_GT(stack.indexOf(front), stack.indexOf(named("L3")->Object()));

    // Delete asks while setting 122 is 1; clearing "ask" stops the question.
    gProgramState().SettingsKindSaved[0] = false;
    // Only the first delete gets an answer for a question. The second must go through without one,
    // or the question would take the closing click meant for the dialog.
    EXPECT_EQ(run({Select("L2"), [](QDialog& d) { child<QPushButton>(d, "cmdCEAction(3)")->click(); },
                   [](QDialog& d) {
                       EXPECT_EQ(d.windowTitle(), "Delete Control");
                       child<QCheckBox>(d, "chkAsk")->setChecked(false);
                       child<QPushButton>(d, "cmdAction(1)")->click();
                   },
                   Select("L3"), [](QDialog& d) { child<QPushButton>(d, "cmdCEAction(3)")->click(); }}),
              arOK);
    // Clearing the check box is stored in the setting, so the choice also holds for later runs of
    // the dialog.
    EXPECT_EQ(INIValueGet(122).ToLong(), 0);
    EXPECT_TRUE(lineOf("L2").isEmpty());
    EXPECT_TRUE(lineOf("L3").isEmpty());
    EXPECT_EQ(named("L3"), nullptr);
    EXPECT_TRUE(gProgramState().SettingsKindSaved[0]);
}

TEST_F(ControlEditTest, ASavedDesignIsWhatAFreshLoadOfTheFilesShows)
{
    standard();
    EXPECT_EQ(run({Select("Label1"), Do([](frmControlEdit& d) {
                       child<QPlainTextEdit>(d, "txtSettings(4)")->setPlainText("Inspection Report");
                       // Without a data field the label shows its caption, which is what the fresh
                       // load is checked for.
                       child<QComboBox>(d, "cboSettings(1)")->setCurrentIndex(0); // [None]: show the caption
                       child<QLineEdit>(d, "txtSettings(0)")->setText("2500");
                       // The change is stored before the closing click, so the close finds nothing
                       // pending and raises no question.
                       child<QPushButton>(d, "cmdAction(2)")->click(); // Apply
                   })}),
              arOK);
    EXPECT_FALSE(gProgramState().SettingsKindSaved[0]); // nothing saved after the Apply
    // The program starts again: a new collection and canvas from the files.
    window.reset();
    gControls = std::make_shared<clsControls>();
    window = std::make_unique<QWidget>();
    canvas = new frmVelquorCanvas(window.get());
    // The new collection is empty, so the canvas has to set up its regions before the design can
    // be loaded into them.
    ASSERT_TRUE(canvas->VQ_CTInitialize());
    ASSERT_TRUE(canvas->VQ_FormLoadFormDesign(false, -1));
    ASSERT_NE(named("Label1"), nullptr);
    auto* label = qobject_cast<QLabel*>(named("Label1")->Object());
    ASSERT_NE(label, nullptr);
    // The text and position can come only from the files now, since no widget or control of the
    // first canvas is left.
    EXPECT_EQ(label->text(), "Inspection Report");
    EXPECT_EQ(label->x(), int(std::lround(vq::TwipsToPixelsX(2500))));
    EXPECT_EQ(label->parentWidget(), canvas->Surface(0));
}

} // namespace
