/*
 * Runs the settings dialog: a tree picks one of a stack of pages, and Save or Cancel decides what
 * becomes of the edits. Loading takes snapshots first, then builds the tree with its pages and
 * fills them. There are main settings and three kinds of named files, numbered 0 to 2, and that
 * number indexes the file pages and the panel groups alike. Saving writes the file kinds before
 * the main settings and closes the dialog if nothing failed. Cancel restores the snapshot, and so
 * does closing the window without using either button.
 */
#include "frmSettings.h"

#include "ProgramState.h"
#include "RuntimeError.h"
#include "SettingsBoundPage.h"
#include "SettingsFilePage.h"
#include "SettingsKindPanels.h"
#include "SettingsPages.h"
#include "basMisc.h"
#include "basSettings.h"

#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmSettings: ") + QLatin1String(procedure); }

const QString kInitialPage = QStringLiteral("General");

} // namespace

// Makes the fixed frame alone; tree and stack stay empty until ST_FormLoad() calls buildTree().
frmSettings::frmSettings(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmSettings"), QStringLiteral("Settings"))
{
    auto* layout = new QVBoxLayout(this);
    m_lblTitle = new QLabel(this);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = m_lblTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    m_lblTitle->setFont(titleFont);
    auto* info = new QLabel(QStringLiteral("Use this dialog to change and edit settings"), this);
    info->setObjectName(QStringLiteral("lblInfo"));
    layout->addWidget(m_lblTitle);
    layout->addWidget(info);

    auto* body = new QHBoxLayout;
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("tvwTabs"));
    m_tree->setHeaderHidden(true);
    m_tree->setFixedWidth(170);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("picTabs"));
    body->addWidget(m_tree);
    body->addWidget(m_stack, 1);
    layout->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cmdSave = new QPushButton(QStringLiteral("Save"), this);
    m_cmdSave->setObjectName(QStringLiteral("cmdAction(0)"));
    m_cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdAction(1)"));
    buttons->addWidget(m_cmdSave);
    buttons->addWidget(m_cmdCancel);
    layout->addLayout(buttons);

    connect(m_cmdSave, &QPushButton::clicked, this, [this] { ST_FormPeformAction(0, false); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { ST_FormPeformAction(1, false); });
    connect(m_tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ST_TabSelect(item->data(0, Qt::UserRole).toString()); });
    // The order is the kind number: buildTree() pairs entry k with file page k, and entry 2 has to
    // be the template group, whose callback is set next.
    m_kindPanels = {FormDesignPanelsCreate(this), ProjectPanelsCreate(this), TemplatePanelsCreate(this)};
    // Title() is made from the node's text, so renaming the node of the page on show calls for a
    // new title as well.
    m_kindPanels[2]->NodeTextChanged = [this](const QString& key, const QString& text) {
        if (QTreeWidgetItem* node = m_nodes.value(key))
            node->setText(0, text);
        if (key == m_currentKey)
            m_lblTitle->setText(Title());
    };
    resize(900, 660);
}

frmSettings::~frmSettings() = default;

// Tries the main page tables, then the named-file pages, then the panel groups. A key that none of
// them knows gets an empty widget, so its node can still be selected.
QWidget* frmSettings::panelFor(const QString& key)
{
    if (const SettingsPageTable* table = SettingsMainPage(key)) {
        auto* page = new SettingsBoundPage(table->bindings, QString::fromLatin1(table->note), m_stack);
        m_mainPages.push_back(page);
        return page;
    }
    // -2 lies outside 0 to 2, so a key that is not matched to a kind goes on to the panel groups.
    long kind = -2;
    QString description = key;
    INISettingsDescription(kind, description);
    if (kind >= 0 && kind <= 2) {
        auto* page = new SettingsFilePage(kind, m_stack);
        m_filePages[static_cast<std::size_t>(kind)] = page;
        connect(page, &SettingsFilePage::selectionChanged, this, [this] { m_lblTitle->setText(Title()); });
        // Reads the main settings' boxes on this page again, with the same bindings readWrite()
        // uses.
        connect(page, &SettingsFilePage::mainSettingChanged, this, [page, kind] {
            SettingsBoundControls controls(page);
            SBRead(SettingsFilePageBindings(kind), controls);
        });
        return page;
    }
    for (SettingsKindPanels* panels : m_kindPanels)
        if (QWidget* panel = panels->Panel(key, m_stack))
            return panel;
    return new QWidget(m_stack);
}

