/*
 * Asks what to print or export to PDF and keeps the answers in numbered settings. With no
 * documents from the caller it lists the files of the settings folder; otherwise it lists the
 * caller's documents and marks the deselected ones with -1. Form type and documents must be set
 * before the load, which reads the settings, adapts the controls, selects the printer and fills
 * the list in that order. The buttons all lead to ES_PerformAction, which for an export or print
 * runs confirmChecks before settingsWrite and then closes with the result the caller tests.
 */
#include "frmExportSettings.h"

#include "DataMatrixGlobals.h"
#include "PictureBox.h"
#include "ProgramPictures.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "UtxFile.h"
#include "basCharting.h"
#include "basDataInterface.h"
#include "basExportSettings.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsDataMatrix.h"
#include "clsUtilix.h"
#include "frmObjectBrowser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmExportSettings: ") + QLatin1String(procedure); }

// A switch is on at exactly 1; 0, 2 and other numbers count as off.
bool settingOn(long id) { return INIValueGet(id).ToDouble() == 1; }

QGroupBox* frame(QWidget* owner, const char* name, const QString& caption)
{
    auto* box = new QGroupBox(caption, owner);
    box->setObjectName(QLatin1String(name));
    return box;
}

// Each button's array index is its caption's position, and that index is what the settings store.
// The captions must not outnumber the array. Sharing one box as parent makes the buttons exclude
// each other.
template <std::size_t N>
void options(QGroupBox* box, std::array<QRadioButton*, N>& buttons, const char* name, std::initializer_list<const char*> captions,
             bool vertical = true)
{
    QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(box)) : new QHBoxLayout(box);
    std::size_t i = 0;
    for (const char* caption : captions) {
        buttons[i] = new QRadioButton(QLatin1String(caption), box);
        buttons[i]->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
        layout->addWidget(buttons[i]);
        ++i;
    }
}

QCheckBox* checkBox(QWidget* owner, const char* name, const char* caption)
{
    auto* box = new QCheckBox(QLatin1String(caption), owner);
    box->setObjectName(QLatin1String(name));
    return box;
}

QLineEdit* lineEdit(QWidget* owner, const char* name, int maxLength)
{
    auto* edit = new QLineEdit(owner);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(maxLength);
    return edit;
}

// Without a data matrix the count is 0, which leaves the start and end lists empty.
long sampleCount() { return gDataMatrix ? gDataMatrix->SampleCount(false) : 0; }

// Grey text on the inactive-border colour for a disabled box, the window colours otherwise.
void boxLook(QWidget* box, bool enabled)
{
    box->setEnabled(enabled);
    box->setStyleSheet(enabled ? QString() : QStringLiteral("background: palette(mid); color: palette(dark);"));
}

} // namespace

// One name shared by every export window for as long as the program runs, handed out by reference
// so printerChoose can assign to it. It is empty until then, which printerSelect takes as "use the
// system default".
QString& EACurrentPrinter()
{
    static QString name;
    return name;
}

