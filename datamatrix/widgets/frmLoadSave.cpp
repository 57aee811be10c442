/*
 * Runs the dialog that saves, opens or merges a matrix file, for m_formType 1, 2 and 3.
 * LS_FormLoad sets captions, column widths and the folder, then LS_ListFill turns the folder's
 * files into rows that carry their path and type. Selecting a row copies its name into the name
 * box, and LS_PerformAction builds the path from that box and m_folder. On success it leaves the
 * path in m_file and arDataChanged in m_actionReturnEvent. Changes the code itself makes to the
 * list are kept from the row handlers by m_filling or a signal blocker.
 */
#include "frmLoadSave.h"

#include "DialogTestHook.h"
#include "RuntimeError.h"
#include "TextCodec1252.h"
#include "Units.h"
#include "Variant.h"
#include "basDataInterfaceFile.h"

#include "ProgramState.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsUtilix.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The order matches the header labels and the index under which each width is saved, so moving a
// column would give it another column's stored width.
enum Column { colName = 0, colSize, colModified, colSamples, colItems, colFeatures, kColumns };
// Data kept on the name column of each row: the search key ("ID" plus the shown name), the full
// path, and whether the file is a .vqm, whose extension the list hides.
enum Role { roleKey = Qt::UserRole, rolePath, roleNative };

QString label(const char* name)
{
    return QStringLiteral("frmLoadSave: ") + QLatin1String(name);
}

int px(double twips)
{
    return qRound(vq::TwipsToPixelsX(twips));
}

// One picker is shared by all dialogs. It starts out empty, and LS_Browse then shows a QFileDialog
// instead.
frmLoadSave::FolderPicker& folderPicker()
{
    static frmLoadSave::FolderPicker picker;
    return picker;
}

bool endsWithIgnoringCase(const QString& text, const char* tail)
{
    return text.endsWith(QLatin1String(tail), Qt::CaseInsensitive);
}

// Fields 1, 2 and 3 of the file's first line (samples, items, features); one space stands for a
// blank or missing field. False when the file could not be opened for lack of permission.
bool firstLineCounts(const QString& path, QStringList& counts)
{
    // Filled before anything can fail, so the caller has three printable values on every way out.
    counts = {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
    // A file in use or unreadable gives false, which the list shows as "Locked"; a failed open
    // after these checks raises an error instead.
    if (DIMXFileInUse(path) || !QFileInfo(path).isReadable())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        vq::Raise(vq::errPathFileAccess);
    // At most 4096 bytes are read, so a file with a huge first line does not slow the listing;
    // fields beyond that point count as missing.
    QByteArray line = file.readLine(4096);
    // Removes "\n" as well as "\r\n", which would otherwise stay attached to the last field.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    const QStringList fields = vq::DecodeTextFile(line).split(QLatin1Char('\t'));
    for (int i = 0; i < 3; ++i) {
        // value() gives an empty string past the end of the list, so short lines need no check.
        // Field 0 is skipped: "X", "12", "", "7" yields "12", " " and "7".
        const QString field = fields.value(i + 1);
        if (!field.trimmed().isEmpty())
            counts[i] = field;
    }
    return true;
}

} // namespace

void frmLoadSave::SetFolderPicker(FolderPicker picker)
{
    folderPicker() = std::move(picker);
}

