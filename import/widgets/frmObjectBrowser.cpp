/*
 * Runs a modal dialog that picks a file, a folder or a picture, or builds and edits a list of
 * files to import; m_formType, 1 to 5, sets its title, buttons, views and selection mode.
 * OB_BrowserShow passes the request in and reads the result once the dialog has closed. Moves
 * between folders go through the tree's current item: OB_FolderShow sets it, and the tree's
 * currentChanged handler roots the file list there. Selection changes end in selectionChange,
 * which refreshes buttons, toolbar, status panels and preview. m_focusTag and m_listFocusLast
 * remember the control last used, and so what the file commands act on.
 */
#include "frmObjectBrowser.h"

#include "OBFileList.h"

#include "DataMatrixGlobals.h"
#include "ProgramPictures.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "Units.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "basShellList.h"
#include "OBFileVerbs.h"
#include "clsMouseStyle.h"
#include "clsDataMatrix.h"
#include "clsSample.h"
#include "basVelquor.h"
#include "clsUtilix.h"
#include "vqActiveFileList.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QMimeData>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStorageInfo>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Gives the procedure name handed to vq::TrapOk and vq::ReportError, for example
// "frmObjectBrowser: OB_FormLoad".
QString label(const char* name) { return QStringLiteral("frmObjectBrowser: ") + QLatin1String(name); }

// The key does several jobs: it is the action's object name, the stem of its picture names (Cut
// gives Cut_S and Cut_S_DB) and the word OB_TBEvent compares. A key changed here must change in
// all those places.
struct ToolButton {
    const char* key;
    const char* tip;
    bool hasDisabledPicture;
};

// The order here is the order on the toolbar. EditMode is the one button whose picture name does
// not come from its key, because its picture changes with the view.
const std::array<ToolButton, 15> kButtons = {{
    {"Refresh", "Refresh", true},        {"UpOneLevel", "Up One Level", true}, {"History", "History", true},
    {"Cut", "Cut", true},                {"Copy", "Copy", true},               {"Paste", "Paste", true},
    {"Delete", "Delete", false},         {"NewFolder", "New Folder", true},    {"Rename", "Rename", true},
    {"SelectAll", "Select All", true},   {"DeselectAll", "Deselect All", true}, {"Views", "Views", true},
    {"EditMode", "Edit Sample List", false}, {"AddFiles", "Add Files", true},  {"ContentsIndex", "Help", false},
}};

// The position in this array is the view style number that is stored in the settings, so 3 is
// Details. kViewKeys must keep the same order, because OB_TBEvent turns a menu key back into a
// style by its position there.
const std::array<const char*, 5> kViewNames = {"Large Icons", "Small Icons", "List", "Details", "Thumbnails"};
const std::array<const char*, 5> kViewKeys = {"mnuLargeIcons", "mnuSmallIcons", "mnuList", "mnuDetails", "mnuThumbnails"};

// The noun brings its own leading space: 1 with " object" gives "1 object", while 0 and 3 give "0
// objects" and "3 objects".
QString countText(long n, const char* noun) { return QString::number(n) + QLatin1String(noun) + (n == 1 ? "" : "s"); }

QString sizeText(qint64 bytes) { return Utilix().FormatFileSizes(static_cast<double>(bytes)); }

// Finds by object name and gives null for an unknown key. The callers use the result unchecked, so
// a key passed here must be one that buildToolbar has named.
QAction* findAction(QToolBar* bar, const QString& key) { return bar->findChild<QAction*>(key); }

// Sizes are stored and laid out in twips and turned into pixels here; pixelsToTwips is the way
// back when the settings are written.
int twipsX(double twips) { return qRound(vq::TwipsToPixelsX(twips)); }
double pixelsToTwips(int pixels) { return vq::PixelsToTwipsX(pixels); }

} // namespace