// Builds, connects and arranges the controls; their values arrive at load. The toggled connections
// are live from here on, so checking a box in settingsRead already triggers the enabling methods.
frmExportSettings::frmExportSettings(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmExportSettings"), QStringLiteral("Export to PDF"))
{
    m_shlPrinters = new QListWidget(this);
    m_shlPrinters->setObjectName(QStringLiteral("shlPrinters"));
    m_shlPrinters->setMinimumWidth(170);
    m_lsvDocFormats = new QTreeWidget(this);
    m_lsvDocFormats->setObjectName(QStringLiteral("lsvDocFormats"));
    m_lsvDocFormats->setRootIsDecorated(false);
    m_lsvDocFormats->setMinimumSize(460, 150);
    // At least one row stays chosen: a list left with none takes its focused row again.
    m_lsvDocFormats->installEventFilter(this);

    m_fraReportType = frame(this, "fraReportType", QStringLiteral("Report Type"));
    options(m_fraReportType, m_optReportType, "optReportType", {"Dimensional", "PPAP"});
    m_fraRowSelection = frame(this, "fraRowSelection", QStringLiteral("Row Selection"));
    options(m_fraRowSelection, m_optRowSelection, "optRowSelection", {"All", "Marked", "Shown"});

    m_fraDocOptions = frame(this, "fraDocOptions", QStringLiteral("Document Options"));
    auto* docGrid = new QGridLayout(m_fraDocOptions);
    m_chkAllSamples = checkBox(m_fraDocOptions, "chkAllSamples", "All Samples");
    m_lblStart = new QLabel(QStringLiteral("Start:"), m_fraDocOptions);
    m_lblEnd = new QLabel(QStringLiteral("End:"), m_fraDocOptions);
    m_cboStart = new QComboBox(m_fraDocOptions);
    m_cboStart->setObjectName(QStringLiteral("cboStart"));
    m_cboEnd = new QComboBox(m_fraDocOptions);
    m_cboEnd->setObjectName(QStringLiteral("cboEnd"));
    docGrid->addWidget(m_chkAllSamples, 0, 0, 1, 2);
    docGrid->addWidget(m_lblStart, 1, 0);
    docGrid->addWidget(m_cboStart, 1, 1);
    docGrid->addWidget(m_lblEnd, 2, 0);
    docGrid->addWidget(m_cboEnd, 2, 1);
    // Both buttons have the options frame as parent, which makes them exclusive. Index 1, "Multi
    // Report", is the state saved as 1 in setting 116.
    for (int i = 0; i < 2; ++i) {
        m_optDocType[std::size_t(i)] =
            new QRadioButton(i == 0 ? QStringLiteral("Single Report") : QStringLiteral("Multi Report"), m_fraDocOptions);
        m_optDocType[std::size_t(i)]->setObjectName(QStringLiteral("optDocType(%1)").arg(i));
        docGrid->addWidget(m_optDocType[std::size_t(i)], 0 + i, 2);
    }
    connect(m_chkAllSamples, &QCheckBox::toggled, this, [this] { samplesEnable(); });

    m_fraFilePath = frame(this, "fraFilePath", QStringLiteral("File Path"));
    auto* pathGrid = new QGridLayout(m_fraFilePath);
    m_txtFileName = lineEdit(m_fraFilePath, "txtFileName", 200);
    m_txtFileSuffix = lineEdit(m_fraFilePath, "txtFileSuffix", 40);
    pathGrid->addWidget(new QLabel(QStringLiteral("File Name:"), m_fraFilePath), 0, 0);
    pathGrid->addWidget(m_txtFileName, 0, 1);
    pathGrid->addWidget(new QLabel(QStringLiteral("File Suffix:"), m_fraFilePath), 1, 0);
    pathGrid->addWidget(m_txtFileSuffix, 1, 1);
    m_fraDocument = frame(this, "fraDocument", QStringLiteral("Document"));
    auto* docLayout = new QVBoxLayout(m_fraDocument);
    m_chkOpen = checkBox(m_fraDocument, "chkOpen", "Open");
    m_chkPrint = checkBox(m_fraDocument, "chkPrint", "Print");
    docLayout->addWidget(m_chkOpen);
    docLayout->addWidget(m_chkPrint);

    m_fraPages = frame(this, "fraPages", QStringLiteral("Pages"));
    auto* pagesGrid = new QGridLayout(m_fraPages);
    for (int i = 0; i < 2; ++i) {
        m_optPages[std::size_t(i)] = new QRadioButton(i == 0 ? QStringLiteral("All") : QStringLiteral("Range"), m_fraPages);
        m_optPages[std::size_t(i)]->setObjectName(QStringLiteral("optPages(%1)").arg(i));
        pagesGrid->addWidget(m_optPages[std::size_t(i)], i, 0);
        // Switching from one button to the other toggles both, so pagesEnable may run twice; it
        // reads the final state and gives the same result each time.
        connect(m_optPages[std::size_t(i)], &QRadioButton::toggled, this, [this] { pagesEnable(); });
    }
    m_txtFrom = lineEdit(m_fraPages, "txtFrom", 5);
    m_txtTo = lineEdit(m_fraPages, "txtTo", 5);
    pagesGrid->addWidget(new QLabel(QStringLiteral("From:"), m_fraPages), 1, 1);
    pagesGrid->addWidget(m_txtFrom, 1, 2);
    pagesGrid->addWidget(new QLabel(QStringLiteral("To:"), m_fraPages), 1, 3);
    pagesGrid->addWidget(m_txtTo, 1, 4);
    m_chkScale = checkBox(m_fraPages, "chkScale", "Scale to Printer Margins");
    pagesGrid->addWidget(m_chkScale, 2, 0, 1, 5);
    m_fraCopies = frame(this, "fraCopies", QStringLiteral("Copies"));
    auto* copiesLayout = new QHBoxLayout(m_fraCopies);
    m_txtCopies = lineEdit(m_fraCopies, "txtCopies", 4);
    copiesLayout->addWidget(new QLabel(QStringLiteral("Copies:"), m_fraCopies));
    copiesLayout->addWidget(m_txtCopies);

    // The position of a caption is the action number in ES_PerformAction. The doubled ampersand
    // shows as a single one, where a lone ampersand would mark a shortcut letter.
    const char* captions[] = {"Export", "Cancel", "Browse...", "Save && Exit"};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QLatin1String(captions[i]), this);
        button->setObjectName(QStringLiteral("cmdAction(%1)").arg(i));
        connect(button, &QPushButton::clicked, this, [this, i] { ES_PerformAction(i); });
        m_cmdAction[std::size_t(i)] = button;
    }
    // The layout moves the Browse button into the file path frame, so it disappears with that
    // frame on the print form.
    pathGrid->addWidget(m_cmdAction[2], 0, 2);

    auto* commandBar = new QLabel(this);
    commandBar->setObjectName(QStringLiteral("imgCommandBar"));
    commandBar->setPixmap(vq::ProgramPicture(QStringLiteral("CommandBar")));
    commandBar->setFixedHeight(commandBar->pixmap().height() / 2);
    commandBar->setScaledContents(true);
    // Ignoring the picture's own width lets the bar stretch or shrink with the window instead of
    // forcing a minimum width on it.
    commandBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* right = new QGridLayout;
    right->addWidget(m_lsvDocFormats, 0, 0, 1, 3);
    right->addWidget(m_fraReportType, 1, 0);
    right->addWidget(m_fraRowSelection, 1, 1);
    right->addWidget(m_fraDocOptions, 1, 2);
    right->addWidget(m_fraFilePath, 2, 0, 1, 2);
    right->addWidget(m_fraDocument, 2, 2);
    right->addWidget(m_fraPages, 3, 0, 1, 2);
    right->addWidget(m_fraCopies, 3, 2);
    auto* body = new QHBoxLayout;
    body->addWidget(m_shlPrinters);
    body->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdAction[3]);
    buttons->addStretch();
    buttons->addWidget(m_cmdAction[0]);
    buttons->addWidget(m_cmdAction[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(commandBar);
    layout->addLayout(buttons);
}

frmExportSettings::~frmExportSettings() = default;

// settingsRead must come before layoutForFormType: it ends by enabling page and sample boxes
// according to the settings, and the layout step then disables the ones that do not apply. The
// other way round they would be enabled again.
bool frmExportSettings::ES_FormLoad()
{
    return vq::TrapOk(label("ES_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        if (m_charts || m_grr)
            m_singleDoc = true;
        // This count selects the mode of the whole form. Three caller documents give 3, charts or
        // m_grr give 1 even with an empty list, and 0 means the rows come from the settings
        // folder.
        m_documentCount = m_singleDoc ? 1 : long(m_previewDocuments.size());
        settingsRead();
        layoutForFormType();
        printerSelect();
        listFill();
    });
}

bool frmExportSettings::ES_FormActivate()
{
    return vq::TrapOk(label("ES_FormActivate"), [&] {
        if (!FirstActivation())
            return;
        update();
        // The focus starts on Cancel, so a stray press of the space bar does not start an export.
        m_cmdAction[1]->setFocus();
    });
}

// Saves nothing: settings are written in ES_PerformAction, so closing by the title bar leaves the
// stored ones as they were.
bool frmExportSettings::ES_FormUnload()
{
    vq::TrapOk(label("ES_FormUnload"), [&] {
        ActionReturnDefault();
        hide();
    });
    return true;
}

// Puts the stored settings into the controls. Values outside the expected range fall back to a
// valid choice, since several of them index a button array.
void frmExportSettings::settingsRead()
{
    m_optReportType[settingOn(278) ? 1 : 0]->setChecked(true);
    // Clamped to the three buttons: a stored 7 selects "Shown" and a stored -1 selects "All".
    m_optRowSelection[std::size_t(std::clamp(long(INIValueGet(108).ToLong()), 0L, 2L))]->setChecked(true);
    m_txtCopies->setText(QString::number(INIValueGet(109).ToLong()));
    m_optPages[INIValueGet(110).ToLong() == 1 ? 1 : 0]->setChecked(true);
    // Setting 111 has two entries, the first page at 0 and the last page at 1.
    m_txtFrom->setText(QString::number(INIValueGet(111, 0).ToLong()));
    m_txtTo->setText(QString::number(INIValueGet(111, 1).ToLong()));
    m_chkOpen->setChecked(settingOn(112));
    m_chkPrint->setChecked(settingOn(113));
    m_chkAllSamples->setChecked(settingOn(115));
    m_optDocType[INIValueGet(116).ToLong() == 1 ? 1 : 0]->setChecked(true);
    m_txtFileSuffix->setText(INIValueGet(117).ToString());
    m_chkScale->setChecked(settingOn(243));
    m_folder = INIValueGet(114).ToString();
    if (m_folder.trimmed().isEmpty()) {
        // The user's documents folder is the offered default; a fresh account may not have it
        // yet, and an export into the folder offered must not fail for that.
        m_folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir().mkpath(m_folder);
    }
    // Called explicitly because toggled is sent on a change only. If "All Samples" is stored as
    // off, for example, the box is already unchecked and sends no signal.
    pagesEnable();
    folderShow();
    samplesFill();
    samplesEnable();
}

// Form type 1 is the print form and any other value the export form; each hides the frames of the
// other. Then the choices that do not apply to documents handed in by the caller are disabled.
void frmExportSettings::layoutForFormType()
{
    const bool print = m_formType == 1;
    setWindowTitle(print ? QStringLiteral("Print") : QStringLiteral("Export to PDF"));
    m_cmdAction[0]->setText(print ? QStringLiteral("Print") : QStringLiteral("Export"));
    setProperty("HelpContextID", print ? 42 : 41);
    m_fraFilePath->setVisible(!print);
    m_fraDocument->setVisible(!print);
    m_fraPages->setVisible(print);
    m_fraCopies->setVisible(print);
    if (m_documentCount > 0) {
        m_fraRowSelection->setEnabled(false);
        m_fraReportType->setEnabled(false);
        // A single document takes no page range. Its options frame stays enabled for charts and
        // m_grr.
        if (m_singleDoc) {
            m_optPages[0]->setEnabled(false);
            m_optPages[1]->setEnabled(false);
            m_txtFrom->setEnabled(false);
            m_txtTo->setEnabled(false);
            if (!m_charts && !m_grr)
                m_fraDocOptions->setEnabled(false);
        }
    }
    // For m_grr this leaves the frame enabled but its sample controls disabled, so the report type
    // buttons are what can still be changed there. settingsWrite matches this by saving setting
    // 116 alone in that case.
    if (!m_charts && m_documentCount > 0) {
        m_chkAllSamples->setEnabled(false);
        boxLook(m_cboStart, false);
        boxLook(m_cboEnd, false);
    }
}

// Fills the printer list and selects the printer chosen earlier in the session, or else the system
// default. If neither can be found in the list, no row is selected.
void frmExportSettings::printerSelect()
{
    m_shlPrinters->clear();
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        m_shlPrinters->addItem(EAPrinterListName(name));
    const QString wanted = EACurrentPrinter().isEmpty() ? QPrinterInfo::defaultPrinterName() : EACurrentPrinter();
    // The rows show the name as EAPrinterListName gives it, while the remembered name is a system
    // name, so both spellings are tried.
    for (const QString& candidate : {wanted, EAPrinterListName(wanted)}) {
        const QList<QListWidgetItem*> found = m_shlPrinters->findItems(candidate, Qt::MatchExactly);
        if (!found.isEmpty()) {
            m_shlPrinters->setCurrentItem(found.first());
            return;
        }
    }
}

// Turns the selected row back into a system printer name and remembers it. With no printer
// installed it returns false and leaves the remembered name alone; with no match it takes the
// first printer and says so.
bool frmExportSettings::printerChoose()
{
    const QStringList system = QPrinterInfo::availablePrinterNames();
    if (system.isEmpty())
        return false;
    const QString chosen = m_shlPrinters->currentItem() ? m_shlPrinters->currentItem()->text() : QString();
    // The row's text is tried as it stands and then in its device form; a name is accepted when
    // the system lists it.
    for (const QString& candidate : {chosen, EAPrinterDeviceName(chosen)})
        if (!candidate.isEmpty() && system.contains(candidate)) {
            EACurrentPrinter() = candidate;
            return true;
        }
    // The stored printer is gone: say which one prints instead.
    EACurrentPrinter() = system.first();
    MCMsgBox(QStringLiteral("Printer"),
             QStringLiteral("The printer \"") + chosen + QStringLiteral("\" was not found.\r\nPrinting goes to \"") +
                 system.first() + QStringLiteral("\"."),
             mbInformation, this);
    return true;
}

// Fills the list in one of two ways: files of the settings folder with size and date, or the
// caller's documents by name alone. In the first case the names from setting 107 are selected, in
// the second every row is.
void frmExportSettings::listFill()
{
    m_lsvDocFormats->clear();
    const QString icon = m_singleDoc ? QStringLiteral("Chart_S") : QStringLiteral("FormDesigns_S");
    const QPixmap picture = vq::ProgramPicture(icon);
    if (m_documentCount == 0) {
        m_lsvDocFormats->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Modified")});
        m_lsvDocFormats->setColumnWidth(0, 277);
        m_lsvDocFormats->setColumnWidth(1, 87);
        m_lsvDocFormats->headerItem()->setTextAlignment(1, Qt::AlignRight);
        QStringList wanted;
        const QString stored = INIValueGet(107).ToString();
        const QString current = gProgramState().SettingsName[0];
        if (stored.isEmpty())
            wanted << current;
        else
            wanted = stored.split(u'\t');
        // The current name goes to the front because single selection keeps only the first entry.
        // With "A" and "B" stored and "C" current, setting 127 on and 128 off selects C; with 127
        // off it would be A.
        if (!stored.isEmpty() && settingOn(127))
            wanted.prepend(current);
        const bool several = settingOn(128);
        // Set before any row is selected, as the mode governs how many rows can stay selected.
        m_lsvDocFormats->setSelectionMode(several ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
        if (!several && !wanted.isEmpty())
            wanted = QStringList{wanted.first()};
        const QString folder = gProgramState().SettingsFolder[0];
        // Both sides are put in upper case, so the extension matches regardless of case.
        const QString extension = gProgramState().SettingsExtension[0].toUpper();
        QStringList names;
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase))
            if (file.suffix().toUpper() == extension)
                names << file.absoluteFilePath();
        for (const QString& path : names) {
            auto* item = new QTreeWidgetItem(m_lsvDocFormats);
            // This text is what settingsWrite saves to setting 107 and what is compared, ignoring
            // case, with the wanted names at the next load.
            const QString name = Utilix().FilName(path, true);
            item->setText(0, name);
            item->setData(0, Qt::UserRole, QStringLiteral("ID") + name);
            item->setIcon(0, picture);
            item->setText(1, Utilix().FormatFileSizes(Utilix().FilGetSize(path)));
            item->setTextAlignment(1, Qt::AlignRight);
            item->setText(2, Utilix().FilGetModified(path));
            for (const QString& w : wanted)
                if (w.compare(name, Qt::CaseInsensitive) == 0)
                    item->setSelected(true);
        }
    } else {
        m_lsvDocFormats->setHeaderLabels({QStringLiteral("Name")});
        m_lsvDocFormats->setSelectionMode(QAbstractItemView::MultiSelection);
        // The row identifiers count from 1 and the caller's names from 0. Rows must stay in the
        // caller's order, because confirmChecks uses the row number as the index into
        // m_previewDocuments.
        for (long i = 1; i <= m_documentCount; ++i) {
            auto* item = new QTreeWidgetItem(m_lsvDocFormats);
            item->setText(0, m_singleDoc ? m_singleDocName : m_previewDocumentsFD.value(int(i - 1)));
            item->setData(0, Qt::UserRole, QStringLiteral("ID%1").arg(i));
            item->setIcon(0, picture);
            item->setSelected(true);
        }
    }
    // An empty list leaves nothing to run, so the first button is disabled; the others still work.
    m_cmdAction[0]->setEnabled(m_lsvDocFormats->topLevelItemCount() > 0);
}

