/*
 * Shows the named files of one settings kind in a list, with action buttons and the group folder
 * row, and passes what the user does on to m_kind, which holds the actual state. After an action
 * the list is thrown away and rebuilt by Refill from m_kind, so no row pointer may be kept across
 * it. The flag m_filling marks changes made by the code itself, which must not be taken for a
 * rename. The constructor leaves the list empty until Read is called.
 */
#include "SettingsFilePage.h"

#include "ProgramState.h"
#include "RuntimeError.h"
#include "SettingsPages.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "frmInputBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Indexed by kind, which therefore has to be 0, 1 or 2. The two arrays below are indexed by button
// and must keep the same order as kActionOfButton in the constructor.
const char* const kFolderCaptions[] = {"Group forms folder:", "Group project settings folder:", "Group templates folder:"};
const char* const kActionPictures[] = {"NewWText_M", "CopyWText_M", "RenameWText_M", "DeleteWText_M"};
const char* const kActionTexts[] = {"New", "Copy", "Rename", "Delete"};

QString indexed(const char* name, long index) { return QString::fromLatin1(name) + QStringLiteral("(%1)").arg(index); }

} // namespace

SettingsFilePage::SettingsFilePage(long kind, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
{
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    for (int n = 0; n < 4; ++n) {
        m_actions[n] = new QToolButton(this);
        // Button names are numbered through over the kinds, four to each: Rename (n = 2) of kind 1
        // is imgVSAction(6).
        m_actions[n]->setObjectName(indexed("imgVSAction", 4 * kind + n));
        m_actions[n]->setText(QString::fromLatin1(kActionTexts[n]));
        m_actions[n]->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        m_actions[n]->setIconSize(QSize(32, 32));
        m_actions[n]->setAutoRaise(true);
        buttons->addWidget(m_actions[n]);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(indexed("lsvVSNames", kind));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Modified")});
    m_list->setColumnWidth(0, 220);
    m_list->setColumnWidth(1, 87);
    m_list->setColumnWidth(2, 147);
    m_list->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // Clicks and keys never open an editor, so a name can only be edited in place through
    // FileAction(6).
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_list, 1);

    auto* folderRow = new QGridLayout;
    m_chkFolderEnabled = new QCheckBox(QString::fromLatin1(kFolderCaptions[kind]), this);
    m_chkFolderEnabled->setObjectName(indexed("chkVSFolderEnabled", kind));
    m_txtFolder = new QLineEdit(this);
    m_txtFolder->setObjectName(indexed("txtVSFolder", kind));
    m_txtFolder->setReadOnly(true);
    m_cmdFolder = new QToolButton(this);
    m_cmdFolder->setObjectName(indexed("cmdVSAction", kind));
    m_cmdFolder->setToolTip(QStringLiteral("Browse"));
    m_chkSync = new QCheckBox(QStringLiteral("Sync local with group settings"), this);
    m_chkSync->setObjectName(indexed("chkVSSettingSync", kind));
    folderRow->addWidget(m_chkFolderEnabled, 0, 0, 1, 2);
    folderRow->addWidget(m_txtFolder, 1, 0);
    folderRow->addWidget(m_cmdFolder, 1, 1);
    folderRow->addWidget(m_chkSync, 2, 0, 1, 2);
    layout->addLayout(folderRow);
    // The main settings' boxes of this page (26 on Form Designs, 268 on Templates).
    for (const SettingBinding& b : SettingsFilePageBindings(kind)) {
        // Named after the binding's control, so that a view such as SettingsBoundControls can find
        // the box by that name. Nothing is connected here.
        auto* check = new QCheckBox(QString::fromLatin1(b.caption), this);
        check->setObjectName(QString::fromLatin1(b.control));
        layout->addWidget(check);
    }

    connect(m_list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { itemClicked(item); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // Refill deletes the double-clicked item, so item must not be used after it.
        if (m_kind.SetDefault(item->text(0))) {
            Refill();
            emit selectionChanged();
        }
    });
    connect(m_list, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) { contextMenu(at); });
    // Qt sends this signal for any change to a row, including icons and flags, so renameEdited has
    // to sort out the real edits.
    connect(m_list, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { renameEdited(item); });
    connect(m_chkFolderEnabled, &QCheckBox::toggled, this, [this](bool on) {
        m_kind.folderEnabled = on;
        folderStatus();
        // While the page is not visible, a change of the box only updates the flag and the row's
        // enabling; the folder change and the new list are left out.
        if (isVisible()) {
            m_kind.FolderChange(false, false);
            Refill();
            emit selectionChanged();
        }
    });
    connect(m_chkSync, &QCheckBox::toggled, this, [this](bool on) { m_kind.sync = on; });
    connect(m_cmdFolder, &QToolButton::clicked, this, [this] {
        const QString chosen = MCBrowseFolder(m_txtFolder->text(), this);
        if (chosen.isEmpty() || chosen.compare(m_txtFolder->text(), Qt::CaseInsensitive) == 0)
            return;
        m_txtFolder->setText(chosen);
        m_kind.folder = chosen;
        m_kind.FolderChange(false, false);
        Refill();
        emit selectionChanged();
    });
    // The form-design page's pictures warn before copy, rename and delete; the menu does not.
    static const long kActionOfButton[] = {4, 1, 6, 2};
    for (int n = 0; n < 4; ++n)
        connect(m_actions[n], &QToolButton::clicked, this, [this, n] {
            // Button order is not action order: New is 4, Copy 1, Rename 6 and Delete 2. Rename
            // uses 6, which opens the editor in the list, and not 3, which needs the new name at
            // once.
            const long action = kActionOfButton[n];
            if (m_kind.Kind() == 0 && action != 4) {
                const bool goOn = VSFileActionWarning(action, false);
                // Sent before the answer is looked at, so listeners hear of it even when the user
                // declines.
                emit mainSettingChanged();
                if (!goOn)
                    return;
            }
            FileAction(action);
        });
}