// Builds the controls and wires them together, but reads no settings and shows no folder; FormLoad
// does that once the request's values have been set. Both file views share one model and one
// selection, so code that works on m_shlFiles holds for the icon view too.
frmObjectBrowser::frmObjectBrowser(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmObjectBrowser"), QStringLiteral("Browser"))
{
    setSizeGripEnabled(true);
    setMinimumSize(640, 420);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    m_tlbToolBar = new QToolBar(this);
    m_tlbToolBar->setObjectName(QStringLiteral("tlbToolBar"));
    m_tlbToolBar->setIconSize(QSize(16, 16));
    m_historyMenu = new QMenu(this);
    m_viewsMenu = new QMenu(this);
    // Needs the toolbar and both menus to exist, since it hangs the menus on the History and Views
    // buttons and fills the Views menu.
    buildToolbar();
    layout->addWidget(m_tlbToolBar);

    m_shlDrives = new QComboBox(this);
    m_shlDrives->setObjectName(QStringLiteral("shlDrives"));
    layout->addWidget(m_shlDrives);

    m_folderModel = new QFileSystemModel(this);
    m_folderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_folderModel->setRootPath(QString());
    // The model is read-only by default, and then a name could not be edited in place in the tree.
    m_folderModel->setReadOnly(false);
    auto* fileModel = new BrowserFileModel(this);
    // The model asks this hook before it accepts a new name, which lets OB_RenameCheck refuse a
    // clash.
    fileModel->RenameAllowed = [this](const QModelIndex& index, const QString& name) { return OB_RenameCheck(index, name); };
    m_fileModel = fileModel;
    m_fileModel->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    m_fileModel->setReadOnly(false);

    auto* viewHost = new QStackedWidget(this);
    m_vqSeperator = new QSplitter(Qt::Horizontal, viewHost);
    m_vqSeperator->setObjectName(QStringLiteral("vqSeperator"));
    m_shlFolders = new QTreeView(m_vqSeperator);
    m_shlFolders->setObjectName(QStringLiteral("shlFolders"));
    m_shlFolders->setModel(m_folderModel);
    for (int c = 1; c < m_folderModel->columnCount(); ++c)
        m_shlFolders->hideColumn(c);
    m_shlFolders->setHeaderHidden(true);
    m_fileViews = new QStackedWidget(m_vqSeperator);
    m_shlFiles = new QTreeView(m_fileViews);
    m_shlFiles->setObjectName(QStringLiteral("shlFiles"));
    m_shlFiles->setModel(m_fileModel);
    m_shlFiles->setRootIsDecorated(false);
    // The tree view serves as a flat list with columns. Folders do not unfold here; activating one
    // moves the whole browser into it.
    m_shlFiles->setItemsExpandable(false);
    m_shlFiles->setSortingEnabled(true);
    m_shlFiles->sortByColumn(0, Qt::AscendingOrder);
    m_shlFiles->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_shlFilesIcons = new QListView(m_fileViews);
    m_shlFilesIcons->setObjectName(QStringLiteral("shlFilesIcons"));
    m_shlFilesIcons->setModel(m_fileModel);
    // With the shared selection model, switching between details and icons keeps the selection,
    // and the one selectionChanged connection below serves both views. It must follow setModel,
    // which gives a view a selection model of its own.
    m_shlFilesIcons->setSelectionModel(m_shlFiles->selectionModel());
    m_shlFilesIcons->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_fileViews->addWidget(m_shlFiles);
    m_fileViews->addWidget(m_shlFilesIcons);
    // Extra width goes to the file pane, so the folder tree keeps its size when the window grows.
    m_vqSeperator->setStretchFactor(1, 1);
    m_vqActiveFileList = new vqActiveFileList(viewHost);
    m_vqActiveFileList->setObjectName(QStringLiteral("vqActiveFileList"));
    viewHost->addWidget(m_vqSeperator);
    viewHost->addWidget(m_vqActiveFileList);
    layout->addWidget(viewHost, 1);
    m_shellList = std::make_unique<ViewShellList>(m_fileModel, m_shlFiles);

    // The preview strip and the buttons stand on the command bar picture.
    auto* strip = new QWidget(this);
    strip->setFixedHeight(twipsX(1050));
    // Made before the other children of the strip, so the picture lies beneath the preview and the
    // buttons.
    m_imgCommandBar = new QLabel(strip);
    m_imgCommandBar->setObjectName(QStringLiteral("imgCommandBar"));
    m_imgCommandBar->setScaledContents(true);
    m_imgCommandBar->setPixmap(vq::ProgramPicture(QStringLiteral("CommandBar")));
    m_picPreview = new QLabel(strip);
    m_picPreview->setObjectName(QStringLiteral("picPreview"));
    m_picPreview->setAlignment(Qt::AlignCenter);
    m_picPreview->setFrameShape(QFrame::Box);
    m_picPreview->hide();
    for (int i = 0; i < 9; ++i) {
        m_lblInfoTT[i] = new QLabel(strip);
        m_lblInfoTT[i]->setObjectName(QStringLiteral("lblInfoTT(%1)").arg(i));
        m_lblInfo[i] = new QLabel(strip);
        m_lblInfo[i]->setObjectName(QStringLiteral("lblInfo(%1)").arg(i));
        QFont bold = m_lblInfoTT[i]->font();
        bold.setBold(true);
        m_lblInfoTT[i]->setFont(bold);
    }
    const char* captions[3] = {"Add", "OK", "Cancel"};
    for (int i = 0; i < 3; ++i) {
        m_cmdAction[i] = new QPushButton(QString::fromLatin1(captions[i]), strip);
        m_cmdAction[i]->setObjectName(QStringLiteral("cmdAction(%1)").arg(i));
        // In a dialog push buttons are auto-default, and Enter pressed in a list would also click
        // one of them. Enter should open the folder or file instead.
        m_cmdAction[i]->setAutoDefault(false);
        connect(m_cmdAction[i], &QPushButton::clicked, this, [this, i] { OB_PerformAction(i); });
    }
    layout->addWidget(strip);

    m_sbStatusBar = new QStatusBar(this);
    m_sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    m_sbStatusBar->setSizeGripEnabled(false);
    const char* panels[4] = {"ObjectInfo", "ObjectSize", "ObjectModified", "ActiveFiles"};
    for (int i = 0; i < 4; ++i) {
        m_panels[i] = new QLabel(m_sbStatusBar);
        m_panels[i]->setObjectName(QString::fromLatin1(panels[i]));
        m_panels[i]->setFrameShape(QFrame::Panel);
        m_panels[i]->setFrameShadow(QFrame::Sunken);
        m_sbStatusBar->addWidget(m_panels[i], i == 0 ? 2 : 1);
    }
    layout->addWidget(m_sbStatusBar);

    connect(m_shlDrives, QOverload<int>::of(&QComboBox::activated), this,
            [this](int i) { OB_FolderShow(m_shlDrives->itemData(i).toString()); });
    // The one place where a change of folder reaches the file views. The drive box, the toolbar
    // and the history get here by setting the tree's current item through OB_FolderShow.
    connect(m_shlFolders->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
        const QString path = m_folderModel->filePath(index);
        // Skips the work when the list already shows this folder, which avoids a needless drive
        // check and a lost selection.
        if (!path.isEmpty() && m_shlFiles->rootIndex() != m_fileModel->index(path)) {
            // On failure OB_DriveCheck has already sent the tree to the root folder, so nothing
            // more is done for the path that failed.
            if (!OB_DriveCheck(path))
                return;
            // Cleared before the root moves, so that no item of the old folder stays selected in
            // the new one.
            m_shlFiles->selectionModel()->clear();
            const QModelIndex root = m_fileModel->setRootPath(path);
            m_shlFiles->setRootIndex(root);
            m_shlFilesIcons->setRootIndex(root);
            selectionChange(true);
        }
    });
    connect(m_shlFiles->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Set before the refresh, because buttonStatus reads it to decide whether OK may be used.
        m_listFocusLast = true;
        selectionChange(false);
    });
    // The model fills a folder in the background; sorting once it is there keeps the name order.
    connect(m_fileModel, &QFileSystemModel::directoryLoaded, this, [this] {
        m_shlFiles->sortByColumn(m_shlFiles->header()->sortIndicatorSection(), m_shlFiles->header()->sortIndicatorOrder());
        selectionChange(false);
    });
    connect(m_folderModel, &QFileSystemModel::directoryLoaded, this, [this] {
        m_folderModel->sort(0);
        m_shlFolders->scrollTo(m_shlFolders->currentIndex());
    });
    // A folder is entered. A file counts as pressing OK, except in the import modes, where files
    // are gathered with Add and a double click must not close the dialog.
    auto open = [this](const QModelIndex& index) {
        if (m_fileModel->isDir(index))
            OB_FolderShow(m_fileModel->filePath(index));
        else if (!importMode() && m_cmdAction[1]->isEnabled())
            OB_PerformAction(1);
    };
    connect(m_shlFiles, &QTreeView::activated, this, open);
    connect(m_shlFilesIcons, &QListView::activated, this, open);
    connect(m_vqActiveFileList, &vqActiveFileList::SelectionChange, this, [this] { selectionChange(false); });
    connect(m_fileModel, &QFileSystemModel::fileRenamed, this, [this](const QString&, const QString&, const QString& name) {
        m_panels[0]->setText(name);
    });
    // Paste follows what the desktop's clipboard holds.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        if (isVisible())
            toolbarUpdate();
    });
    // These four controls report their focus to eventFilter. Toolbar and buttons are left out, so
    // clicking them does not change what the commands act on.
    for (QWidget* control : {static_cast<QWidget*>(m_shlDrives), static_cast<QWidget*>(m_shlFolders),
                             static_cast<QWidget*>(m_shlFiles), static_cast<QWidget*>(m_shlFilesIcons)})
        control->installEventFilter(this);
}