// Entry "File: 1" has index 0, and settings 119 and 120 store these zero-based indexes.
void frmExportSettings::samplesFill()
{
    const long n = sampleCount();
    for (QComboBox* list : {m_cboStart, m_cboEnd}) {
        list->clear();
        for (long i = 1; i <= n; ++i)
            list->addItem(QStringLiteral("File: %1").arg(i));
    }
    // The clamp needs an upper limit of at least 0, so it is skipped when there are no samples.
    // With 5 samples a stored 9 becomes 4, the last entry.
    if (n > 0) {
        m_cboStart->setCurrentIndex(int(std::clamp(long(INIValueGet(119).ToLong()), 0L, n - 1)));
        m_cboEnd->setCurrentIndex(int(std::clamp(long(INIValueGet(120).ToLong()), 0L, n - 1)));
    }
}

// Looks at the check box alone and not at the form type, so at load it has to run before
// layoutForFormType. The boxes are usable when "All Samples" is off.
void frmExportSettings::samplesEnable()
{
    const bool lists = !m_chkAllSamples->isChecked();
    boxLook(m_cboStart, lists);
    boxLook(m_cboEnd, lists);
}

// The From and To boxes are usable while "Range" is chosen. As with the samples, layoutForFormType
// may disable them afterwards.
void frmExportSettings::pagesEnable()
{
    const bool range = m_optPages[1]->isChecked();
    boxLook(m_txtFrom, range);
    boxLook(m_txtTo, range);
}