void SettingsFilePage::Read()
{
    m_kind.ReadFolderSettings();
    // Without the blockers, setChecked would run the toggled handlers, and on a visible page that
    // means a folder change in the middle of reading. As the handlers stay silent, folderStatus is
    // called by hand below.
    const QSignalBlocker blockEnabled(m_chkFolderEnabled);
    const QSignalBlocker blockSync(m_chkSync);
    m_chkFolderEnabled->setChecked(m_kind.folderEnabled);
    m_txtFolder->setText(m_kind.folder);
    m_chkSync->setChecked(m_kind.sync);
    folderStatus();
    m_kind.Fill();
    m_kind.LoadCurrent(QString(), true, true, true);
    // Comes last, because it draws what Items, Tag and Selected give after Fill and LoadCurrent.
    Refill();
}

void SettingsFilePage::Refill()
{
    // Setting icons and data on rows already in the list sends itemChanged, which renameEdited
    // would otherwise treat as an edit. The flag must be cleared again before the function ends,
    // or clicks and renames would be ignored.
    m_filling = true;
    m_list->clear();
    const QString word = VSKindWord(m_kind.Kind());
    const QIcon plain(LoadResPicture(word + QStringLiteral("_S")));
    const QIcon current(LoadResPicture(word + QStringLiteral("Selected_S")));
    for (const VSFileItem& file : m_kind.Items()) {
        auto* item = new QTreeWidgetItem(m_list, {file.name, file.size, file.modified});
        item->setData(0, Qt::UserRole, file.key);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // The special icon marks the file named by Tag, while the highlighted row below follows
        // Selected; the two can be different files. The kVSNone entry never gets the icon.
        const bool isCurrent = file.name == m_kind.Tag() && file.name != kVSNone;
        item->setIcon(0, isCurrent ? current : plain);
        if (file.name == m_kind.Selected()) {
            m_list->setCurrentItem(item);
            m_list->scrollToItem(item);
        }
    }
    m_filling = false;
    buttonStatus();
}

void SettingsFilePage::buttonStatus()
{
    // Copy, Rename and Delete need a real file, so they are off on the none entry. New needs no
    // selection and keeps its normal picture.
    const bool some = !m_kind.SelectedIsNone();
    m_actions[0]->setIcon(QIcon(LoadResPicture(QString::fromLatin1(kActionPictures[0]))));
    for (int n = 1; n < 4; ++n) {
        m_actions[n]->setEnabled(some);
        const QString picture = QString::fromLatin1(kActionPictures[n]) + (some ? QString() : QStringLiteral("_DB"));
        m_actions[n]->setIcon(QIcon(LoadResPicture(picture)));
    }
}

void SettingsFilePage::folderStatus()
{
    const bool on = m_chkFolderEnabled->isChecked();
    m_txtFolder->setEnabled(on);
    m_cmdFolder->setEnabled(on);
    m_cmdFolder->setIcon(QIcon(LoadResPicture(on ? QStringLiteral("Open_S") : QStringLiteral("Open_S_DB"))));
    m_chkSync->setEnabled(on);
}