// Records the focus and passes the event on, so the controls still handle it themselves. The icon
// view is not named separately: it falls into the last case and counts as shlFiles.
bool frmObjectBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // The file commands act on the control that had the focus last.
        m_focusTag = watched == m_shlFolders ? QStringLiteral("shlFolders")
                     : watched == m_shlDrives ? QStringLiteral("shlDrives")
                                              : QStringLiteral("shlFiles");
        m_listFocusLast = m_focusTag == QLatin1String("shlFiles");
        buttonStatus();
    } else if (event->type() == QEvent::FocusOut && isVisible()) {
        toolbarUpdate();
    }
    return DialogProtocol::eventFilter(watched, event);
}

// Clears the file selection, then tests that the folder's drive exists and is ready. False means
// the caller must not open the folder, because the browser has been sent to the root instead.
bool frmObjectBrowser::OB_DriveCheck(const QString& folder)
{
    bool pass = true;
    vq::TrapOk(label("OB_DriveCheck"), [&] {
        clsMouseStyle mouse;
        mouse.setStyle(vbHourglass);
        MCshlListDeselectAll(*m_shellList, 0);
        clsUtilix& utx = Utilix();
        const QString drive = utx.DrvGetName(folder);
        // A folder without a drive name passes untested. Readiness is asked about only when the
        // drive exists.
        pass = drive.isEmpty() || (utx.DrvExists(drive, true) && utx.DrvIsReady(drive, true));
        if (!pass) // back to the list of the computer's volumes
            OB_FolderShow(QDir::rootPath());
    });
    return pass;
}

// Called by the file model before a rename takes place; false refuses the new name.
bool frmObjectBrowser::OB_RenameCheck(const QModelIndex& index, const QString& name)
{
    const QString old = m_fileModel->fileName(index);
    // A name that differs only in case, such as "Data.txt" to "data.txt", is let through first,
    // since the search for an existing name could otherwise find the item being renamed.
    if (name.compare(old, Qt::CaseInsensitive) == 0 || !MCshlItemNameExists(*m_shellList, name))
        return true;
    // After the edit has ended, so the box does not open inside the list's editor.
    QTimer::singleShot(0, this, [this] {
        MCMsgBox(QStringLiteral("Name Exists"), QStringLiteral("New name already exists."), mbCritical, this, true);
    });
    return false;
}

frmObjectBrowser::~frmObjectBrowser() = default;

// The flag is kept apart from m_file because OK overwrites m_file with the choice, while
// settingsRead and settingsWrite need to know whether the caller gave one. An empty name counts as
// not given.
void frmObjectBrowser::setFile(const QString& file)
{
    m_file = file;
    m_fileGiven = !file.isEmpty();
}

void frmObjectBrowser::setFolder(const QString& folder)
{
    m_folder = folder;
    m_folderGiven = !folder.isEmpty();
}

// Loads pictures into m_imlIcons under the names that buttonPictureSet looks up later, so it has
// to run before a button gets its icon.
void frmObjectBrowser::picturesLoad()
{
    MCImageListLoad(m_imlIcons, QStringLiteral("EditFileList_S"));
    MCImageListLoad(m_imlIcons, QStringLiteral("Import_S"));
    MCImageListLoad(m_imlIcons, QStringLiteral("ContentsIndex_S"));
    for (const ToolButton& b : kButtons) {
        const QString key = QString::fromLatin1(b.key);
        // Both have their pictures loaded above, under names or without a disabled form that the
        // pattern below would not fit.
        if (key == "EditMode" || key == "ContentsIndex")
            continue;
        MCImageListLoad(m_imlIcons, key + "_S");
        MCImageListLoad(m_imlIcons, key + "_S_DB");
    }
}

// The button's picture, and its grey form while it is disabled when it has one.
void frmObjectBrowser::buttonPictureSet(const QString& key, const QString& picture, bool hasDisabled)
{
    QIcon icon(m_imlIcons.Item(picture));
    // Without a _DB picture the icon has no disabled form of its own, and Qt derives a greyed one.
    if (hasDisabled && m_imlIcons.Exists(picture + "_DB"))
        icon.addPixmap(m_imlIcons.Item(picture + "_DB"), QIcon::Disabled);
    findAction(m_tlbToolBar, key)->setIcon(icon);
}

// Makes an action from each entry of kButtons and sends its click to OB_TBEvent with the key. The
// Views menu goes the same way, with the view's key as second argument.
void frmObjectBrowser::buildToolbar()
{
    picturesLoad();
    for (const ToolButton& b : kButtons) {
        const QString key = QString::fromLatin1(b.key);
        QAction* action = m_tlbToolBar->addAction(QString::fromLatin1(b.tip));
        // findAction relies on this name, and buttonPictureSet, called next, already looks the
        // action up by it.
        action->setObjectName(key);
        buttonPictureSet(key, key == "EditMode" ? QStringLiteral("EditFileList_S") : key + "_S", b.hasDisabledPicture);
        // The divider gets a name of its own so that modeInitialise can hide it together with the
        // button.
        if (key == "AddFiles") {
            QAction* divider = m_tlbToolBar->insertSeparator(action);
            divider->setObjectName(QStringLiteral("AddFilesDivider"));
        }
        if (key == "History" || key == "Views") {
            action->setMenu(key == "History" ? m_historyMenu : m_viewsMenu);
            // The button keeps a click of its own beside the menu arrow: clicking Views steps to
            // the next style, while the arrow opens the list.
            if (auto* button = qobject_cast<QToolButton*>(m_tlbToolBar->widgetForAction(action)))
                button->setPopupMode(QToolButton::MenuButtonPopup);
        }
        connect(action, &QAction::triggered, this, [this, key] { OB_TBEvent(key); });
    }
    for (int s = 0; s < 5; ++s) {
        QAction* a = m_viewsMenu->addAction(QString::fromLatin1(kViewNames[s]));
        a->setObjectName(QString::fromLatin1(kViewKeys[s]));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, s] { OB_TBEvent(QStringLiteral("Views"), QString::fromLatin1(kViewKeys[s])); });
    }
}

// The order matters: settingsRead settles m_folder and the view, modeInitialise fits the controls
// to the form type, and only then is the folder shown. An unknown form type ends the load early,
// with m_initError left for FormActivate to report.
bool frmObjectBrowser::FormLoad()
{
    return vq::TrapOk(label("OB_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        m_refreshNeeded = true;
        m_template.clear();
        for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
            if (volume.isValid() && volume.isReady())
                m_shlDrives->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon),
                                     volume.displayName() == volume.rootPath()
                                         ? volume.rootPath()
                                         : QStringLiteral("%1 (%2)").arg(volume.displayName(), volume.rootPath()),
                                     volume.rootPath());
        settingsRead();
        if (!modeInitialise())
            return;
        // A folder that is empty or no longer exists falls back to the home directory.
        OB_FolderShow(m_folder.isEmpty() || !QFileInfo(m_folder).isDir() ? QDir::homePath() : m_folder);
        buttonStatus();
    });
}