bool frmExportSettings::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lsvDocFormats && event->type() == QEvent::FocusOut && m_lsvDocFormats->selectedItems().isEmpty() &&
        m_lsvDocFormats->currentItem())
        m_lsvDocFormats->currentItem()->setSelected(true);
    // The focus event itself is not consumed, so the list still handles losing the focus.
    return DialogProtocol::eventFilter(watched, event);
}

// The label is never shown; it lends its width, at least 380 pixels, to the shortening of the
// path. Only the title is shortened, m_folder keeps the full path.
void frmExportSettings::folderShow()
{
    QLabel measure;
    measure.resize(std::max(380, m_fraFilePath->width() - 20), 20);
    m_fraFilePath->setTitle(QStringLiteral("Folder: ") + Utilix().PathEllipseGet(&measure, m_folder, DT_PATH_ELLIPSIS));
}

// Stops at the first check that fails or question that is declined and returns false, after which
// the window stays open. Besides checking, it marks deselected documents and may switch off the
// question about a missing file name.
bool frmExportSettings::confirmChecks()
{
    // With a limited sample range the chart selection is worked out in advance for just those
    // samples, and a count of 0 charts stops the export. The check is skipped for all samples and
    // for chart type -1.
    if (m_charts && !m_chkAllSamples->isChecked() && m_chartType != -1) {
        vq::VArray ids;
        long count = -1;
        DISMExportList(ids, count, 0, 0, m_cboStart->currentIndex(), m_cboEnd->currentIndex(), -1, 0);
        QString feat, axis;
        long charts = 0;
        vq::VArray featIDs, axisIDs;
        // The test draw needs a picture to draw on.
        vq::PictureBox probe;
        probe.setSizePixels(QSize(320, 240));
        CHChartSelectionInfo(&probe, m_chartType, feat, axis, charts, featIDs, axisIDs, vq::Variant(ids));
        if (charts <= 0) {
            MCMsgBox(QStringLiteral("No Charts"), QStringLiteral("No charts can be generated from the current document options."),
                     mbInformation, this);
            return false;
        }
    }
    if (m_formType == 1) {
        // The page numbers are checked when "Range" is chosen; with "All" their content does not
        // matter.
        if (m_optPages[1]->isChecked() && !EAPageRangeValid(m_txtFrom->text(), m_txtTo->text())) {
            MCMsgBox(QStringLiteral("Invalid Range"), QStringLiteral("Not a valid page range."), mbInformation, this);
            return false;
        }
        if (!EACopiesValid(m_txtCopies->text())) {
            MCMsgBox(QStringLiteral("Invalid Copies"), QStringLiteral("Copies must be a whole number from 1 to 9999."),
                     mbInformation, this);
            return false;
        }
    }
    // Trimmed, so a name of blanks counts as no name.
    const QString name = m_txtFileName->text().trimmed();
    // Without a name, opening or printing, an export would have no result at all, so it is
    // refused.
    if (m_formType == 0 && name.isEmpty() && !m_chkOpen->isChecked() && !m_chkPrint->isChecked()) {
        MCMsgBox(QStringLiteral("No Action Requested"),
                 QStringLiteral("You have not requested any export action.\r\n\r\nChose open, print, or type a file name."),
                 mbInformation, this);
        return false;
    }
    // Row number and array index are the same here: deselecting the second of three rows turns
    // entry 1 into -1, which exportRun in frmDocumentPreview reads as "leave out". The count test
    // keeps folder rows out of this, and the size test covers a single document that came without
    // a list.
    for (int i = 0; i < m_lsvDocFormats->topLevelItemCount() && m_documentCount > 0; ++i)
        if (!m_lsvDocFormats->topLevelItem(i)->isSelected() && std::size_t(i) < m_previewDocuments.size())
            m_previewDocuments[std::size_t(i)] = -1;
    // This point is reached with an empty name when open or print is ticked. The question is asked
    // while setting 118 is on.
    if (m_formType == 0 && name.isEmpty() && settingOn(118)) {
        bool ask = true;
        const long answer = MCMsgBox(QStringLiteral("No File Name"),
                                     QStringLiteral("You have not entered a file name.\r\nNo file will be saved.\r\n\r\n"
                                                    "Do you wish to continue?"),
                                     mbYesNo, this, false, true, &ask);
        // The wish not to be asked again is stored before the answer is looked at, so it holds for
        // a "no" as well.
        if (!ask)
            INIValueSet(118, vq::Variant(0L));
        if (answer != arYes)
            return false;
    }
    if (m_formType == 0 && !name.isEmpty()) {
        if (!Utilix().FilValidName(name)) {
            MCMsgBoxFileNameValid();
            return false;
        }
        // The typed name gets its extension here: "report" is looked up as report.pdf in the
        // chosen folder. Any answer but yes goes back to the form.
        if (Utilix().FilExists(Utilix().PathBuild(m_folder, name + QStringLiteral(".pdf"))) &&
            MCMsgBox(QStringLiteral("File Exists"),
                     QStringLiteral("The file name specified already exists.\r\n\r\nDo you wish to overwrite?"), mbYesNo,
                     this) != arYes)
            return false;
    }
    return true;
}

