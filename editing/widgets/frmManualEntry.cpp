/*
 * Lets the user type measured values into a list, follow their statistics, and add them as a new
 * feature or, with FormType 2, write them to an existing axis. m_entry holds the values, the list
 * and the rules; the widgets are its view. fieldsToEntry copies the widgets in before the rules
 * run, and entryToFields copies the result back with m_syncing raised, so that the live box
 * handlers do not answer their own dialog. ME_FormLoad fills the boxes from the stored settings
 * and then lets m_entry load; a successful add or write stores the settings again. List commands
 * from menu, double click and Enter meet in ME_MNUAction.
 */
#include "frmManualEntry.h"

#include "DataMatrixGlobals.h"
#include "MainCommandServices.h"
#include "ProgramPictures.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "Units.h"
#include "basDataInterface.h"
#include "basDataInterfaceMerge.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "basVelquor.h"
#include "clsUtilix.h"
#include "vqMEListEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmManualEntry: ") + QLatin1StringView(procedure); }

// The position in this array is the index of the box, its label and its entry in m_entry.Info, so
// the order has to match the me... constants. The empty caption belongs to the prefix box, which
// is labelled by its check box instead.
const char* const kInfoCaptions[meInfoCount] = {"Character.:", "Section Title:", "Feature:", "Section Note:",
                                                "Nominal:",    "+ Tol:",         "- Tol:",   "Actual:",
                                                "",            "ME Decimal Places:", "Subgroup Size:", "Sample:",
                                                "Item:",       "Spec.:"};
const char* const kCheckCaptions[meCheckCount] = {"Remember Trace.", "Remember Nom.", "Remember Tols.",
                                                  "SM Auto Increment", "Prefix:", "Update grid"};
// Same order as the texts in footerShow and the labels in m_lblStats; the three are joined by
// position alone.
const char* const kStatCaptions[5] = {"File Count:", "Mean:", "Range:", "Max Dev:", "Std Dev:"};

// A stored setting counts as ticked when its number is not 0; ME_STReadWrite writes 1 or 0.
bool ticked(long id, long element = -1) { return INIValueGet(id, element).ToDouble() != 0; }

// List-menu command ids.
enum MenuID : long {
    // These values travel through MenuPopup and come back to ME_MNUAction. None may be 0, which
    // listMenuShow uses for separators and reads as "nothing chosen".
    mnCopy = 2, mnDelete = 3, mnCut = 23, mnPaste = 24, mnSelectAll = 25, mnPasteBefore = 26, mnPasteAfter = 27,
    mnDeselectAll = 28, mnInvert = 29, mnInsert = 30, mnClearList = 31, mnEdit = 32, mnReindexNew = 33, mnReindexAll = 34,
};

} // namespace

frmManualEntry::frmManualEntry(QWidget* owner) : DialogProtocol(owner, QStringLiteral("frmManualEntry"), QStringLiteral("Manual Entry"))
{
    build();
}

frmManualEntry::~frmManualEntry() = default;