frmLoadSave::frmLoadSave(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmLoadSave"), QStringLiteral("File Action"))
{
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false); // the one dialog that can be resized
    m_lsvFiles = new QTreeWidget(this);
    m_lsvFiles->setObjectName(QStringLiteral("lsvFiles"));
    m_lsvFiles->setRootIsDecorated(false);
    m_lsvFiles->setUniformRowHeights(true);
    m_lsvFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts through the Rename command alone, which calls editItem itself; clicks and
    // keys do not open an editor.
    m_lsvFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With this policy right-button events are delivered to the list itself, where eventFilter
    // opens the menu on release.
    m_lsvFiles->setContextMenuPolicy(Qt::PreventContextMenu);
    m_txtFile = new QLineEdit(this);
    m_txtFile->setObjectName(QStringLiteral("txtFile"));
    m_txtFile->setMaxLength(250);
    m_cmdAction = new QPushButton(this);
    m_cmdAction->setObjectName(QStringLiteral("cmdAction"));
    m_cmdBrowse = new QPushButton(QStringLiteral("Browse..."), this);
    m_cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    m_cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCopy = new QPushButton(this);
    m_cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
    m_cmdCopy->setToolTip(QStringLiteral("Copy"));
    m_cmdDelete = new QPushButton(this);
    m_cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    m_cmdDelete->setToolTip(QStringLiteral("Delete"));
    // Stays hidden; captionSet passes it to PathEllipseGet when it builds the window title.
    m_lblFolder = new QLabel(this);
    m_lblFolder->setObjectName(QStringLiteral("lblFolder"));
    m_lblFolder->setFixedWidth(px(4500));
    m_lblFolder->hide();

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(m_txtFile, 1);
    nameRow->addWidget(m_cmdAction);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_cmdCopy);
    buttonRow->addWidget(m_cmdDelete);
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_cmdBrowse);
    buttonRow->addWidget(m_cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lsvFiles, 1);
    layout->addLayout(nameRow);
    layout->addLayout(buttonRow);
    resize(px(8200), px(5200));

    connect(m_cmdAction, &QPushButton::clicked, this, [this] { LS_PerformAction(); });
    connect(m_cmdBrowse, &QPushButton::clicked, this, [this] { LS_Browse(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { close(); });
    connect(m_cmdCopy, &QPushButton::clicked, this, [this] { LS_FileCommand(fcCopy); });
    connect(m_cmdDelete, &QPushButton::clicked, this, [this] { LS_FileCommand(fcDelete); });
    connect(m_lsvFiles, &QTreeWidget::itemSelectionChanged, this, [this] { rowSelected(); });
    connect(m_lsvFiles, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // Double-clicking acts when opening or merging; in the save form it does not trigger an
        // overwrite.
        if ((m_formType != 2 && m_formType != 3) || !item)
            return;
        // Clearing first makes the selection change again even if the row was already selected, so
        // rowSelected runs and refreshes the name box before the action reads it.
        m_lsvFiles->clearSelection();
        item->setSelected(true); // the row's name goes into the name box
        LS_PerformAction();
    });
    connect(m_lsvFiles, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        labelEdited(item, column);
    });
    // textEdited comes from typing alone, so a name set by rowSelected does not drop the
    // highlight. textChanged comes from both and keeps the buttons up to date.
    connect(m_txtFile, &QLineEdit::textEdited, this, [this](const QString& text) { nameEdited(text); });
    connect(m_txtFile, &QLineEdit::textChanged, this, [this] { controlsEnable(); });
    m_txtFile->installEventFilter(this);
    m_lsvFiles->installEventFilter(this);
    // Mouse events reach the viewport while key events reach the list widget, so both need the
    // filter.
    m_lsvFiles->viewport()->installEventFilter(this);
}

frmLoadSave::~frmLoadSave() = default;