// Restores the layout, view, history and starting folder. Several values are kept per
// pictureElement(), so settingsWrite must use the same element to find them again.
bool frmObjectBrowser::settingsRead()
{
    return vq::TrapOk(label("OB_SettingsRead"), [&] {
        const long e = pictureElement();
        // A given file wins over a given folder, and both win over the stored one. With the file
        // "/a/b.txt" the browser starts in "/a".
        if (m_fileGiven)
            m_folder = QFileInfo(m_file).absolutePath();
        else if (!m_folderGiven)
            m_folder = INIValueGet(13, e).ToString();
        const int separator = twipsX(INIValueGet(12, e).ToDouble());
        // The lower limits keep both panes visible whatever was stored: a stored 40 pixels becomes
        // 60, and in a 640 wide window a stored 500 would leave 140 for the files, which becomes
        // 200.
        m_vqSeperator->setSizes({qMax(separator, 60), qMax(width() - separator, 200)});
        m_viewStyle = INIValueGet(14, e).ToLong();
        viewStyleSet(m_viewStyle);
        for (int i = 0; i < 10; ++i)
            m_history[static_cast<std::size_t>(i)] = INIValueGet(15, i + 1).ToString();
        historyMenuFill();
        const QString placement = INIValueGet(181).ToString();
        MCFormPositionSet(this, placement.isEmpty() ? INIValueDefault(181).ToString() : placement);
        m_detect = INIValueGet(268).ToDouble() != 0;
        for (int c = 0; c < 4; ++c)
            m_shlFiles->setColumnWidth(c, twipsX(INIValueGet(16, c).ToDouble()));
    });
}

// Fits titles, buttons and selection mode to the form type. False means the type is outside 1 to
// 5; the controls are then disabled and the caller must not go on.
bool frmObjectBrowser::modeInitialise()
{
    static const std::array<const char*, 6> captions = {"", "Select File", "Select Folder", "Import Files", "Edit Files",
                                                        "Select Picture"};
    // Tested before the caption lookup below, which uses the type as an index into an array of
    // six.
    if (m_formType < 1 || m_formType > 5) {
        m_initError = true;
        m_tlbToolBar->setEnabled(false);
        m_shlDrives->setEnabled(false);
        m_shlFolders->setEnabled(false);
        m_fileViews->setEnabled(false);
        vq::ReportError(5, QStringLiteral("Unknown form type %1").arg(m_formType), label("OB_ModeInitialize"));
        return false;
    }
    setWindowTitle(m_formTitle.isEmpty() ? QString::fromLatin1(captions[static_cast<std::size_t>(m_formType)]) : m_formTitle);
    // Several files may be chosen when importing, and when picking pictures if the caller allows
    // it. Select All and Deselect All make sense just then and follow the same test.
    const bool multi = importMode() || (m_formType == 5 && m_multiSelectImages);
    for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(m_shlFiles), static_cast<QAbstractItemView*>(m_shlFilesIcons)})
        v->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    m_cmdAction[0]->setVisible(importMode());
    m_panels[3]->setVisible(importMode());
    for (const char* key : {"SelectAll", "DeselectAll"})
        findAction(m_tlbToolBar, key)->setVisible(multi);
    for (const char* key : {"EditMode", "AddFiles", "AddFilesDivider"})
        findAction(m_tlbToolBar, key)->setVisible(importMode());
    // Type 4 opens on the list of active files; the other types start with the folders.
    editViewSet(m_formType == 4);
    return true;
}

// Does its work at the first activation only; later ones return at once. It sets the focus and
// runs the first full refresh, since selectionChange does nothing until the window is visible.
bool frmObjectBrowser::FormActivate()
{
    if (!FirstActivation())
        return true;
    return vq::TrapOk(label("OB_FormActivate"), [&] {
        if (m_initError) {
            // After the window is up, so the message box does not open inside the show.
            QTimer::singleShot(0, this, [] {
                MCMsgBox(QStringLiteral("Initialization Error"),
                         QStringLiteral("An unknown error occurred initializing object browser."), mbCritical);
            });
            return;
        }
        if (m_formType == 1 || m_formType == 5) {
            // The folder may still be loading; select the file once its rows are there.
            const QString name = QFileInfo(m_file).fileName();
            // Takes the name by value, because it may run after this method has returned. An empty
            // name selects nothing.
            auto select = [this, name] {
                if (!name.isEmpty() && MCshlItemSelect(*m_shellList, name))
                    m_shlFiles->setFocus();
            };
            select();
            // The first call may find the rows not there yet. This second try runs once, so that
            // loading another folder later does not select the old name again.
            connect(m_fileModel, &QFileSystemModel::directoryLoaded, this, select, Qt::SingleShotConnection);
            if (!m_shlFiles->hasFocus())
                m_cmdAction[2]->setFocus();
        } else if (m_formType == 2) {
            m_shlFolders->setFocus();
        } else {
            m_cmdAction[2]->setFocus();
        }
        // Fills the panels and the preview that the calls made during the load had to skip.
        selectionChange(true);
    });
}

void frmObjectBrowser::FormPlace()
{
    // The load has restored the stored placement already.
}

// Runs for every way of closing. Layout and folder are saved after OK alone, but the history is
// kept after Cancel too, since Add may have extended it or the user may have cleared it.
bool frmObjectBrowser::FormUnload()
{
    vq::TrapOk(label("OB_FormUnload"), [&] {
        ActionReturnDefault();
        // 11 is what OB_PerformAction sets for OK.
        if (m_actionReturnEvent == 11) {
            settingsWrite();
            INISettingsSave(3, false);
        } else if (m_vqActiveFileList->RemoveCount() > 0) {
            m_vqActiveFileList->RemoveRestore();
        }
        historySave();
        m_preview.release();
    });
    return true;
}

// Writes back what settingsRead restores, with pixels turned into twips again.
void frmObjectBrowser::settingsWrite()
{
    const long e = pictureElement();
    // A folder the caller asked for is a one-time wish and must not replace the one the user last
    // chose.
    if (!m_fileGiven && !m_folderGiven)
        INIValueSet(13, m_folder, e);
    INIValueSet(12, qRound(pixelsToTwips(m_vqSeperator->sizes().value(0))), e);
    INIValueSet(14, m_viewStyle, e);
    for (int c = 0; c < 4; ++c)
        INIValueSet(16, qBound(50L, static_cast<long>(qRound(pixelsToTwips(m_shlFiles->columnWidth(c)))), 32000L), c);
    INIValueSet(181, MCFormPositionGet(this));
}