// Saves the choices that the current mode leaves open to the user, so that printing a caller's
// documents does not overwrite what was stored for folder exports. It also runs for "Save & Exit",
// where confirmChecks has not been called.
void frmExportSettings::settingsWrite()
{
    m_fileName = m_txtFileName->text();
    printerChoose();
    if (m_documentCount == 0) {
        QStringList names;
        for (int i = 0; i < m_lsvDocFormats->topLevelItemCount(); ++i)
            if (m_lsvDocFormats->topLevelItem(i)->isSelected())
                names << m_lsvDocFormats->topLevelItem(i)->text(0);
        // Joined with tabs, the separator listFill splits at.
        INIValueSet(107, vq::Variant(names.join(u'\t')));
        for (long i = 0; i < 3; ++i)
            if (m_optRowSelection[std::size_t(i)]->isChecked())
                INIValueSet(108, vq::Variant(i));
    }
    // Charts use the sample range too, so they save it along with the report type; m_grr saves the
    // report type alone.
    if (m_documentCount == 0 || m_charts) {
        INIValueSet(115, vq::Variant(m_chkAllSamples->isChecked() ? 1L : 0L));
        // An empty box has index -1, which is stored as 0.
        INIValueSet(119, vq::Variant(long(std::max(0, m_cboStart->currentIndex()))));
        INIValueSet(120, vq::Variant(long(std::max(0, m_cboEnd->currentIndex()))));
        INIValueSet(116, vq::Variant(m_optDocType[1]->isChecked() ? 1L : 0L));
    } else if (m_grr) {
        INIValueSet(116, vq::Variant(m_optDocType[1]->isChecked() ? 1L : 0L));
    }
    // Since "Save & Exit" skips the checks, the text may be invalid here; the stored number of
    // copies then stays.
    if (EACopiesValid(m_txtCopies->text()))
        INIValueSet(109, vq::Variant(m_txtCopies->text().trimmed().toLong()));
    INIValueSet(278, vq::Variant(m_optReportType[1]->isChecked() ? 1L : 0L));
    INIValueSet(110, vq::Variant(m_optPages[1]->isChecked() ? 1L : 0L));
    // An invalid range is likewise not saved. The two pages are compared and written separately,
    // each one only if it differs from what is stored.
    if (EAPageRangeValid(m_txtFrom->text(), m_txtTo->text())) {
        if (INIValueGet(111, 0).ToLong() != m_txtFrom->text().trimmed().toLong())
            INIValueSet(111, vq::Variant(m_txtFrom->text().trimmed().toLong()), 0);
        if (INIValueGet(111, 1).ToLong() != m_txtTo->text().trimmed().toLong())
            INIValueSet(111, vq::Variant(m_txtTo->text().trimmed().toLong()), 1);
    }
    INIValueSet(243, vq::Variant(m_chkScale->isChecked() ? 1L : 0L));
    INIValueSet(112, vq::Variant(m_chkOpen->isChecked() ? 1L : 0L));
    INIValueSet(113, vq::Variant(m_chkPrint->isChecked() ? 1L : 0L));
    INIValueSet(114, vq::Variant(m_folder));
    INIValueSet(117, vq::Variant(m_txtFileSuffix->text()));
}