bool frmLoadSave::LS_FormLoad()
{
    return vq::TrapOk(label("LS_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        // Any other form type becomes 0, the value the other methods test to turn their actions
        // off.
        if (m_formType < 1 || m_formType > 3) {
            m_formType = 0;
            errorViewShow();
            return;
        }
        static const char* titles[] = {"Save As", "Open", "Merge File"};
        static const char* actions[] = {"Save", "Open", "Merge"};
        static const int help[] = {2, 1, 3};
        // The three tables are indexed by form type minus one: type 2 reads entry 1, giving
        // "Open", "Open" and help topic 1.
        m_title = QLatin1String(titles[m_formType - 1]);
        m_cmdAction->setText(QLatin1String(actions[m_formType - 1]));
        setProperty("HelpContextID", help[m_formType - 1]);
        m_lsvFiles->setHeaderLabels(
            {QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Modified"), QStringLiteral("Samples"),
             QStringLiteral("Items"), QStringLiteral("Features")});
        m_storedWidths.clear();
        for (int c = 0; c < kColumns; ++c) {
            // Saved widths are in twips, and a column without one takes 1200. The pixel values are
            // kept for columnsFit, which runs again once the list has its final size.
            const double width = INIValueGet(72, c).IsEmpty() ? 1200 : INIValueGet(72, c).ToDouble();
            m_storedWidths.push_back(px(width));
            m_lsvFiles->setColumnWidth(c, px(width));
        }
        m_cmdCopy->setIcon(QIcon(LoadResPicture(QStringLiteral("Copy_S"), true)));
        m_cmdDelete->setIcon(QIcon(LoadResPicture(QStringLiteral("Delete_S"), true)));
        clsUtilix& utx = Utilix();
        // A folder given by the caller comes first, then the one saved by the last accepted
        // action. If the result does not exist, the data folder replaces it.
        if (m_folder.isEmpty())
            m_folder = INIValueGet(73).ToString();
        if (!utx.FolExists(m_folder))
            m_folder = gProgramState().DataFolder;
        LS_ListFill();
        m_txtFile->setText(m_file);
        controlsEnable();
    });
}

// Replaces the file list with a single error row for an invalid form type. It relies on m_formType
// already being 0, so that controlsEnable turns off the action, copy and delete buttons; Cancel
// remains usable.
void frmLoadSave::errorViewShow()
{
    m_actionReturnEvent = 12;
    m_title = QStringLiteral("File Action");
    setWindowTitle(m_title);
    setProperty("HelpContextID", 0);
    m_cmdAction->hide();
    m_cmdBrowse->hide();
    m_lsvFiles->clear();
    m_lsvFiles->setColumnCount(1);
    m_lsvFiles->setHeaderLabels({QStringLiteral("Error Warning")});
    // The lower limit of 0 keeps the width from going negative on a very narrow list.
    m_lsvFiles->setColumnWidth(0, std::max(0, m_lsvFiles->width() - px(100)));
    auto* row = new QTreeWidgetItem(m_lsvFiles, {QStringLiteral("An error occurred processing requested action")});
    row->setIcon(0, QIcon(LoadResPicture(QStringLiteral("Error_S"), true)));
    m_lsvFiles->setEnabled(false);
    m_txtFile->setEnabled(false);
    controlsEnable();
}

bool frmLoadSave::LS_ListFill()
{
    return vq::TrapOk(label("LS_ListFill"), [&] {
        m_filling = true;
        // The destructor clears the flag on the early return and when an error is thrown. A flag
        // left set would make rowSelected and labelEdited ignore the user from then on.
        struct Filling {
            bool& flag;
            ~Filling() { flag = false; }
        } filling{m_filling};
        m_lsvFiles->clear();
        clsUtilix& utx = Utilix();
        // The title is set before the files are read, so it names the new folder even when no file
        // list comes back.
        captionSet();
        const UtxFilesRef files = utx.FilList(m_folder);
        if (!files)
            return;
        struct Row {
            QString shown;
            UtxFileRef file;
            bool native, xml;
        };
        std::vector<Row> rows;
        for (const UtxFileRef& file : *files) {
            const QString type = utx.FilType(file->Name()).toLower();
            const bool native = type == QLatin1String("vqm");
            const bool xml = type == QLatin1String("xml");
            // Saving lists .vqm files alone; opening and merging also list .xml and .vdm.
            if (!native && !(m_formType != 1 && (xml || type == QLatin1String("vdm"))))
                continue;
            // "plan.vqm" is shown as "plan", while "plan.xml" keeps its extension. LS_PathOf and
            // the rename code put the hidden extension back.
            rows.push_back({native ? utx.FilName(file->Name(), true) : file->Name(), file, native, xml});
        }
        // Rows sort by the shown name without regard to case; names that compare equal stay in the
        // order the folder listing gave.
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return a.shown.compare(b.shown, Qt::CaseInsensitive) < 0;
        });
        const QString session = gProgramState().SessionFile;
        for (const Row& r : rows) {
            auto* item = new QTreeWidgetItem(m_lsvFiles);
            item->setText(colName, r.shown);
            item->setData(colName, roleKey, QStringLiteral("ID") + r.shown);
            item->setData(colName, rolePath, r.file->Path());
            item->setData(colName, roleNative, r.native);
            item->setIcon(colName, QIcon(LoadResPicture(r.xml ? QStringLiteral("Xml_S") : QStringLiteral("VelquorDoc_S"), true)));
            item->setText(colSize, utx.FormatFileSizes(r.file->Size()));
            item->setText(colModified, vq::Variant::FromDateTime(r.file->DateLastModified()).ToString());
            for (int c : {colSize, colSamples, colItems, colFeatures})
                item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            // Comparing as QFileInfo rather than as text lets two spellings of the same location
            // match. The session file is marked "Open" without its first line being read.
            const bool isSession = !session.isEmpty() && QFileInfo(session) == QFileInfo(r.file->Path());
            QStringList counts = {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
            if (isSession) {
                counts[0] = QStringLiteral("Open");
            } else if (r.xml) {
                counts[0] = QStringLiteral("XML File");
            } else {
                // Errors are caught for each row, so one file that cannot be opened is reported
                // and shown with blank counts while the listing goes on.
                try {
                    if (!firstLineCounts(r.file->Path(), counts))
                        counts[0] = QStringLiteral("Locked");
                } catch (const vq::RuntimeError& e) {
                    vq::ReportError(e.Number(), e.Description(), label("LS_ListFill"));
                }
            }
            for (int i = 0; i < 3; ++i)
                item->setText(colSamples + i, counts[i]);
        }
        columnsFit();
    });
}