// Creates the widgets first, then connects the live handlers, then lays everything out. Box, check
// box and button numbers are the array indexes that the rest of the class uses.
void frmManualEntry::build()
{
    for (int i = 0; i < meInfoCount; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtInfo(%1)").arg(i));
        box->setMaxLength(250);
        box->installEventFilter(this);
        m_txtInfo[static_cast<std::size_t>(i)] = box;
        auto* caption = new QLabel(QString::fromLatin1(kInfoCaptions[i]), this);
        caption->setObjectName(QStringLiteral("lblInfo(%1)").arg(i));
        caption->setBuddy(box);
        m_lblInfo[static_cast<std::size_t>(i)] = caption;
    }
    // These limits narrow the 250 characters set in the loop above. One character for the decimal
    // places means a single digit, of which the handler below takes 0 to 6.
    m_txtInfo[mePrefix]->setMaxLength(25);
    m_txtInfo[meDecimals]->setMaxLength(1);
    m_txtInfo[meSubgroupSize]->setMaxLength(2);
    for (int i : {meDecimals, meSubgroupSize})
        m_txtInfo[static_cast<std::size_t>(i)]->setFixedWidth(36);
    QFont actualFont(QStringLiteral("Arial"));
    actualFont.setPointSize(12);
    m_txtInfo[meActual]->setFont(actualFont);
    m_txtInfo[meNominal]->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_txtInfo[meNominal], &QWidget::customContextMenuRequested, this, &frmManualEntry::nominalMenuShow);

    for (int i = 0; i < meCheckCount; ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(kCheckCaptions[i]), this);
        box->setObjectName(QStringLiteral("chkSettings(%1)").arg(i));
        m_chkSettings[static_cast<std::size_t>(i)] = box;
    }
    for (int i = 0; i < 2; ++i) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("cboSettings(%1)").arg(i));
        m_cboSettings[static_cast<std::size_t>(i)] = combo;
    }
    m_cboSettings[0]->setEditable(true);
    m_cboSettings[0]->lineEdit()->setMaxLength(250);
    const char* buttons[] = {"Clear", "Add", "Done"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(buttons[i]), this);
        button->setObjectName(QStringLiteral("cmdAction(%1)").arg(i));
        // Without this, Enter in a text box could press a button of the dialog, while Enter in the
        // actual-value box is meant to add a row.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { ME_FormPeformAction(i); });
        m_cmdAction[static_cast<std::size_t>(i)] = button;
    }

    m_lsvData = new QTreeView(this);
    m_lsvData->setObjectName(QStringLiteral("lsvData"));
    m_lsvData->setRootIsDecorated(false);
    m_lsvData->setUniformRowHeights(true);
    m_lsvData->setAllColumnsShowFocus(true);
    m_lsvData->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_lsvData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The model goes in first: setModel gives the view a selection model of its own, and
    // setSelectionModel accepts one only for the model the view already has. Sharing the list's
    // Selection() makes rows selected through m_entry show in the view, and the reverse.
    m_lsvData->setModel(&m_entry.List());
    m_lsvData->setSelectionModel(&m_entry.List().Selection());
    m_lsvData->setContextMenuPolicy(Qt::CustomContextMenu);
    m_lsvData->installEventFilter(this);
    m_lsvData->setMinimumHeight(180);
    connect(m_lsvData, &QWidget::customContextMenuRequested, this, &frmManualEntry::listMenuShow);
    connect(m_lsvData, &QAbstractItemView::doubleClicked, this, [this] { ME_MNUAction(mnEdit); });
    auto widths = [this] {
        // With the bonus column the file and sample columns give up room for it.
        const bool bonus = m_entry.List().BonusColumn();
        const int w[] = {84, bonus ? 60 : 84, bonus ? 90 : 120, 96, 90, 96, 96, 80};
        // One width is taken per column, so the list may have no more than the eight columns that
        // w covers. With the bonus column, the narrower second and third columns free 24 + 30 = 54
        // pixels.
        for (int c = 0; c < m_entry.List().columnCount(); ++c)
            m_lsvData->setColumnWidth(c, w[c]);
    };
    widths();
    // A model reset can bring or remove the bonus column and lets the header start over, so the
    // widths are set again after each one.
    connect(&m_entry.List(), &QAbstractItemModel::modelReset, this, widths);
    m_listEdit = new vqMEListEdit(this);
    m_listEdit->setlsvListView(m_lsvData, &m_entry.List());
    // The editor reports the row by its key, which Find turns into a row number. The row's own
    // statistics are refreshed before those of the whole list, and the footer, which only displays
    // m_entry.Footer, comes last.
    connect(m_listEdit, &vqMEListEdit::EditComplete, this, [this](const QString& key) {
        m_entry.ME_DataListLSStatUpdate(m_entry.List().Find(key));
        m_entry.ME_DataListCSStatUpdate();
        footerShow();
    });

    for (int i = 0; i < 5; ++i) {
        m_lblStats[static_cast<std::size_t>(i)] = new QLabel(this);
        m_lblStats[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("lblStats(%1)").arg(i));
        m_lblStats[static_cast<std::size_t>(i)]->setMinimumWidth(60);
    }

    // Live reactions of the boxes: the rules' fields follow the boxes, the list follows them.
    connect(m_txtInfo[meActual], &QLineEdit::returnPressed, this, [this] { ME_DataListAdd(); });
    // Nominal and tolerances feed the statistics of rows already in the list, so each keystroke
    // recalculates them instead of waiting for the next Add.
    for (int i : {meNominal, mePlusTol, meMinusTol})
        connect(m_txtInfo[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this, [this] { statsRefresh(); });
    // fieldsToEntry has to come first, because ME_DataListSGUpdate takes no argument and works
    // from what m_entry holds. m_syncing blocks the handler while entryToFields writes the box.
    connect(m_txtInfo[meSubgroupSize], &QLineEdit::textChanged, this, [this] {
        if (m_syncing)
            return;
        fieldsToEntry();
        m_entry.ME_DataListSGUpdate();
    });
    // A text that is no number from 0 to 6 is ignored and the last format stays: "3" builds the
    // format for three places, while "8" or an emptied box changes nothing. The format goes to
    // both the cell editor and the list, so that they show values alike. Editing an existing axis
    // keeps its format.
    connect(m_txtInfo[meDecimals], &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_syncing || m_entry.FormType == 2)
            return;
        bool ok = false;
        const int places = text.trimmed().toInt(&ok);
        if (!ok || places < 0 || places > 6)
            return;
        m_entry.NumberFormat = Utilix().NumFormatString(static_cast<std::int16_t>(places));
        m_listEdit->setDPString(m_entry.NumberFormat);
        m_entry.ME_DataListFormat();
    });
    // Replaces whatever stands in the actual-value box. With the prefix "A-" and the box ticked it
    // becomes "A-", ready for the rest to be typed; unticked it becomes empty.
    auto prefixRefill = [this] {
        if (m_syncing)
            return;
        m_txtInfo[meActual]->setText(m_chkSettings[mePrefixUse]->isChecked() ? m_txtInfo[mePrefix]->text() : QString());
    };
    connect(m_txtInfo[mePrefix], &QLineEdit::textChanged, this, prefixRefill);
    connect(m_chkSettings[mePrefixUse], &QCheckBox::toggled, this, prefixRefill);
    // Clearing the combo reports index -1, which is no start file and must not reach StartIndex.
    connect(m_cboSettings[1], &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_syncing && index >= 0)
            m_entry.StartIndex = index;
    });

    // Layout: the characteristic on top, the settings beside the typing box, the list below.
    QLabel* commandBar = CommandBar(this);

    auto* top = new QGridLayout;
    // Puts a caption in col and its box in col + 1, stretched over span columns. The
    // characteristic with span 3 thus takes columns 1 to 3, and the next caption starts in column
    // 4.
    auto add = [&](int row, int col, int info, int span = 1) {
        top->addWidget(m_lblInfo[static_cast<std::size_t>(info)], row, col);
        top->addWidget(m_txtInfo[static_cast<std::size_t>(info)], row, col + 1, 1, span);
    };
    add(0, 0, meCharacteristic, 3);
    add(0, 4, meSectionTitle, 3);
    add(1, 0, meFeature, 3);
    add(1, 4, meSectionNote, 3);
    add(2, 0, meNominal);
    add(2, 2, mePlusTol);
    add(2, 4, meMinusTol);
    add(3, 0, meItem);
    add(3, 2, meSpecType);
    auto* traceLabel = new QLabel(QStringLiteral("Traceability:"), this);
    top->addWidget(traceLabel, 4, 0);
    top->addWidget(m_cboSettings[0], 4, 1, 1, 5);
    top->addWidget(m_chkSettings[meRememberTrace], 4, 6);
    top->addWidget(m_chkSettings[meRememberNom], 2, 6);
    top->addWidget(m_chkSettings[meRememberTols], 3, 6);
    auto* startLabel = new QLabel(QStringLiteral("Start File:"), this);
    top->addWidget(startLabel, 5, 0);
    top->addWidget(m_cboSettings[1], 5, 1);
    // A second pointer to the same label, not a new one; ME_FormLoad uses it to put in the
    // template's name for the sample.
    m_lblSample = m_lblInfo[meSampleName];
    add(5, 2, meSampleName);
    top->addWidget(m_chkSettings[meSMAutoIncrement], 5, 4, 1, 2);
    top->addWidget(m_chkSettings[meUpdateGrid], 5, 6);
    top->addWidget(m_chkSettings[mePrefixUse], 6, 0);
    top->addWidget(m_txtInfo[mePrefix], 6, 1);
    auto* numbers = new QHBoxLayout;
    numbers->addWidget(m_lblInfo[meDecimals]);
    numbers->addWidget(m_txtInfo[meDecimals]);
    numbers->addSpacing(12);
    numbers->addWidget(m_lblInfo[meSubgroupSize]);
    numbers->addWidget(m_txtInfo[meSubgroupSize]);
    numbers->addStretch();
    top->addLayout(numbers, 6, 2, 1, 5);
    // The prefix check box serves as the caption here. The label is in no layout, so if shown it
    // would lie over the top left corner of the dialog.
    m_lblInfo[mePrefix]->hide();
    add(7, 0, meActual, 6);
    // The columns that hold boxes share the extra width; the caption columns keep their size.
    for (int c : {1, 3, 5})
        top->setColumnStretch(c, 1);

    auto* footer = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        footer->addWidget(new QLabel(QString::fromLatin1(kStatCaptions[i]), this));
        footer->addWidget(m_lblStats[static_cast<std::size_t>(i)]);
    }
    footer->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    for (QPushButton* b : m_cmdAction)
        bottom->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(commandBar);
    layout->addLayout(top);
    layout->addWidget(m_lsvData, 1);
    layout->addLayout(footer);
    layout->addLayout(bottom);
    resize(720, 560);
}