void SettingsFilePage::itemClicked(QTreeWidgetItem* item)
{
    if (!item || m_filling)
        return;
    // The list is not rebuilt here, as the clicked row is already the current one; only the
    // buttons have to follow the new selection.
    m_kind.Select(item->text(0));
    m_kind.LoadCurrent(item->text(0), false, false, false);
    buttonStatus();
    emit selectionChanged();
}

// Runs one action by number, for the buttons as well as the context menu; text is used by action 3
// alone. Apart from 6, a known action refills the list and sends selectionChanged even if it
// failed, and the result tells whether it worked. An unknown number gives false and changes
// nothing.
bool SettingsFilePage::FileAction(long action, const QString& text)
{
    bool done = false;
    switch (action) {
    case 1: done = m_kind.Copy(); break;
    case 2: done = m_kind.Delete(); break;
    case 3: done = m_kind.Rename(text); break;
    case 4: done = newFile(); break;
    case 5: done = m_kind.Refresh(); break;
    case 6:
        if (m_kind.SelectedIsNone())
            return false;
        m_kind.LoadCurrent(m_kind.Selected(), true, false, false);
        if (QTreeWidgetItem* item = m_list->currentItem()) {
            // Changing the flags sends itemChanged. Unguarded, renameEdited would find the name
            // unchanged and call Refill, deleting the row before its editor opens.
            m_filling = true;
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            m_filling = false;
            m_list->setFocus();
            m_list->editItem(item, 0);
        }
        // Returns without Refill, which would destroy the row being edited. True only means that
        // editing was started; the rename itself happens later in renameEdited.
        return true;
    case 7: done = m_kind.RestoreDefault(); break;
    default: return false;
    }
    Refill();
    emit selectionChanged();
    return done;
}

void SettingsFilePage::renameEdited(QTreeWidgetItem* item)
{
    if (m_filling || !item)
        return;
    // Copied first, because Refill deletes the item and the text is still needed for the check at
    // the end.
    const QString text = item->text(0);
    if (text == m_kind.Selected()) {
        // Nothing to rename, but rebuilding the rows also drops the editable flag set by action 6.
        Refill();
        return;
    }
    // The list's own edit is never kept: the rename decides, and the list is filled again.
    const bool renamed = m_kind.Rename(text);
    Refill();
    emit selectionChanged();
    // The editor opens again only if the rename failed and the name itself is not valid; after any
    // other failure the old name simply stays. It has to follow Refill, since action 6 edits the
    // list's current row.
    if (!renamed && MCFileValidName(text, true) == false)
        FileAction(6);
}

bool SettingsFilePage::newFile()
{
    const ProgramState& ps = gProgramState();
    const auto k = static_cast<std::size_t>(m_kind.Kind());
    frmInputBox box(this);
    box.setTitle(QStringLiteral("New ") + VSDescription(m_kind.Kind()));
    box.setMsg(QStringLiteral("Enter name and press OK when done:"));
    box.setFileNameCheck(true);
    box.setFileNameUnique(true);
    box.setFileEXT(ps.SettingsExtension[k]);
    box.setFilePath(ps.SettingsFolder[k]);
    // Any answer but arOK creates nothing and gives false; FileAction refills the list all the
    // same.
    if (box.ShowModal() != arOK)
        return false;
    return m_kind.Create(box.Text());
}

void SettingsFilePage::contextMenu(const QPoint& at)
{
    QMenu menu(this);
    // The entries depend on and act on the selection held by m_kind; the position is only used to
    // place the menu.
    const bool none = m_kind.SelectedIsNone();
    const QString word = VSDescription(m_kind.Kind());
    // The action number is captured by value, because the parameter is gone by the time an entry
    // is chosen.
    auto add = [&](const QString& text, long action, bool enabled) {
        QAction* item = menu.addAction(text, this, [this, action] { FileAction(action); });
        item->setEnabled(enabled);
    };
    add(QStringLiteral("New ") + word, 4, true);
    menu.addSeparator();
    add(QStringLiteral("Copy"), 1, !none);
    menu.addSeparator();
    add(QStringLiteral("Delete"), 2, !none);
    add(QStringLiteral("Rename"), 6, !none);
    menu.addSeparator();
    add(QStringLiteral("Refresh List"), 5, true);
    menu.addSeparator();
    add(QStringLiteral("Restore Default Settings"), 7, m_kind.RestoreDefaultAvailable());
    // The position arrives in viewport coordinates and exec wants screen coordinates. exec returns
    // only when the menu closes, so the menu can live on the stack.
    menu.exec(m_list->viewport()->mapToGlobal(at));
}