// Uses the stored widths if every column's content fits its width and the sum fits the view;
// otherwise MCListColumnsFit works them out. Six stored columns of 80 pixels need a view of at
// least 480, and a name needing 120 rules them out even then.
void frmLoadSave::columnsFit()
{
    // The error view has one column and may have no stored widths, so the size is checked before
    // indexing.
    if (m_formType == 0 || m_storedWidths.size() != kColumns)
        return;
    const std::vector<int> needs = MCListColumnNeeds(m_lsvFiles);
    int total = 0;
    bool whole = true;
    for (int c = 0; c < kColumns; ++c) {
        total += m_storedWidths[c];
        whole = whole && m_storedWidths[c] >= needs[c];
    }
    if (whole && total <= m_lsvFiles->viewport()->width()) {
        for (int c = 0; c < kColumns; ++c)
            m_lsvFiles->setColumnWidth(c, m_storedWidths[c]);
        return;
    }
    MCListColumnsFit(m_lsvFiles, colName);
}

QString frmLoadSave::LS_PathOf(const QString& name) const
{
    return vq::Trap(label("LS_PathOf"), QString(), [&] {
        QString file = name;
        // When opening, "plan.xml" stays as typed and "plan" becomes "plan.vqm". When saving, the
        // older types are not recognised, so "plan.xml" becomes "plan.xml.vqm".
        const bool older = m_formType != 1 && (endsWithIgnoringCase(name, ".xml") || endsWithIgnoringCase(name, ".vdm"));
        if (!older && !endsWithIgnoringCase(name, ".vqm"))
            file += QStringLiteral(".vqm");
        return Utilix().PathBuild(m_folder, file);
    });
}

bool frmLoadSave::LS_PerformAction()
{
    return vq::Trap(label("LS_PerformAction"), false, [&] {
        const QString name = m_txtFile->text();
        if (name.trimmed().isEmpty() || m_formType == 0)
            return false;
        clsUtilix& utx = Utilix();
        const QString path = LS_PathOf(name);
        if (m_formType == 1 && utx.FilExists(path)) {
            const QString text = QStringLiteral("File already exists") +
                                 (utx.FilAttributesGet(path, vbReadOnly) ? QStringLiteral(" and is read only.")
                                                                         : QStringLiteral(".")) +
                                 kCrLf + kCrLf + QStringLiteral("Do you wish to overwrite?");
            // Any answer but Yes returns with the dialog still open, so another name can be
            // entered.
            if (MCMsgBox(QStringLiteral("Save As"), text, mbYesNo, this) != arYes)
                return false;
        }
        if (m_formType != 1 && !utx.FilExists(path)) {
            MCMsgBox(m_title, QStringLiteral("File not found:") + kCrLf + kCrLf + path, mbExclamation, this);
            return false;
        }
        // The result is recorded before close(), because FormUnload reads m_actionReturnEvent to
        // decide whether the column widths are saved. The folder setting is also written here, so
        // browsing and then cancelling does not change it.
        m_file = path;
        INIValueSet(73, m_folder);
        m_actionReturnEvent = arDataChanged;
        close();
        return true;
    });
}