void frmObjectBrowser::historySave()
{
    for (int i = 0; i < 10; ++i)
        INIValueSet(15, m_history[static_cast<std::size_t>(i)], i + 1);
}

// Empty slots are kept, so the positions match those of m_history.
QStringList frmObjectBrowser::History() const
{
    QStringList list;
    for (const QString& h : m_history)
        list << h;
    return list;
}

// Builds the menu anew and has to be called after each change to m_history, as the actions carry
// copies of the folders and not slot numbers.
void frmObjectBrowser::historyMenuFill()
{
    m_historyMenu->clear();
    for (int i = 0; i < 10; ++i) {
        const QString folder = m_history[static_cast<std::size_t>(i)];
        // Unused slots get no entry; with an empty history the menu still offers Clear History.
        if (folder.isEmpty())
            continue;
        QAction* a = m_historyMenu->addAction(folder);
        connect(a, &QAction::triggered, this, [this, folder] { OB_TBEvent(QStringLiteral("History"), folder); });
    }
    m_historyMenu->addSeparator();
    QAction* clear = m_historyMenu->addAction(QStringLiteral("Clear History"));
    clear->setObjectName(QStringLiteral("ClearHistory"));
    connect(clear, &QAction::triggered, this, [this] { OB_TBEvent(QStringLiteral("History"), QStringLiteral("ClearHistory")); });
}

// Sets the style, ticks its menu entry and brings up the view that draws it. It is also used for
// the stored value, which may be out of range.
void frmObjectBrowser::viewStyleSet(long style)
{
    // Anything outside 0 to 4 becomes 3, Details: both -1 and 7 end there.
    m_viewStyle = style < 0 || style > 4 ? 3 : style;
    static_cast<BrowserFileModel*>(m_fileModel)->Thumbnails = m_viewStyle == 4;
    for (int s = 0; s < 5; ++s)
        m_viewsMenu->findChild<QAction*>(QString::fromLatin1(kViewKeys[s]))->setChecked(s == m_viewStyle);
    // Details is drawn by the tree view, so the icon view keeps its settings and needs none of
    // what follows.
    if (m_viewStyle == 3) {
        m_fileViews->setCurrentWidget(m_shlFiles);
        return;
    }
    m_fileViews->setCurrentWidget(m_shlFilesIcons);
    const bool icons = m_viewStyle == 0 || m_viewStyle == 4;
    m_shlFilesIcons->setViewMode(icons ? QListView::IconMode : QListView::ListMode);
    // List runs down and wraps into columns, while the other styles run across and wrap into rows.
    m_shlFilesIcons->setFlow(m_viewStyle == 2 ? QListView::TopToBottom : QListView::LeftToRight);
    m_shlFilesIcons->setWrapping(true);
    m_shlFilesIcons->setResizeMode(QListView::Adjust);
    m_shlFilesIcons->setIconSize(m_viewStyle == 4 ? QSize(96, 96) : icons ? QSize(32, 32) : QSize(16, 16));
    // The empty size given for small icons and list switches the grid off, so items take the width
    // of their names.
    m_shlFilesIcons->setGridSize(m_viewStyle == 4 ? QSize(120, 130) : icons ? QSize(90, 64) : QSize());
}

// Before the window is shown isVisible() is false even for the chosen page, so the stack's current
// page is asked as well. The load depends on this.
bool frmObjectBrowser::editView() const { return m_vqActiveFileList->isVisible() || (m_vqActiveFileList->parentWidget()
    && static_cast<QStackedWidget*>(m_vqActiveFileList->parentWidget())->currentWidget() == m_vqActiveFileList); }

// Switches between the list of active files and the folder view, and changes the Delete and
// EditMode buttons to match. The EditMode tip and picture name the view a click leads to, not the
// one on screen.
void frmObjectBrowser::editViewSet(bool on)
{
    auto* host = static_cast<QStackedWidget*>(m_vqSeperator->parentWidget());
    if (on) {
        // The list is rebuilt only after m_addList has grown or at first use. Otherwise it still
        // agrees with m_addList, because OB_TBEvent copies removals back.
        if (m_refreshNeeded) {
            m_vqActiveFileList->setSelection(m_addList);
            m_vqActiveFileList->ActiveFileListUpdate();
            m_refreshNeeded = false;
        }
        host->setCurrentWidget(m_vqActiveFileList);
        m_shlDrives->hide();
        // A title given by the caller stays whichever view is shown.
        if (m_formTitle.isEmpty())
            setWindowTitle(QStringLiteral("Edit Files"));
        findAction(m_tlbToolBar, "Delete")->setToolTip(QStringLiteral("Remove"));
        findAction(m_tlbToolBar, "EditMode")->setToolTip(QStringLiteral("Import Files"));
        buttonPictureSet(QStringLiteral("EditMode"), QStringLiteral("Import_S"), false);
    } else {
        host->setCurrentWidget(m_vqSeperator);
        m_shlDrives->show();
        if (m_formTitle.isEmpty() && importMode())
            setWindowTitle(QStringLiteral("Import Files"));
        findAction(m_tlbToolBar, "Delete")->setToolTip(QStringLiteral("Delete"));
        findAction(m_tlbToolBar, "EditMode")->setToolTip(QStringLiteral("Edit Sample List"));
        buttonPictureSet(QStringLiteral("EditMode"), QStringLiteral("EditFileList_S"), false);
    }
    selectionChange(false);
    // Needed beside selectionChange, which returns early while the window is still hidden, as it
    // is when modeInitialise calls this.
    buttonStatus();
}

QString frmObjectBrowser::currentFolder() const { return m_fileModel->rootPath(); }

// Gives the selected files without folders, unlike the lists asked for with 0 as last argument,
// which include both.
QStringList frmObjectBrowser::selectedFiles() const { return MCshlListSelected(*m_shellList, 3, 1); }

// Setting the tree's current item is what moves the browser; the file list follows in the
// currentChanged handler. If the item is already current, that handler does not run and the list
// is left as it is.
bool frmObjectBrowser::OB_FolderShow(const QString& folder)
{
    return vq::TrapOk(label("OB_FolderShow"), [&] {
        const QString path = QDir(folder).absolutePath();
        const QModelIndex index = m_folderModel->index(path);
        m_shlFolders->setCurrentIndex(index);
        m_shlFolders->scrollTo(index);
        m_shlFolders->expand(index);
        for (int i = 0; i < m_shlDrives->count(); ++i) // the drive that holds the folder, longest root first
            if (path.startsWith(m_shlDrives->itemData(i).toString())
                && m_shlDrives->itemData(i).toString().size() >= m_shlDrives->currentData().toString().size())
                m_shlDrives->setCurrentIndex(i);
    });
}

