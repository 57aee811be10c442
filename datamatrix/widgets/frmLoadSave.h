#pragma once
// The file-action dialog "File Action": picks a data-matrix file to save as (FormType 1), open
// (2) or merge (3). It lists the data files of one folder with size, date and the sample, item
// and feature counts of each file's first line, offers copy, delete, rename, read-only and
// refresh on the highlighted file, and hands back the chosen full path in File.
//
// ActionReturnType: 11 when a file was chosen, 4 when closed otherwise, 12 in the error view
// (any other FormType). Open and Merge hand back only a file that exists.

#include "DialogProtocol.h"

#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmLoadSave : public DialogProtocol {
    Q_OBJECT
public:
    // The folder picker behind "Browse..." (the object browser in folder mode): true when a
    // folder was picked, which is then in folder. Unset: a folder dialog.
    using FolderPicker = std::function<bool(QWidget* owner, QString& folder)>;
    static void SetFolderPicker(FolderPicker picker);

    explicit frmLoadSave(QWidget* owner = nullptr);
    ~frmLoadSave() override;

    long ActionReturnType() const { return ActionReturnEvent(); }
    QString File() const { return m_file; }
    void setFile(const QString& value) { m_file = value; }
    void setFolder(const QString& value) { m_folder = value; }
    void setFormType(long value) { m_formType = value; }

    // The dialog's procedures (public so the window tests drive them as a user would).
    bool LS_FormLoad();
    bool LS_ListFill();
    QString LS_PathOf(const QString& name) const;
    bool LS_PerformAction();
    bool LS_Browse();
    bool LS_FolderSet(const QString& folder);
    // File commands on the highlighted row: 1 read only, 2 copy, 3 delete, 4 rename, 5 refresh.
    enum FileCommand { fcReadOnly = 1, fcCopy, fcDelete, fcRename, fcRefresh };
    bool LS_FileCommand(int command);
    // The context menu of the list, its items enabled for the highlighted row.
    QMenu* LS_ContextMenu();

protected:
    // A failed load still shows the dialog, as it always has.
    bool FormLoad() override
    {
        LS_FormLoad();
        return true;
    }
    bool FormActivate() override;
    bool FormUnload() override; // every way out: sets the result, keeps the column widths
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void errorViewShow();
    void controlsEnable();
    void rowSelected();
    void nameEdited(const QString& text);
    void labelEdited(QTreeWidgetItem* item, int column);
    QTreeWidgetItem* highlighted() const;
    QString rowPath(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* rowFind(const QString& shownName) const;
    void captionSet();
    // The stored column widths while they show every column whole within the list, else the
    // columns sized to their contents, the name giving way.
    void columnsFit();

    QTreeWidget* m_lsvFiles;
    QLineEdit* m_txtFile;
    QPushButton* m_cmdAction;
    QPushButton* m_cmdBrowse;
    QPushButton* m_cmdCancel;
    QPushButton* m_cmdCopy;
    QPushButton* m_cmdDelete;
    QLabel* m_lblFolder;
    QMenu* m_menu = nullptr;

    long m_formType = 0;
    QString m_file;
    QString m_folder;
    QString m_title;
    QString m_editingName; // the shown name of the row whose label is being edited
    std::vector<int> m_storedWidths; // pixels, from setting 72
    bool m_filling = false;
};