bool frmLoadSave::LS_Browse()
{
    return vq::Trap(label("LS_Browse"), false, [&] {
        QString folder = m_folder;
        bool picked = false;
        if (folderPicker()) {
            picked = folderPicker()(this, folder);
        } else {
            QFileDialog dialog(this, QStringLiteral("Browse for Folder"), m_folder);
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly);
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            DialogTestHook::Arm(dialog);
            picked = dialog.exec() == QDialog::Accepted;
            folder = dialog.selectedFiles().value(0);
        }
        if (!picked)
            return false;
        // The folder is checked before m_folder changes, so a failed choice leaves the present
        // folder and list in place.
        if (!Utilix().FolExists(folder)) {
            MCMsgBox(QStringLiteral("Change Folder"),
                     QStringLiteral("Could not change to specified folder:") + kCrLf + kCrLf + folder, mbCritical, this);
            return false;
        }
        return LS_FolderSet(folder);
    });
}

bool frmLoadSave::LS_FolderSet(const QString& folder)
{
    // The folder is taken as given; LS_Browse has checked it beforehand. It lasts for this dialog
    // until LS_PerformAction saves it.
    m_folder = folder;
    return LS_ListFill();
}

// Carries out the button and menu commands on the highlighted row. False means there was no row to
// act on, the command is unknown, or the file operation did not succeed.
bool frmLoadSave::LS_FileCommand(int command)
{
    return vq::Trap(label("LS_FileCommand"), false, [&] {
        QTreeWidgetItem* item = highlighted();
        if (command == fcRefresh) {
            // Refilling the list destroys its items, so the row is remembered by name and looked
            // up again afterwards. Refresh comes before the row check because it needs no
            // selection.
            const QString shown = item ? item->text(colName) : QString();
            LS_ListFill();
            if (QTreeWidgetItem* again = rowFind(shown))
                again->setSelected(true);
            return true;
        }
        if (!item || m_formType == 0)
            return false;
        clsUtilix& utx = Utilix();
        const QString path = rowPath(item);
        switch (command) {
        case fcReadOnly:
            return utx.FilAttributesSet(path, utx.FilAttributesGet(path, vbReadOnly) ? 0 : vbReadOnly);
        case fcCopy: {
            const QString copy = utx.PathBuild(m_folder, QStringLiteral("Copy of ") + utx.FilName(path));
            if (!MCFileAction(faCopy, path, copy))
                return false;
            LS_ListFill();
            const bool native = endsWithIgnoringCase(copy, ".vqm");
            // Copying "plan.vqm" gives "Copy of plan.vqm", whose row is found under "Copy of plan"
            // because the list hides that extension.
            if (QTreeWidgetItem* row = rowFind(native ? utx.FilName(copy, true) : utx.FilName(copy)))
                row->setSelected(true);
            return true;
        }
        case fcDelete: {
            MCFileAction(faDelete, path);
            // The row is removed if the file is really gone, whatever the delete call returned.
            if (utx.FilExists(path))
                return false;
            // The position has to be read before the item is deleted. Deleting the last of five
            // rows, index 4, leaves four, and min(4, 3) selects the new last row.
            const int index = m_lsvFiles->indexOfTopLevelItem(item);
            delete item;
            const int count = m_lsvFiles->topLevelItemCount();
            if (count > 0)
                m_lsvFiles->topLevelItem(std::min(index, count - 1))->setSelected(true);
            controlsEnable();
            return true;
        }
        case fcRename:
            // The old name must be set before editing starts: labelEdited ignores changes while it
            // is empty and needs it to restore a refused label.
            m_editingName = item->text(colName);
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            m_lsvFiles->editItem(item, colName);
            return true;
        default:
            return false;
        }
    });
}