// Fits captions and enabled fields to the mode and changes no values. The button indexes keep
// their meaning in ME_FormPeformAction: 1 is Add or OK, 2 is Done or Cancel. FormType, FeatID and
// AxisID must therefore be set before the form loads.
void frmManualEntry::ME_FormType()
{
    const bool edit = m_entry.FormType == 2;
    if (edit) {
        // A missing matrix, feature or axis leaves the name empty, and the title then ends after
        // the dash.
        const std::shared_ptr<clsFeature> feature =
            gDataMatrix && gDataMatrix->FeatureExists(m_entry.FeatID) ? gDataMatrix->Feature(m_entry.FeatID) : nullptr;
        const QString name = feature && feature->AxisExists(m_entry.AxisID)
                                 ? feature->Axis(m_entry.AxisID)->AxisInfo(2).ToString()
                                 : QString();
        setWindowTitle(QStringLiteral("Edit Axis - ") + name);
        m_cmdAction[0]->setText(QString());
        m_cmdAction[0]->hide();
        m_cmdAction[1]->setText(QStringLiteral("OK"));
        m_cmdAction[2]->setText(QStringLiteral("Cancel"));
    } else {
        setWindowTitle(QStringLiteral("Manual Entry"));
        m_cmdAction[0]->setText(QStringLiteral("Clear"));
        m_cmdAction[1]->setText(QStringLiteral("Add"));
        m_cmdAction[2]->setText(QStringLiteral("Done"));
    }
    // What belongs to a new feature alone is locked while an axis is edited; nominal, tolerances,
    // subgroup size and the rest stay open.
    m_cboSettings[1]->setEnabled(!edit);
    for (int i : {meRememberTrace, meRememberNom, meRememberTols, meUpdateGrid})
        m_chkSettings[static_cast<std::size_t>(i)]->setEnabled(!edit);
    for (int i : {meCharacteristic, meFeature, meDecimals})
        m_txtInfo[static_cast<std::size_t>(i)]->setEnabled(!edit);
    for (int i : {meSectionTitle, meSectionNote}) {
        m_txtInfo[static_cast<std::size_t>(i)]->setVisible(!edit);
        m_lblInfo[static_cast<std::size_t>(i)]->setVisible(!edit);
    }
}

