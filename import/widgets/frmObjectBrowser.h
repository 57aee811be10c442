#pragma once
// "Browser": the program's own explorer-like picker. One window serves five purposes chosen by
// FormType before it is shown: 1 Select File, 2 Select Folder, 3 Import Files, 4 Edit Sample
// List, 5 Select Picture. A drive box, a folder tree and a file list over the file system, a
// toolbar of file commands, a status bar, the active-file list for the import modes and a
// preview strip with the detected software template of a report. The caller sets the
// properties, calls ShowModal and reads the results (ActionReturnEvent 11 after OK, else 4).

#include "DialogProtocol.h"
#include "basMiscWindows.h"
#include "OBBrowserLists.h"
#include "OBReportPreview.h"
#include "Dictionary.h"

#include <QPixmap>

#include <QStringList>

#include <array>
#include <memory>

class QAction;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QListView;
class QMenu;
class QModelIndex;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QToolBar;
class QTreeView;
class vqActiveFileList;
class ViewShellList;

class frmObjectBrowser : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmObjectBrowser(QWidget* owner = nullptr);
    ~frmObjectBrowser() override;

    void setFormType(long type) { m_formType = type; }
    long FormType() const { return m_formType; }
    void setFormTitle(const QString& title) { m_formTitle = title; }
    void setFile(const QString& file);
    QString File() const { return m_file; }
    void setFolder(const QString& folder);
    QString Folder() const { return m_folder; }
    void setMultiSelectImages(bool on) { m_multiSelectImages = on; }
    QStringList FileAddList() const { return m_addList; }
    QStringList FileRemoveList() const { return m_removeList; }
    QString Template() const { return m_template; }

    // The commands as the buttons and toolbar run them (tests drive these).
    bool OB_PerformAction(int index); // 0 Add, 1 OK, 2 Cancel
    bool OB_TBEvent(const QString& key, const QString& menuKey = QString());
    // Navigates the tree and the list to a folder.
    bool OB_FolderShow(const QString& folder);
    // Selects the named items of the shown folder (the list gets the focus).
    bool OB_ItemsSelect(const QStringList& names);
    long ViewStyle() const { return m_viewStyle; }
    // Before the tree shows another folder: its volume must be there and ready (each with its
    // warning); otherwise the tree goes back to the root and the change is refused.
    bool OB_DriveCheck(const QString& folder);
    // After a list item's name was edited: a name another item of the list has (letter case
    // aside) is refused with "Name Exists".
    bool OB_RenameCheck(const QModelIndex& index, const QString& name);
    QStringList History() const;

protected:
    bool FormLoad() override;
    bool FormActivate() override;
    bool FormUnload() override;
    void FormPlace() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void picturesLoad();
    void buttonPictureSet(const QString& key, const QString& picture, bool hasDisabled);
    void clipboardVerb(const QString& verb);
    QStringList verbTargets() const;
    bool settingsRead();
    bool modeInitialise();
    void settingsWrite();
    void historySave();
    void viewStyleSet(long style);
    void editViewSet(bool on);
    void buttonStatus();
    void toolbarUpdate();
    void statusUpdate();
    void selectionChange(bool newFolder);
    void previewUpdate(const QString& path);
    void previewVisibility();
    void historyMenuFill();
    QString currentFolder() const;
    QStringList selectedFiles() const;
    long pictureElement() const { return m_formType == 5 ? 1 : 0; }
    bool editView() const;
    bool importMode() const { return m_formType == 3 || m_formType == 4; }

    // Properties and state.
    long m_formType = 0;
    QString m_formTitle;
    QString m_file;
    QString m_folder;
    bool m_fileGiven = false;
    bool m_folderGiven = false;
    bool m_multiSelectImages = false;
    QStringList m_addList;
    QStringList m_removeList;
    QString m_template;
    bool m_initError = false;
    bool m_listFocusLast = false;
    QString m_focusTag; // the control that had the focus last: "shlFolders", "shlFiles" or "shlDrives"
    vq::Dictionary<QPixmap> m_imlIcons;
    bool m_refreshNeeded = true;
    bool m_detect = true;
    long m_viewStyle = 3;
    std::array<QString, 10> m_history{};
    QString m_historyPrevious;
    OBReportPreview m_preview;
    bool m_previewPicture = false; // the selected file shows as a picture
    bool m_previewPath = false;    // a file is previewed
    bool m_pictureNoRoom = false;
    std::array<bool, 9> m_rowNoRoom{};

    // Controls.
    QToolBar* m_tlbToolBar;
    QMenu* m_historyMenu;
    QMenu* m_viewsMenu;
    QComboBox* m_shlDrives;
    QSplitter* m_vqSeperator;
    QTreeView* m_shlFolders;
    QStackedWidget* m_fileViews;
    QListView* m_shlFilesIcons;
    QTreeView* m_shlFiles;
    vqActiveFileList* m_vqActiveFileList;
    QStatusBar* m_sbStatusBar;
    std::array<QLabel*, 4> m_panels{};
    QLabel* m_imgCommandBar;
    QLabel* m_picPreview;
    std::array<QLabel*, 9> m_lblInfoTT{};
    std::array<QLabel*, 9> m_lblInfo{};
    std::array<QPushButton*, 3> m_cmdAction{};
    QFileSystemModel* m_folderModel;
    QFileSystemModel* m_fileModel;
    std::unique_ptr<ViewShellList> m_shellList;
};

// A new browser with the request's properties, shown modally over the owner, and what it gave
// back: the choosers of the program's lower layers reach the browser through this.
ObjectBrowserResult OB_BrowserShow(const ObjectBrowserRequest& request, QWidget* owner);