void frmSettings::buildTree()
{
    m_tree->clear();
    m_nodes.clear();
    std::array<QTreeWidgetItem*, 3> kindNodes{};
    for (const SettingsNode& node : SettingsTreeNodes(gProgramState().DebugMode)) {
        const QString key = QString::fromLatin1(node.key);
        // The root of a kind has the kind's own description as its key. It must come before its
        // children in the node list, because they find their parent in kindNodes.
        const bool kindRoot = node.parentKind >= 0 && key == INISettingsDescription(node.parentKind);
        QTreeWidgetItem* item = nullptr;
        if (node.parentKind < 0 || kindRoot) {
            item = new QTreeWidgetItem(m_tree, {QString::fromLatin1(node.text)});
            if (kindRoot)
                kindNodes[static_cast<std::size_t>(node.parentKind)] = item;
        } else {
            item = new QTreeWidgetItem(kindNodes[static_cast<std::size_t>(node.parentKind)], {QString::fromLatin1(node.text)});
        }
        item->setData(0, Qt::UserRole, key);
        m_nodes.insert(key, item);
        QWidget* panel = panelFor(key);
        panel->setObjectName(QStringLiteral("picTab(%1)").arg(node.panel));
        m_panels.insert(key, panel);
        m_stack->addWidget(panel);
    }
    // The kind's file page reads its pages when it loads a file for editing and writes them
    // when it saves one.
    for (std::size_t k = 0; k < 3; ++k)
        if (m_filePages[k])
            m_filePages[k]->Kind().pagesReadWrite = [panels = m_kindPanels[k]](bool write) { return panels->ReadWrite(write); };
}

bool frmSettings::ST_FormLoad()
{
    m_actionReturnEvent = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool loaded = vq::Trap(label("ST_FormLoad"), false, [&] {
        // Snapshots come before any page is built or read, so that Cancel can return to the state
        // in which the dialog was opened.
        m_transaction.Take();
        m_projectCopies.Take();
        buildTree();
        // Loading a kind's file also fills its panels through pagesReadWrite, so buildTree() has
        // to have run.
        for (SettingsFilePage* page : m_filePages)
            page->Read();
        readWrite(false, nullptr);
        // Selected first so that a page is on show even if the selection by m_vsTab below finds
        // none.
        ST_TabSelect(kInitialPage);
        if (m_vsTab >= 0 && m_vsTab <= 2)
            ST_TabSelect(INISettingsDescription(m_vsTab));
        return true;
    });
    QApplication::restoreOverrideCursor();
    return loaded;
}

bool frmSettings::ST_FormActivate()
{
    // Cancel gets the focus on the first activation; returning to the window later leaves the
    // focus where it was.
    if (FirstActivation())
        m_cmdCancel->setFocus();
    return true;
}

// A page below a kind's root gets the selected file added, such as "Page -- name"; root pages show
// their bare text. The kind is looked up by the parent node's text, so INISettingsDescription()
// has to recognise that text.
QString frmSettings::Title() const
{
    const QTreeWidgetItem* node = m_nodes.value(m_currentKey);
    if (!node)
        return QString();
    QString title = node->text(0);
    if (const QTreeWidgetItem* parent = node->parent()) {
        long kind = -2;
        QString description = parent->text(0);
        INISettingsDescription(kind, description);
        if (kind >= 0 && kind <= 2)
            title += QStringLiteral(" -- ") + m_filePages[static_cast<std::size_t>(kind)]->Kind().Selected();
    }
    return title;
}

// An unknown key returns false before anything has changed. The tree is wired through itemClicked,
// which setCurrentItem() does not emit, so this function does not call itself again.
bool frmSettings::ST_TabSelect(const QString& key)
{
    return vq::Trap(label("ST_TabSelect"), false, [&] {
        QWidget* panel = m_panels.value(key);
        if (!panel)
            return false;
        // Panels that are not on show are disabled until they are selected.
        for (QWidget* other : std::as_const(m_panels))
            other->setEnabled(other == panel);
        m_stack->setCurrentWidget(panel);
        m_currentKey = key;
        m_tree->setCurrentItem(m_nodes.value(key));
        m_lblTitle->setText(Title());
        return true;
    });
}