void frmLoadSave::labelEdited(QTreeWidgetItem* item, int column)
{
    // itemChanged also reports changes made by code, so only a new text in the name column during
    // a rename goes further.
    if (m_filling || column != colName || m_editingName.isEmpty() || !item || item->text(colName) == m_editingName)
        return;
    vq::TrapOk(label("LS_LabelEdit"), [&] {
        const QString newLabel = item->text(colName);
        const QString oldPath = rowPath(item);
        const bool native = item->data(colName, roleNative).toBool();
        // The list hides the .vqm extension, so it is added back here: "plan2" renames the file to
        // "plan2.vqm".
        const QString newName = native ? newLabel + QStringLiteral(".vqm") : newLabel;
        // The setData, setFlags and setText calls below would otherwise emit itemChanged and enter
        // this handler again.
        const QSignalBlocker block(m_lsvFiles);
        if (!newLabel.trimmed().isEmpty() && MCFileAction(faRename, oldPath, newName)) {
            item->setData(colName, roleKey, QStringLiteral("ID") + newLabel);
            // Key and path must follow the new name, or rowFind and the next file command would
            // still use the old one.
            item->setData(colName, rolePath, Utilix().PathBuild(m_folder, newName));
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_editingName.clear();
            m_txtFile->setText(newLabel);
            controlsEnable();
            return;
        }
        // Refused: the old label comes back and the edit starts again.
        item->setText(colName, m_editingName);
        // The new edit waits for the event loop, so the editor that is just finishing can close
        // first. The row may have been removed by then, so it is looked up in the list before use.
        // m_editingName is still set, so the retry is handled like the first attempt.
        QTimer::singleShot(0, this, [this, item] {
            if (m_lsvFiles->indexOfTopLevelItem(item) >= 0)
                m_lsvFiles->editItem(item, colName);
        });
    });
}

QMenu* frmLoadSave::LS_ContextMenu()
{
    return vq::Trap(label("LS_ContextMenu"), static_cast<QMenu*>(nullptr), [&] {
        // The menu is built once and kept as a child of the dialog; the states below are refreshed
        // on every call.
        if (!m_menu) {
            m_menu = new QMenu(this);
            const auto add = [&](const char* name, const QString& text, int command) {
                QAction* a = m_menu->addAction(text, this, [this, command] { LS_FileCommand(command); });
                a->setObjectName(QLatin1String(name));
                return a;
            };
            add("mnuReadOnly", QStringLiteral("Read Only"), fcReadOnly)->setCheckable(true);
            m_menu->addSeparator();
            add("mnuCopy", QStringLiteral("Copy"), fcCopy);
            m_menu->addSeparator();
            add("mnuDelete", QStringLiteral("Delete"), fcDelete);
            add("mnuRename", QStringLiteral("Rename"), fcRename);
            m_menu->addSeparator();
            add("mnuRefresh", QStringLiteral("Refresh List"), fcRefresh);
        }
        const QTreeWidgetItem* item = highlighted();
        const bool on = item && m_formType != 0;
        for (const char* name : {"mnuReadOnly", "mnuCopy", "mnuDelete", "mnuRename"})
            m_menu->findChild<QAction*>(QLatin1String(name))->setEnabled(on);
        QAction* readOnly = m_menu->findChild<QAction*>(QStringLiteral("mnuReadOnly"));
        // The tick is read from the file each time, so it follows changes made elsewhere; without
        // a usable row the file is not queried.
        readOnly->setChecked(on && Utilix().FilAttributesGet(rowPath(item), vbReadOnly));
        m_menu->findChild<QAction*>(QStringLiteral("mnuRefresh"))->setEnabled(m_formType != 0);
        return m_menu;
    });
}