// Carries out one button: 0 export or print, 1 cancel, 2 browse, 3 save and exit. Actions that end
// the dialog break out of the switch to the common close; the others return from inside it and
// leave the window open.
bool frmExportSettings::ES_PerformAction(int index)
{
    // Message boxes and the folder browser keep events running, so a second click could arrive
    // while the first is still being handled; it is turned away here.
    if (m_busy)
        return false;
    m_busy = true;
    const bool done = vq::TrapOk(label("ES_PerformAction"), [&] {
        switch (index) {
        case 0:
            if (!confirmChecks())
                return;
            settingsWrite();
            // The settings are written before the result is set, so a caller that sees
            // arDataChanged finds them stored.
            m_actionReturnEvent = arDataChanged;
            break;
        case 1:
            m_actionReturnEvent = arCancel;
            break;
        case 2: {
            frmObjectBrowser browser(this);
            browser.setFormType(2);
            browser.setFolder(m_folder);
            // A cancelled browser or a blank folder keeps the previous one.
            if (browser.ShowModal() == arDataChanged && !browser.Folder().trimmed().isEmpty())
                m_folder = browser.Folder();
            folderShow();
            return;
        }
        case 3:
            settingsWrite();
            // The settings are saved, but the caller sees a cancel and starts no run; exportRun,
            // for one, goes on only with arDataChanged.
            m_actionReturnEvent = arCancel;
            break;
        default:
            return;
        }
        // The dialog is finished at this point, so no further action can be clicked while it
        // closes.
        for (QPushButton* button : m_cmdAction)
            button->setEnabled(false);
        close();
    });
    // Reset outside the trapped block, so an early return or a trapped error does not leave the
    // buttons locked.
    m_busy = false;
    return done;
}