// The order carries the data: stored settings go into the boxes, fieldsToEntry hands them to
// m_entry, ME_Load works on them, and entryToFields shows the outcome. Copying the boxes after
// ME_Load would overwrite what it had set. The GDT state comes last because it acts on the
// finished nominal and tolerance boxes.
bool frmManualEntry::ME_FormLoad()
{
    return vq::TrapOk(label("ME_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        m_entry.ActionReturnEvent = 0;
        ME_FormType();
        // The sample label: the template's name of report item 1, ending in ":".
        QString sample = DIReportItemName(1).trimmed();
        // An empty template name keeps the built-in caption. The colon is added before the length
        // test and counts towards it: "Serial Number:" has 14 characters, so its first nine and
        // three dots remain, 12 in all.
        if (!sample.isEmpty()) {
            if (!sample.endsWith(QLatin1Char(':')))
                sample += QLatin1Char(':');
            const QString whole = sample;
            if (sample.size() > 12) {
                sample = sample.left(9) + QStringLiteral("...");
                m_lblSample->setToolTip(whole);
            }
            m_lblSample->setText(sample);
        }
        m_entry.List().setSampleHeader(m_lblSample->text().chopped(1));
        ME_STReadWrite(false);
        fieldsToEntry();
        m_entry.ME_Load();
        m_listEdit->setDPString(m_entry.NumberFormat);
        entryToFields();
        ME_NominalGDTStatus(m_entry.GDTNominal);
    });
}

bool frmManualEntry::ME_FormActivate()
{
    return vq::TrapOk(label("ME_FormActivate"), [&] {
        // Later activations, for example on return from another window, must not move the list or
        // take the focus from the box in use.
        if (!FirstActivation())
            return;
        if (m_entry.List().Count() > 0)
            m_lsvData->scrollTo(m_entry.List().index(0, 0));
        m_txtInfo[meActual]->setFocus();
    });
}

// An open cell edit is ended first, while the list it writes to is still shown. An
// ActionReturnEvent still at 0 becomes 4, so the caller gets a value other than 0 from every
// unload that runs through.
bool frmManualEntry::ME_FormUnload()
{
    return vq::TrapOk(label("ME_FormUnload"), [&] {
        if (m_listEdit->Editing())
            m_listEdit->EB_TextEditEnd(true, false);
        if (m_entry.ActionReturnEvent == 0)
            m_entry.ActionReturnEvent = 4;
        m_actionReturnEvent = m_entry.ActionReturnEvent;
        hide();
    });
}

