#pragma once
// The page of one kind of named settings file: the list of files of the folder in use, the
// new, copy, rename and delete buttons, the group-folder controls and the list's context menu.

#include "SettingsFileKind.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class SettingsFilePage : public QWidget {
    Q_OBJECT
public:
    SettingsFilePage(long kind, QWidget* parent = nullptr);

    SettingsFileKind& Kind() { return m_kind; }

    // Reads the folder controls from the store and fills the list (at load).
    void Read();
    // Fills the list from the kind and sets the button state.
    void Refill();
    // Runs a file action (1 copy, 2 delete, 3 rename to text, 4 new, 5 refresh, 6 label edit,
    // 7 restore default).
    bool FileAction(long action, const QString& text = QString());

    QTreeWidget* List() const { return m_list; }

signals:
    // The file loaded for editing or the current file changed (the title follows it).
    void selectionChanged();
    // A box of the main settings changed outside its check box (setting 26 by the warning).
    void mainSettingChanged();

private:
    void buttonStatus();
    void folderStatus();
    void contextMenu(const QPoint& at);
    void itemClicked(QTreeWidgetItem* item);
    void renameEdited(QTreeWidgetItem* item);
    bool newFile();

    SettingsFileKind m_kind;
    QTreeWidget* m_list;
    QToolButton* m_actions[4];
    QCheckBox* m_chkFolderEnabled;
    QLineEdit* m_txtFolder;
    QToolButton* m_cmdFolder;
    QCheckBox* m_chkSync;
    bool m_filling = false;
};