// Replaces the selection with the given names, which are looked up in the folder now shown.
bool frmObjectBrowser::OB_ItemsSelect(const QStringList& names)
{
    return vq::TrapOk(label("OB_ItemsSelect"), [&] {
        m_shlFiles->selectionModel()->clear();
        for (const QString& n : names)
            MCshlItemSelect(*m_shellList, n, true);
        m_listFocusLast = true;
        // Selecting from code moves no keyboard focus, so eventFilter does not run and the tag is
        // set by hand. The file commands then act on this selection and not on the tree.
        m_focusTag = QStringLiteral("shlFiles");
    });
}

// Decides the button that depends on the selection: OK when picking, Add when importing. In the
// import modes OK is not touched here.
void frmObjectBrowser::buttonStatus()
{
    switch (m_formType) {
    case 1:
    // A file must be selected and the list must have been used last, so OK is off again once the
    // focus goes to the tree or the drives.
    case 5: m_cmdAction[1]->setEnabled(m_listFocusLast && !selectedFiles().isEmpty()); break;
    case 2: m_cmdAction[1]->setEnabled(!currentFolder().isEmpty() && QFileInfo(currentFolder()).isDir()); break;
    case 3:
    case 4: m_cmdAction[0]->setEnabled(!editView() && !selectedFiles().isEmpty()); break;
    default: m_cmdAction[1]->setEnabled(false); break;
    }
}

// Enables each button for the current view, selection and last focus. It also runs when the
// clipboard changes, because Paste depends on it.
void frmObjectBrowser::toolbarUpdate()
{
    auto set = [this](const char* key, bool on) { findAction(m_tlbToolBar, key)->setEnabled(on); };
    if (editView()) {
        // In the edit view everything goes off first; Delete comes back if rows are selected, and
        // the last loop restores the buttons that work in both views.
        for (const ToolButton& b : kButtons)
            set(b.key, false);
        set("Delete", m_vqActiveFileList->Count(true) > 0);
    } else {
        const bool folder = QFileInfo(currentFolder()).isDir();
        // Counts folders and files together, as Cut, Copy, Delete and Rename work on both, while
        // Add Files looks at files alone.
        const long selected = MCshlListSelectedCount(*m_shellList, 0);
        const bool files = !selectedFiles().isEmpty();
        // The tree's folder may be cut, copied, deleted or renamed unless it is a volume's root.
        const bool tree = m_focusTag == QLatin1String("shlFolders");
        const bool treeFolder = folder && !QDir(currentFolder()).isRoot();
        set("Refresh", true);
        set("Views", true);
        set("UpOneLevel", treeFolder);
        set("History", !m_history[0].isEmpty());
        set("Cut", tree ? treeFolder : selected > 0);
        set("Copy", tree ? treeFolder : selected > 0);
        set("Delete", tree ? treeFolder : selected > 0);
        set("Rename", tree ? treeFolder : selected == 1);
        set("Paste", m_focusTag != QLatin1String("shlDrives") && folder
                         && !OB_ClipboardFiles(QGuiApplication::clipboard()->mimeData()).isEmpty());
        set("NewFolder", folder);
        set("AddFiles", files);
    }
    for (const char* key : {"SelectAll", "DeselectAll", "EditMode", "ContentsIndex"})
        set(key, true);
}

// Fills the status panels for the view on screen and hands the preview its file. An empty path
// clears the preview, which happens unless exactly one file is selected.
void frmObjectBrowser::statusUpdate()
{
    if (editView()) {
        const long rows = m_vqActiveFileList->Count(false), chosen = m_vqActiveFileList->Count(true);
        m_panels[0]->setText(chosen == 0 ? countText(rows, " object")
                             : chosen == 1 ? m_vqActiveFileList->SelectedItem()
                                           : QStringLiteral("%1 objects selected").arg(chosen));
        m_panels[1]->setText(QStringLiteral("Active Files: %1").arg(gDataMatrix ? gDataMatrix->SampleCount(false) : 0));
        m_panels[2]->setText(QStringLiteral("Active Files to Remove: %1").arg(m_vqActiveFileList->RemoveCount()));
        previewUpdate(QString());
    } else {
        const QStringList all = MCshlListSelected(*m_shellList, 3, 0);
        const QStringList files = selectedFiles();
        m_panels[1]->clear();
        m_panels[2]->clear();
        QString preview;
        if (all.size() > 1) {
            m_panels[0]->setText(QStringLiteral("%1 objects selected").arg(all.size()));
            // Folders add nothing to the size. Two files of 100 and 50 bytes with one folder read
            // "3 objects selected" and a size of 150 bytes; with folders alone the size panel
            // stays blank.
            qint64 size = 0;
            for (const QString& f : files)
                size += QFileInfo(f).size();
            if (!files.isEmpty())
                m_panels[1]->setText(QStringLiteral("Size: ") + sizeText(size));
        } else if (all.size() == 1 && files.isEmpty()) {
            // One item selected but no file among it means a folder, for which size and date are
            // left out.
            m_panels[0]->setText(QStringLiteral("1 object selected"));
        } else if (all.size() == 1) {
            const QFileInfo info(files.constFirst());
            m_panels[0]->setText(info.fileName());
            m_panels[1]->setText(QStringLiteral("Size: ") + sizeText(info.size()));
            m_panels[2]->setText(QStringLiteral("Modified: ") + QLocale().toString(info.lastModified(), QLocale::ShortFormat));
            preview = files.constFirst();
        } else {
            m_panels[0]->setText(countText(m_shellList->count(), " object"));
        }
        previewUpdate(preview);
    }
    if (importMode())
        m_panels[3]->setText(QStringLiteral("Files to Add: %1").arg(m_addList.size()));
}

// Chooses between picture and text rows by whether the file is a supported image. It only sets
// contents and flags; previewVisibility then decides what is seen.
void frmObjectBrowser::previewUpdate(const QString& path)
{
    vq::TrapOk(label("OB_InfoUpdate"), [&] {
        m_previewPicture = !path.isEmpty() && MCImageSupported(path);
        m_previewPath = !path.isEmpty();
        if (m_previewPicture) {
            QImageReader reader(path);
            // Turns the image as its stored orientation asks, so photographs taken sideways stand
            // upright.
            reader.setAutoTransform(true);
            const QImage image = reader.read();
            // Scaled to fit inside the box with its proportions kept; the 4 pixels leave room for
            // the frame. An image that cannot be read leaves the box empty.
            m_picPreview->setPixmap(QPixmap::fromImage(image).scaled(m_picPreview->size() - QSize(4, 4), Qt::KeepAspectRatio,
                                                                      Qt::SmoothTransformation));
        } else {
            m_picPreview->clear();
            // Without a path the loop does not start, and the old row texts stay but are hidden.
            for (int row = 0; m_previewPath && row < 9; ++row) {
                QString caption, value = m_lblInfo[row]->text();
                m_preview.OB_SBReportGetInfo(path, OBReportPreview::OB_RowItem(row), &caption, value, 20, 20, false, m_detect);
                m_lblInfoTT[row]->setText(caption);
                m_lblInfo[row]->setText(value);
                m_lblInfo[row]->setToolTip(value);
            }
        }
        previewVisibility();
    });
}