// Moves the settings between the store and the boxes, read with false and write with true. Ties
// marked bothModes go with either form type; the others, like nominal, tolerances and decimals,
// are touched for a new feature only, so editing an axis leaves the remembered entry values alone.
bool frmManualEntry::ME_STReadWrite(bool write)
{
    return vq::TrapOk(label("ME_STReadWrite"), [&] {
        const bool newFeature = m_entry.FormType != 2;
        struct Tie {
            int check;
            long id;
            bool bothModes;
        };
        const Tie ties[] = {{meSMAutoIncrement, 195, true}, {mePrefixUse, 148, true}, {meRememberTrace, 142, false},
                            {meRememberNom, 146, false},    {meRememberTols, 144, false}, {meUpdateGrid, 197, false}};
        if (!write) {
            // Ticking the prefix box would refill the actual-value box from the old prefix. The
            // ticks are read first with that signal held back; the prefix text set after the loop
            // then triggers the refill with both values in place.
            const QSignalBlocker quiet(m_chkSettings[mePrefixUse]);
            for (const Tie& t : ties)
                if (t.bothModes || newFeature)
                    m_chkSettings[static_cast<std::size_t>(t.check)]->setChecked(ticked(t.id));
            m_txtInfo[mePrefix]->setText(INIValueGet(149).ToString());
            m_txtInfo[meSampleName]->setText(INIValueGet(196).ToString());
            m_txtInfo[meSubgroupSize]->setText(INIValueGet(69).ToString());
            m_cboSettings[0]->clear();
            m_entry.TraceabilityHistory.clear();
            // Empty elements are skipped, not taken as the end, so gaps close up: texts in
            // elements 0, 2 and 5 become entries 0, 1 and 2.
            for (long e = 0; e < 50; ++e) {
                const QString text = INIValueGet(143, e).ToString();
                if (!text.isEmpty())
                    m_entry.TraceabilityHistory << text;
            }
            m_cboSettings[0]->addItems(m_entry.TraceabilityHistory);
            // Filling an empty combo selects its first item by itself. Only a new feature with
            // setting 142 ticked keeps that first trace; otherwise the index goes to -1 and the
            // edit text is cleared explicitly.
            m_cboSettings[0]->setCurrentIndex(newFeature && ticked(142) && m_cboSettings[0]->count() > 0 ? 0 : -1);
            if (m_cboSettings[0]->currentIndex() < 0)
                m_cboSettings[0]->setEditText(QString());
            if (newFeature) {
                m_entry.GDTNominal = INIValueGet(151).ToBool();
                // Nominal and tolerances are written on each save of a new feature, ticked or not;
                // the ticks decide here whether they come back. Element 0 of setting 145 is the
                // plus tolerance, element 1 the minus tolerance.
                if (ticked(146))
                    m_txtInfo[meNominal]->setText(INIValueGet(147).ToString());
                if (ticked(144)) {
                    m_txtInfo[mePlusTol]->setText(INIValueGet(145, 0).ToString());
                    m_txtInfo[meMinusTol]->setText(INIValueGet(145, 1).ToString());
                }
                m_txtInfo[meDecimals]->setText(INIValueGet(150).ToString());
            }
            return;
        }
        for (const Tie& t : ties)
            if (t.bothModes || newFeature)
                INIValueSet(t.id, m_chkSettings[static_cast<std::size_t>(t.check)]->isChecked() ? 1 : 0);
        INIValueSet(149, m_txtInfo[mePrefix]->text());
        INIValueSet(196, m_txtInfo[meSampleName]->text());
        vq::Variant stored;
        if (MCSTChanged(m_txtInfo[meSubgroupSize], 69, -1, stored, true, true, true)) {
            DIMXCSClear(true, true, true, true, true);
            gProgramState().GridReloadRequested = true;
        }
        // Writes all 50 elements, not just those in use: with 3 traces, elements 3 to 49 get an
        // empty text, which removes what a longer history had left there. Traces beyond the
        // fiftieth are not stored.
        for (long e = 0; e < 50; ++e)
            INIValueSet(143, e < m_entry.TraceabilityHistory.size() ? m_entry.TraceabilityHistory[e] : QString(), e);
        if (!newFeature)
            return;
        INIValueSet(151, m_entry.GDTNominal);
        INIValueSet(147, m_txtInfo[meNominal]->text());
        INIValueSet(145, m_txtInfo[mePlusTol]->text(), 0);
        INIValueSet(145, m_txtInfo[meMinusTol]->text(), 1);
        // stored comes back from MCSTChanged with the number of places, from which the
        // program-wide format is rebuilt, so it may be read only inside this branch.
        if (MCSTChanged(m_txtInfo[meDecimals], 150, -1, stored, true, true, true)) {
            gProgramState().GridReloadRequested = true;
            gProgramState().MEDecimalFormat = Utilix().NumFormatString(static_cast<std::int16_t>(stored.ToDouble()));
        }
    });
}

// Runs before the rules are called, since they read Info, Checks and Traceability from m_entry and
// never the widgets. With no start file chosen the index is -1, and StartIndex keeps its last
// value.
void frmManualEntry::fieldsToEntry()
{
    for (int i = 0; i < meInfoCount; ++i)
        m_entry.Info[static_cast<std::size_t>(i)] = m_txtInfo[static_cast<std::size_t>(i)]->text();
    for (int i = 0; i < meCheckCount; ++i)
        m_entry.Checks[static_cast<std::size_t>(i)] = m_chkSettings[static_cast<std::size_t>(i)]->isChecked();
    m_entry.Traceability = m_cboSettings[0]->currentText();
    if (m_cboSettings[1]->currentIndex() >= 0)
        m_entry.StartIndex = m_cboSettings[1]->currentIndex();
}