// The root pages and the main settings' boxes of the named-file pages.
bool frmSettings::readWrite(bool write, QStringList* failed)
{
    return vq::Trap(label("ST_STReadWrite"), false, [&] {
        SBOutcome outcome;
        SettingsBoundPagesReadWrite(m_mainPages, write, outcome);
        for (long k = 0; k < 3; ++k) {
            SettingsBoundControls controls(m_filePages[static_cast<std::size_t>(k)]);
            if (write)
                SBWrite(SettingsFilePageBindings(k), controls, outcome);
            else
                SBRead(SettingsFilePageBindings(k), controls);
        }
        if (!write)
            return true;
        if (outcome.reload)
            gProgramState().GridReloadRequested = true;
        if (failed)
            *failed << outcome.failed;
        // The main settings go under number 3, next to kinds 0 to 2. A failure here shows in the
        // list and not in the return value, so the caller has to look at both.
        if (!INISettingsSave(3) && failed)
            *failed << VSUnsavedSettings(3);
        return outcome.failed.isEmpty();
    });
}

// Save: each kind's folder settings, its edited file (without asking) and its current name.
bool frmSettings::writeFileKinds(bool cancelled, QStringList* failed)
{
    // On Cancel nothing is collected from the pages; the snapshot from ST_FormLoad() is put back
    // into the three kinds.
    if (cancelled) {
        std::array<SettingsFileKind*, 3> kinds{};
        for (std::size_t k = 0; k < 3; ++k)
            kinds[k] = &m_filePages[k]->Kind();
        m_transaction.Restore(kinds);
        return true;
    }
    bool ok = true;
    ProgramState& ps = gProgramState();
    // A kind that fails is noted and the loop goes on, so one message can name all failures.
    for (long k = 0; k < 3; ++k) {
        SettingsFileKind& kind = m_filePages[static_cast<std::size_t>(k)]->Kind();
        kind.StoreFolderSettings();
        if (!kind.LoadCurrent(kind.Tag(), true, false, true)) {
            ok = false;
            if (failed)
                *failed << VSUnsavedSettings(k);
        }
        // With an empty name or kVSNone the current name stays as it was. Otherwise it is set in
        // memory and in setting 1, before readWrite() gets to INISettingsSave(3).
        if (!kind.Tag().isEmpty() && kind.Tag() != kVSNone) {
            ps.SettingsName[static_cast<std::size_t>(k)] = kind.Tag();
            INIValueSet(1, kind.Tag(), k);
        }
    }
    return ok;
}

bool frmSettings::ST_FormPeformAction(long action, bool noUnload)
{
    bool closes = true;
    vq::TrapOk(label("ST_FormPeformAction"), [&] {
        setUpdatesEnabled(false);
        if (action == 0) {
            QStringList failed;
            const bool kindsOk = writeFileKinds(false, &failed);
            // Called whatever kindsOk says, so a failure among the file kinds does not keep the
            // main settings from being written.
            const bool pagesOk = readWrite(true, &failed);
            if (kindsOk && pagesOk && failed.isEmpty()) {
                m_actionReturnEvent = arOK;
                m_projectCopies.Apply();
                // Has to follow writeFileKinds(), which sets SettingsName: the template group
                // compares it with the template its pending actions were asked for.
                for (SettingsKindPanels* panels : m_kindPanels)
                    panels->Saved();
            } else {
                // Nothing is claimed as saved: the dialog stays open and says what was not written.
                closes = false;
                failed.removeDuplicates();
                MCMsgBox(QStringLiteral("Settings Not Saved"),
                         QStringLiteral("These settings could not be saved:") + QStringLiteral("\r\n\r\n") +
                             (failed.isEmpty() ? QStringLiteral("(see the error log)") : failed.join(QStringLiteral("\r\n"))),
                         mbExclamation, this);
            }
        } else {
            writeFileKinds(true, nullptr);
            // A project file saved while another was loaded stays saved: the grids follow it.
            m_projectCopies.Apply();
            m_actionReturnEvent = arCancel;
        }
        setUpdatesEnabled(true);
    });
    // noUnload is true when ST_FormUnload() calls, as the window is then already on its way out.
    if (closes && !noUnload)
        close();
    return true;
}

bool frmSettings::ST_FormUnload()
{
    // Save and Cancel set m_actionReturnEvent before they close, so arNone means the window was
    // closed some other way, and the edits are dropped as with Cancel.
    if (m_actionReturnEvent == arNone)
        ST_FormPeformAction(1, true);
    QApplication::processEvents();
    return true;
}