// The picture or the rows of the preview, each only where the layout left it room.
void frmObjectBrowser::previewVisibility()
{
    m_picPreview->setVisible(m_previewPicture && !m_pictureNoRoom);
    for (int i = 0; i < 9; ++i) {
        // Rows need a file that is not a picture, and each row needs its own room, so a narrow
        // window drops the right-hand columns and keeps the left ones.
        const bool shown = !m_previewPicture && m_previewPath && !m_rowNoRoom[static_cast<std::size_t>(i)];
        m_lblInfoTT[i]->setVisible(shown);
        m_lblInfo[i]->setVisible(shown);
    }
}

// The common refresh after a change of selection, folder or view.
void frmObjectBrowser::selectionChange(bool newFolder)
{
    Q_UNUSED(newFolder);
    // Calls come in while the dialog is being set up or closed; FormActivate runs the refresh once
    // the window is up.
    if (!isVisible())
        return;
    buttonStatus();
    toolbarUpdate();
    statusUpdate();
}

// Carries out a toolbar or menu command. menuKey is the menu entry and stays empty for a click on
// the button itself. EditMode and Help work in both views and are handled first; after that the
// edit view takes just its own few commands.
bool frmObjectBrowser::OB_TBEvent(const QString& key, const QString& menuKey)
{
    return vq::TrapOk(label("OB_TBEvent"), [&] {
        if (key == "EditMode") {
            editViewSet(!editView());
            return;
        }
        if (key == "ContentsIndex") {
            MCHelpShow(1);
            return;
        }
        if (editView()) {
            if (key == "Delete") {
                m_vqActiveFileList->SelectionRemove();
                // Taken back from the list so that files removed there are no longer waiting to be
                // added.
                m_addList = m_vqActiveFileList->Selection();
            } else if (key == "SelectAll" || key == "DeselectAll") {
                m_vqActiveFileList->SelectAll(key == "DeselectAll");
            }
            selectionChange(false);
            return;
        }
        if (key == "Refresh") {
            // Rooted anew, the list reads its folder again; the tree keeps its place.
            const QString folder = currentFolder();
            // The model does nothing when given the root it already has, so it is moved away
            // first. The index must then be set again in both views.
            m_fileModel->setRootPath(QString());
            const QModelIndex root = m_fileModel->setRootPath(folder);
            m_shlFiles->setRootIndex(root);
            m_shlFilesIcons->setRootIndex(root);
            OB_FolderShow(folder);
        } else if (key == "UpOneLevel") {
            QDir up(currentFolder());
            // cdUp fails at the root, and the browser then stays where it is.
            if (up.cdUp())
                OB_FolderShow(up.absolutePath());
        } else if (key == "History") {
            if (menuKey == "ClearHistory") {
                m_history.fill(QString());
                historyMenuFill();
            } else if (!menuKey.isEmpty()) {
                OB_FolderShow(menuKey);
            }
        } else if (key == "Cut" || key == "Copy" || key == "Paste" || key == "Delete") {
            clipboardVerb(key);
        } else if (key == "NewFolder") {
            m_shlFiles->selectionModel()->clear();
            QString name = QStringLiteral("New Folder");
            // Looks for the first free name: "New Folder", then "New Folder (2)", "New Folder (3)"
            // and so on.
            for (int n = 2; QFileInfo::exists(QDir(currentFolder()).filePath(name)); ++n)
                name = QStringLiteral("New Folder (%1)").arg(n);
            const QModelIndex created = m_fileModel->mkdir(m_shlFiles->rootIndex(), name);
            // The index is not valid when the folder could not be made, for example without write
            // permission; nothing is selected then.
            if (created.isValid())
                m_shlFiles->selectionModel()->select(created, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        } else if (key == "Rename") {
            if (m_focusTag == QLatin1String("shlFolders")) {
                m_shlFolders->edit(m_shlFolders->currentIndex());
            } else {
                QAbstractItemView* view = static_cast<QAbstractItemView*>(m_fileViews->currentWidget());
                const QModelIndexList rows = m_shlFiles->selectionModel()->selectedRows();
                // Needs exactly one row. The index is that of the name column, and the edit opens
                // in whichever view is on screen.
                if (rows.size() == 1)
                    view->edit(rows.constFirst());
            }
        } else if (key == "SelectAll") {
            // A second press, with everything already selected, narrows the selection to the
            // files.
            if (MCshlListSelectedCount(*m_shellList, 0) == m_shellList->count()) {
                MCshlListDeselectAll(*m_shellList, 0);
                MCshlListSelectAll(*m_shellList, 1);
            } else {
                MCshlListSelectAll(*m_shellList, 0);
            }
            m_listFocusLast = true;
        } else if (key == "DeselectAll") {
            MCshlListDeselectAll(*m_shellList, 0);
        } else if (key == "Views") {
            const auto at = std::find(kViewKeys.begin(), kViewKeys.end(), menuKey);
            // A menu entry gives its own position, so mnuList gives 2. A click on the button has
            // no menu key and steps on, from 4 back to 0.
            viewStyleSet(at != kViewKeys.end() ? static_cast<long>(at - kViewKeys.begin()) : (m_viewStyle + 1) % 5);
        } else if (key == "AddFiles") {
            OB_PerformAction(0);
            // OB_PerformAction refreshes the buttons and panels itself.
            return;
        }
        selectionChange(false);
    });
}

// What a file command acts on: the tree's folder when the tree had the focus last, else the
// list's selection.
QStringList frmObjectBrowser::verbTargets() const
{
    // A volume's root gives an empty list, so clipboardVerb does nothing with it even if it is
    // called while the button is disabled.
    if (m_focusTag == QLatin1String("shlFolders"))
        return QDir(currentFolder()).isRoot() ? QStringList() : QStringList{currentFolder()};
    return MCshlListSelected(*m_shellList, 3, 0);
}

// Paste goes into the current folder; Cut, Copy and Delete work on verbTargets. Cut merely marks
// the files on the clipboard, and they move when they are pasted.
void frmObjectBrowser::clipboardVerb(const QString& verb)
{
    const bool tree = m_focusTag == QLatin1String("shlFolders");
    if (verb == "Paste") {
        bool cut = false;
        const QStringList files = OB_ClipboardFiles(QGuiApplication::clipboard()->mimeData(), &cut);
        QStringList failed;
        OB_FilesPaste(files, currentFolder(), cut, &failed);
        if (cut) // what was cut now lives here, so a second paste finds nothing to move
            QGuiApplication::clipboard()->clear();
        if (!failed.isEmpty())
            MCMsgBox(QStringLiteral("Paste"), QStringLiteral("These could not be pasted:\r\n") + failed.join(QStringLiteral("\r\n")),
                     mbExclamation, this);
        return;
    }
    const QStringList targets = verbTargets();
    if (targets.isEmpty())
        return;
    if (verb == "Cut" || verb == "Copy") {
        // The clipboard takes ownership of the data, hence the release.
        QGuiApplication::clipboard()->setMimeData(OB_ClipboardFilesMake(targets, verb == "Cut").release());
        return;
    }
    // Deleted files and folders go to the desktop trash, so a slip can be undone.
    const QString parent = QFileInfo(currentFolder()).absolutePath();
    // Each item is tried on its own, so one that fails is reported and the rest are still moved.
    for (const QString& p : targets)
        if (!QFile::moveToTrash(p))
            MCMsgBox(QStringLiteral("Delete"), QStringLiteral("\"%1\" could not be moved to the trash.").arg(p),
                     mbExclamation, this);
    // When the tree's own folder is gone the browser goes up to its parent; if the move failed it
    // stays.
    if (tree && !QFileInfo::exists(currentFolder()))
        OB_FolderShow(parent);
}

// Handles the three command buttons: 0 adds the selection and leaves the dialog open, 1 accepts
// and closes, and anything else cancels.
bool frmObjectBrowser::OB_PerformAction(int index)
{
    return vq::TrapOk(label("OB_PerformAction"), [&] {
        if (index == 0 || index == 1) {
            const QString folder = QFileInfo(currentFolder()).isDir() ? currentFolder() : QString();
            // Done for Add and OK alike, before the choice is handled, so the history holds
            // folders that were used and not those merely passed through.
            OB_HistoryUpdate(m_history, m_historyPrevious, folder);
            historyMenuFill();
        }
        switch (index) {
        case 0:
            if (OB_AddListAppend(m_addList, selectedFiles()) > 0)
                m_refreshNeeded = true;
            buttonStatus();
            statusUpdate();
            return;
        case 1: {
            m_folder = QFileInfo(currentFolder()).isDir() ? currentFolder() : QString();
            if (importMode() && m_vqActiveFileList->RemoveCount() > 0 && gDataMatrix) {
                m_removeList.clear();
                const vq::Variant ids = gDataMatrix->SampleEnum(false);
                if (ids.IsArray())
                    for (const vq::Variant& id : ids.Array().Data())
                        if (gDataMatrix->Sample(id.ToString())->Remove())
                            m_removeList << id.ToString();
            }
            if (m_formType == 1 || m_formType == 5) {
                const bool several = m_formType == 5 && m_multiSelectImages;
                const QStringList chosen = MCshlListSelected(*m_shellList, 3, 1, !several);
                // value(0) gives an empty name when nothing is selected instead of failing.
                m_file = chosen.value(0);
                // A specification file is loaded through the add list, like the pictures.
                if (several || gSpecState().SpecLoading)
                    m_addList = chosen;
            }
            if (m_formType == 3 && !m_addList.isEmpty()) {
                QString value;
                m_preview.OB_SBReportGetInfo(m_addList.constFirst(), -1, nullptr, value, 0, 0, true, m_detect);
                // The template comes from the first file added, and stays empty when detection is
                // switched off in the settings.
                m_template = m_detect ? value : QString();
            }
            // Set before close(), because FormUnload looks for 11 to decide whether to save the
            // settings or take the removals back.
            m_actionReturnEvent = 11;
            close();
            return;
        }
        default:
            // Gathered files are dropped and removals undone, so the caller gets an empty list.
            m_addList.clear();
            m_removeList.clear();
            m_vqActiveFileList->RemoveRestore();
            close();
        }
    });
}

// Places the strip's children by hand, since they overlap the picture and no layout manages them.
// The buttons keep their distance from the right edge, and the preview keeps to the left.
void frmObjectBrowser::resizeEvent(QResizeEvent* event)
{
    DialogProtocol::resizeEvent(event);
    QWidget* strip = m_imgCommandBar->parentWidget();
    const int w = strip->width(), h = strip->height();
    m_imgCommandBar->setGeometry(0, 0, w, h);
    const int buttonTop = h / 2 - 12;
    // The left edges lie 4140, 2765 and 1370 twips from the right edge. At a width of 1215 that
    // leaves 160 twips between Add and OK and 180 between OK and Cancel.
    for (int i = 0; i < 3; ++i)
        m_cmdAction[i]->setGeometry(w - twipsX(4140 - 1375 * i - (i == 2 ? 20 : 0)), buttonTop, twipsX(1215), 26);
    m_picPreview->setGeometry(twipsX(200), 4, 2 * (h - 8), h - 8);
    // What would run under the buttons has no room and stays hidden, whatever the selection.
    const int addLeft = m_cmdAction[0]->x();
    // Measured against Add even when that button is hidden, so the preview has the same room in
    // all modes.
    m_pictureNoRoom = m_picPreview->geometry().right() + twipsX(500) > addLeft;
    for (int i = 0; i < 9; ++i) {
        // Nine rows stand in three columns of three, filled downwards: row 4 is in column 1,
        // second from the top.
        const int column = i / 3, row = i % 3;
        const int top = 6 + row * (h - 12) / 3;
        m_lblInfoTT[i]->setGeometry(twipsX(200 + 4000 * column), top, twipsX(1750), (h - 12) / 3);
        m_lblInfo[i]->setGeometry(twipsX(2050 + 4000 * column), top, twipsX(1750), (h - 12) / 3);
        // A row needs its value's 1750 twips and 500 to spare. For column 1 that is 2050 + 4000 +
        // 2250 = 8300 twips, which must not pass the left edge of Add.
        m_rowNoRoom[static_cast<std::size_t>(i)] = twipsX(2050 + 4000 * column + 2250) > addLeft;
    }
    // The room may have changed without a new selection, so the visibility is worked out again
    // here.
    previewVisibility();
}

// Shows the dialog and blocks until it closes. The request is copied in before ShowModal, because
// loading reads the form type, file and folder.
ObjectBrowserResult OB_BrowserShow(const ObjectBrowserRequest& request, QWidget* owner)
{
    frmObjectBrowser browser(owner);
    browser.setFormType(request.FormType);
    browser.setFormTitle(request.FormTitle);
    browser.setFile(request.File);
    browser.setFolder(request.Folder);
    browser.setMultiSelectImages(request.MultiSelectImages);
    ObjectBrowserResult result;
    result.ActionReturnEvent = browser.ShowModal();
    // After Cancel this is still the file passed in, and the folder may be the one from the
    // settings, so a caller should look at ActionReturnEvent before using either.
    result.File = browser.File();
    result.Folder = browser.Folder();
    result.FileAddList = browser.FileAddList();
    return result;
}