void frmManualEntry::entryToFields()
{
    // Raised for the whole copy. Without it, filling the start-file combo would report index 0 and
    // overwrite StartIndex before it is read below, and each box set would send half-updated
    // fields back into m_entry.
    m_syncing = true;
    for (int i = 0; i < meInfoCount; ++i) {
        QLineEdit* box = m_txtInfo[static_cast<std::size_t>(i)];
        // Setting the same text again would still move the cursor and drop the selection and undo
        // steps, so a box that already matches is left alone.
        if (box->text() != m_entry.Info[static_cast<std::size_t>(i)])
            box->setText(m_entry.Info[static_cast<std::size_t>(i)]);
        // A text wider than its box shows whole in its caption's tooltip.
        const bool wide = box->fontMetrics().horizontalAdvance(box->text()) > box->width() - 8;
        m_lblInfo[static_cast<std::size_t>(i)]->setToolTip(wide ? box->text() : QString());
    }
    m_cboSettings[0]->clear();
    m_cboSettings[0]->addItems(m_entry.TraceabilityHistory);
    m_cboSettings[0]->setCurrentIndex(-1);
    m_cboSettings[0]->setEditText(m_entry.Traceability);
    m_cboSettings[1]->clear();
    m_cboSettings[1]->addItems(m_entry.StartFiles);
    m_cboSettings[1]->setCurrentIndex(m_entry.StartIndex);
    m_syncing = false;
    footerShow();
}

void frmManualEntry::footerShow()
{
    const MEFooter& f = m_entry.Footer;
    const QString texts[] = {f.count, f.mean, f.range, f.maxDev, f.stdDev};
    for (int i = 0; i < 5; ++i)
        m_lblStats[static_cast<std::size_t>(i)]->setText(texts[i]);
}

// Takes the typed nominal and tolerances into m_entry, then recalculates rows before totals, as
// after a cell edit; here -1 stands in place of a row number.
void frmManualEntry::statsRefresh()
{
    if (m_syncing)
        return;
    fieldsToEntry();
    m_entry.ME_DataListLSStatUpdate(-1);
    m_entry.ME_DataListCSStatUpdate();
    footerShow();
}

// Switches the nominal box to the symbol font and locks both tolerances while GDT is on. It also
// stores the state in m_entry, from where ME_STReadWrite saves it. Recalculating the statistics is
// left to the caller.
bool frmManualEntry::ME_NominalGDTStatus(bool on)
{
    return vq::TrapOk(label("ME_NominalGDTStatus"), [&] {
        m_entry.GDTNominal = on;
        QFont font = m_txtInfo[meNominal]->font();
        font.setFamily(on ? QStringLiteral("VQGDT") : QStringLiteral("MS Sans Serif"));
        m_txtInfo[meNominal]->setFont(font);
        for (int i : {mePlusTol, meMinusTol})
            m_txtInfo[static_cast<std::size_t>(i)]->setEnabled(!on);
    });
}

// Adds the typed text through m_entry, with the current fields copied in first. Afterwards the box
// takes what the rules left in Info[meActual], and the cursor goes to its end so that typing goes
// on behind it.
bool frmManualEntry::ME_DataListAdd()
{
    return vq::TrapOk(label("ME_DataListAdd"), [&] {
        fieldsToEntry();
        m_entry.ME_DataListAdd(m_txtInfo[meActual]->text());
        m_lsvData->scrollTo(m_entry.List().index(m_entry.List().Count() - 1, 0));
        m_txtInfo[meActual]->setText(m_entry.Info[meActual]);
        m_txtInfo[meActual]->setCursorPosition(m_txtInfo[meActual]->text().size());
        footerShow();
    });
}

// Shared by Add, OK and Done. On false nothing is saved and the boxes keep what was typed, so the
// user can correct it; the action event is copied before that test and so reaches the caller's
// side either way.
bool frmManualEntry::addOrWrite()
{
    fieldsToEntry();
    const bool ok = m_entry.FormType == 2 ? m_entry.ME_FeatureAddAxisExisting() : m_entry.ME_FeatureAddNew();
    m_actionReturnEvent = m_entry.ActionReturnEvent;
    if (!ok)
        return false;
    ProgramState& ps = gProgramState();
    // The grid is reloaded here only for a new feature, with the box ticked, a reload pending and
    // a DataLoad service set. Otherwise GridReloadRequested stays raised, so the request is not
    // lost.
    if (m_entry.FormType != 2 && m_chkSettings[meUpdateGrid]->isChecked() && ps.GridReloadRequested &&
        MWGridServices().DataLoad) {
        DIDTMUpdateExists();
        MWGridServices().DataLoad(false, true);
        ps.GridReloadRequested = false;
    }
    // Settings are saved from the boxes before entryToFields refreshes them. The other way round,
    // a nominal or tolerance that the rules had emptied after the add would be stored as empty and
    // could not be remembered.
    ME_STReadWrite(true);
    entryToFields();
    return true;
}