bool frmLoadSave::FormActivate()
{
    // Limited to the first activation, so returning to the window later does not undo widths the
    // user has dragged.
    if (FirstActivation()) {
        columnsFit(); // the list has its size now
        m_txtFile->setFocus();
    }
    return true;
}

bool frmLoadSave::FormUnload()
{
    ActionReturnDefault();
    // Widths are saved after an accepted action and dropped on cancel. They are converted back to
    // twips, the unit LS_FormLoad reads.
    if (m_actionReturnEvent == arDataChanged)
        for (int c = 0; c < kColumns; ++c)
            INIValueSet(72, vq::Variant(static_cast<int>(qRound(vq::PixelsToTwipsX(m_lsvFiles->columnWidth(c))))), c);
    return true;
}

bool frmLoadSave::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease && (watched == m_txtFile || watched == m_lsvFiles)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Releasing Enter moves the focus to the action button without pressing it, or to Cancel
        // when the action button is disabled or hidden.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            (m_cmdAction->isEnabled() && m_cmdAction->isVisible() ? m_cmdAction : m_cmdCancel)->setFocus();
    } else if (event->type() == QEvent::MouseButtonRelease && watched == m_lsvFiles->viewport() &&
               static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (QMenu* menu = LS_ContextMenu())
            menu->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        // The right-button release is consumed here; other events go on to QDialog.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Must be called after any change to the selection, the name or the form type that does not arrive
// here through a signal.
void frmLoadSave::controlsEnable()
{
    const bool rowOn = highlighted() && m_formType != 0;
    for (QPushButton* button : {m_cmdCopy, m_cmdDelete}) {
        button->setEnabled(rowOn);
        const QString picture = button == m_cmdCopy ? QStringLiteral("Copy_S") : QStringLiteral("Delete_S");
        // A disabled button loads a different picture, for example "Copy_S_DB" in place of
        // "Copy_S".
        button->setIcon(QIcon(LoadResPicture(rowOn ? picture : picture + QStringLiteral("_DB"), true)));
    }
    m_cmdAction->setEnabled(!m_txtFile->text().isEmpty() && m_formType != 0);
}

void frmLoadSave::rowSelected()
{
    if (m_filling)
        return;
    // Losing the selection leaves the name box as it is, so a name being typed is not wiped.
    if (const QTreeWidgetItem* item = highlighted())
        m_txtFile->setText(item->text(colName));
    controlsEnable();
}

void frmLoadSave::nameEdited(const QString& text)
{
    const QTreeWidgetItem* item = highlighted();
    if (item && item->text(colName) != text) {
        // Typing a different name drops the highlight, so Copy and Delete cannot act on a row the
        // box no longer names. The blocked signal would have updated the buttons, hence the direct
        // call below.
        const QSignalBlocker block(m_lsvFiles);
        m_lsvFiles->clearSelection();
    }
    controlsEnable();
}

QTreeWidgetItem* frmLoadSave::highlighted() const
{
    const QList<QTreeWidgetItem*> items = m_lsvFiles->selectedItems();
    // The list allows a single selection, so the first entry is the only one.
    return items.isEmpty() ? nullptr : items.first();
}

QString frmLoadSave::rowPath(const QTreeWidgetItem* item) const
{
    return item ? item->data(colName, rolePath).toString() : QString();
}

QTreeWidgetItem* frmLoadSave::rowFind(const QString& shownName) const
{
    if (shownName.isEmpty())
        return nullptr;
    for (int i = 0; i < m_lsvFiles->topLevelItemCount(); ++i)
        if (m_lsvFiles->topLevelItem(i)->data(colName, roleKey).toString() == QStringLiteral("ID") + shownName)
            return m_lsvFiles->topLevelItem(i);
    return nullptr;
}

void frmLoadSave::captionSet()
{
    // m_title holds the bare caption, so each change of folder builds the title afresh instead of
    // adding to the previous one.
    setWindowTitle(m_title + QStringLiteral(" -- ") + Utilix().PathEllipseGet(m_lblFolder, m_folder));
}