bool frmManualEntry::ME_FormPeformAction(int index)
{
    return vq::TrapOk(label("ME_FormPeformAction"), [&] {
        // A cell still being edited is ended before any button acts, so that the list is complete
        // when it is counted, added or cleared.
        if (m_listEdit->Editing())
            m_listEdit->EB_TextEditEnd(true, false);
        switch (index) {
        case 0:
            fieldsToEntry();
            m_entry.ME_FeatureClear(true);
            m_entry.ME_DataListCSStatUpdate();
            entryToFields();
            break;
        case 1:
            // OK closes only after a successful write. Add leaves the dialog open for the next
            // feature.
            if (addOrWrite() && m_entry.FormType == 2)
                close();
            break;
        case 2: {
            // Cancel drops the edit without a question, and an empty list leaves nothing to ask
            // about.
            if (m_entry.FormType == 2 || m_entry.List().Count() == 0) {
                close();
                break;
            }
            // Rows are never dropped without the user's word: with the question turned off
            // they are added.
            if (INIValueGet(152).ToDouble() != 1) {
                if (addOrWrite())
                    close();
                break;
            }
            // Passed by address, so the message box can hand back whether the question should be
            // asked again.
            bool ask = true;
            const long answer = MCMsgBox(QStringLiteral("Add Items"), QStringLiteral("Do you wish to add current items?"),
                                         mbYesNoCancel, this, false, true, &ask);
            // Cancel, or no answer, keeps the dialog and its rows, and also leaves the question
            // setting as it was, because the store comes after this test.
            if (answer == arCancel || answer == arNone)
                break;
            if (!ask)
                INIValueSet(152, 0);
            // A failed add after Yes keeps the dialog open with its rows; No goes straight on to
            // close and adds nothing.
            if (answer == arYes && !addOrWrite())
                break;
            close();
            break;
        }
        default: break;
        }
    });
}

// One entry for all list commands. The fields are copied in first because the rules may need them,
// and commands that leave the switch by break refresh the footer.
bool frmManualEntry::ME_MNUAction(long id)
{
    return vq::TrapOk(label("ME_MNUAction"), [&] {
        MEDataList& list = m_entry.List();
        fieldsToEntry();
        switch (id) {
        case mnEdit: {
            const QModelIndex current = list.Selection().currentIndex();
            const std::vector<int> rows = list.SelectedRows();
            // The current row wins over the selection, and without one the first selected row is
            // used. With rows 2 to 5 selected and the current row 5, row 5 is edited; with neither
            // there is nothing to do.
            const int row = current.isValid() ? current.row() : (rows.empty() ? -1 : rows.front());
            if (row < 0)
                return;
            // Editing works on one row, so the selection is cut down to it. NoUpdate moves the
            // current index without touching the selection just made.
            list.SelectAll(false);
            list.Select(row, true);
            list.Selection().setCurrentIndex(list.index(row, 0), QItemSelectionModel::NoUpdate);
            m_listEdit->setDPString(m_entry.NumberFormat);
            // Shift counts when the list's Enter key or the dialog's key events recorded it, or
            // when it is held right now, as with a double click.
            m_listEdit->setShift(m_shift || (QApplication::keyboardModifiers() & Qt::ShiftModifier));
            m_listEdit->EB_TextEdit(vqMEListEdit::edStart);
            // Leaves without the footer refresh, since the edit has only begun; EditComplete
            // refreshes statistics and footer when it ends.
            return;
        }
        case mnCopy:
        case mnCut:
            // The copy is taken before the delete, which would otherwise leave Cut with nothing to
            // copy.
            QApplication::clipboard()->setText(m_entry.ME_ListCopy());
            if (id == mnCut)
                m_entry.ME_ListDelete();
            break;
        case mnDelete: m_entry.ME_ListDelete(); break;
        case mnPaste:
        case mnPasteBefore:
        case mnPasteAfter:
        case mnInsert: {
            // Insert shares this path; the id tells ME_ListPaste which command it was. The text is
            // split at commas, so "1.2,1.3,1.4" gives three values, and an empty text gives one
            // empty value. Without a current row the position is 0.
            const QString clip = Utilix().CLPStringGetList();
            const QStringList values = clip.split(QLatin1Char(','));
            const QModelIndex current = list.Selection().currentIndex();
            m_entry.ME_ListPaste(values, id, current.isValid() ? current.row() : 0);
            break;
        }
        case mnSelectAll: list.SelectAll(true); break;
        case mnDeselectAll: list.SelectAll(false); break;
        case mnInvert: list.SelectionInvert(); break;
        case mnClearList:
            list.Clear();
            m_entry.ME_DataListCSStatUpdate();
            break;
        case mnReindexNew:
        case mnReindexAll: m_entry.ME_ListReindex(id == mnReindexAll); break;
        default: break;
        }
        footerShow();
    });
}

void frmManualEntry::listMenuShow(const QPoint& at)
{
    const MEDataList& list = m_entry.List();
    const bool selected = !list.SelectedRows().empty();
    const bool empty = list.Count() == 0;
    const bool clip = !QApplication::clipboard()->text().isEmpty();
    // Rows whose key starts with "NW" count as new here. Only the last row is looked at, and it
    // decides whether the new samples can be reindexed.
    const bool lastNew = !empty && list.Row(list.Count() - 1).key.startsWith(QLatin1String("NW"));
    auto row = [](long id, const char* text, bool disabled = false, bool hidden = false) {
        tpMNUStructureGroup r;
        r.intID = static_cast<std::int32_t>(id);
        r.strText = QString::fromLatin1(text);
        r.bolDisabled = disabled;
        r.bolHide = hidden;
        return r;
    };
    // Plain Paste shows for an empty list, and Paste Before and Paste After for a filled one, as
    // they need a row to refer to. Clear List is locked while an axis is edited.
    const std::vector<tpMNUStructureGroup> rows{
        row(mnEdit, "Edit", !selected), row(0, "-"), row(mnCut, "Cut", !selected), row(mnCopy, "Copy", !selected),
        row(mnPaste, "Paste", !clip, !empty), row(mnPasteBefore, "Paste Before", !clip, empty),
        row(mnPasteAfter, "Paste After", !clip, empty), row(0, "-"), row(mnSelectAll, "Select All", empty),
        row(mnDeselectAll, "Deselect All", !selected), row(mnInvert, "Invert Selection", !selected), row(0, "-"),
        row(mnInsert, "Insert"), row(mnDelete, "Delete", !selected), row(0, "-"),
        row(mnReindexAll, "Reindex All Samples", empty), row(mnReindexNew, "Reindex New Samples", !lastNew), row(0, "-"),
        row(mnClearList, "Clear List", empty || m_entry.FormType == 2)};
    // The click position is relative to the list's viewport, while MenuPopup is given the dialog
    // and twips, so it is mapped first and converted after.
    const QPoint p = m_lsvData->viewport()->mapTo(this, at);
    const long chosen = Utilix().MenuPopup(this, static_cast<std::int32_t>(vq::PixelsToTwipsX(p.x())),
                                           static_cast<std::int32_t>(vq::PixelsToTwipsY(p.y())), rows);
    if (chosen != 0)
        ME_MNUAction(chosen);
}

void frmManualEntry::nominalMenuShow(const QPoint& at)
{
    QLineEdit* box = m_txtInfo[meNominal];
    const bool selection = box->hasSelectedText();
    auto row = [](long id, const char* text, bool disabled = false) {
        tpMNUStructureGroup r;
        r.intID = static_cast<std::int32_t>(id);
        r.strText = QString::fromLatin1(text);
        r.bolDisabled = disabled;
        return r;
    };
    // The GDT row has to stay first, because its check mark is set through rows[0] below. Its id
    // 10 must differ from the TA_ values, which go straight on to TextBoxAction.
    std::vector<tpMNUStructureGroup> rows{row(10, "GDT Nominal"), row(0, "-"), row(TA_Cut, "Cut", !selection),
                                          row(TA_Copy, "Copy", !selection),
                                          row(TA_Paste, "Paste", QApplication::clipboard()->text().isEmpty()),
                                          row(TA_Clear, "Delete", !selection), row(0, "-"),
                                          row(TA_SelectAll, "Select All", box->text().isEmpty())};
    rows[0].bolCheckBox = m_entry.GDTNominal;
    const QPoint p = box->mapTo(this, at);
    const long chosen = Utilix().MenuPopup(this, static_cast<std::int32_t>(vq::PixelsToTwipsX(p.x())),
                                           static_cast<std::int32_t>(vq::PixelsToTwipsY(p.y())), rows);
    if (chosen == 10) {
        // The tick is toggled from the current state, and the statistics are recalculated because
        // ME_NominalGDTStatus changes only the state, font and tolerance boxes.
        ME_NominalGDTStatus(!m_entry.GDTNominal);
        statsRefresh();
    } else if (chosen > 0) {
        Utilix().TextBoxAction(box, static_cast<enTextActionValue>(chosen));
    }
}

// Serves the text boxes and the list. FocusIn keeps the text of the box just entered, and Escape
// restores it, which runs the live handlers again so that the statistics follow. Handled keys
// return true and do not reach the dialog, where Escape would close it.
bool frmManualEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            m_focusText = box->text();
    } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && key->key() == Qt::Key_Escape) {
            if (event->type() == QEvent::KeyPress) {
                box->setText(m_focusText);
                box->selectAll();
            }
            // Accepting the ShortcutOverride brings Escape back as a KeyPress, the event that does
            // the restoring.
            event->accept();
            return true;
        }
        if (watched == m_lsvData && event->type() == QEvent::KeyPress &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // Taken from this very key event, because returning true keeps the press from
            // keyPressEvent, which would otherwise record Shift.
            m_shift = key->modifiers() & Qt::ShiftModifier;
            ME_MNUAction(mnEdit);
            return true;
        }
    }
    return DialogProtocol::eventFilter(watched, event);
}

// Sees the presses that the focused widget did not use and remembers Shift for the next cell edit.
void frmManualEntry::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & Qt::ShiftModifier)
        m_shift = true;
    DialogProtocol::keyPressEvent(event);
}

void frmManualEntry::keyReleaseEvent(QKeyEvent* event)
{
    // On release the modifiers are those still held, so m_shift is dropped once the last modifier
    // key is up.
    if (event->modifiers() == Qt::NoModifier)
        m_shift = false;
    DialogProtocol::keyReleaseEvent(event);
}
