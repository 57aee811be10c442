#pragma once
// One kind of named settings file (0 Form Designs, 1 Projects, 2 Templates) as its page in the
// settings dialog handles it: the files of the folder in use, the current file (the list's
// tag), the file loaded for editing, the group folder, and the file actions.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

inline const QString kVSNone = QStringLiteral("[None]");

struct VSFileItem {
    QString key;      // "ID" + name
    QString name;     // file name without extension
    QString size;     // as the shared file-size formatter writes it
    QString modified; // last-modified date and time
};

// "Form Design", "Project", "Template" ("" for another kind).
QString VSDescription(long kind);
// The kind description without blanks ("FormDesigns" ...), the stem of the list icons.
QString VSKindWord(long kind);
// The first free "name(n).ext" beside path; a trailing "(digits)" of the name is replaced.
QString VSFileUniqueName(const QString& path);
// The form-design warning before copy (1), rename (6) or delete (2); true to go on.
bool VSFileActionWarning(long action, bool container);

// The store's settings of a kind (0..3) that are changed and not written, as "[section] key".
QStringList VSUnsavedSettings(long kind);

class SettingsFileKind {
public:
    explicit SettingsFileKind(long kind);

    long Kind() const { return m_kind; }

    // Group-folder controls: settings 3, 2 and 7 of the kind.
    bool folderEnabled = false;
    QString folder;
    bool sync = false;

    // The kind's own pages, copied into (write) or filled from (read) the store; unset: none.
    std::function<bool(bool write)> pagesReadWrite;

    void ReadFolderSettings();
    void StoreFolderSettings() const;

    const std::vector<VSFileItem>& Items() const { return m_items; }
    QString Tag() const { return m_tag; }
    QString Selected() const { return m_selected; }
    bool SelectedIsNone() const { return m_selected == kVSNone; }
    QString ItemPath(const QString& name) const;

    // Lists the folder in use, keeps the current file marked (the first file when it is gone)
    // and selects it (or `select` when it is listed).
    bool Fill(const QString& select = QString());
    bool Select(const QString& name);
    // Makes the file current; sets the kind-saved flag when the current file changed.
    bool SetDefault(const QString& name);
    // Loads a file for editing, first saving the edited one unless noSave; "" loads the selection.
    bool LoadCurrent(const QString& name, bool force, bool noSave, bool noAsk);
    // Saves the edited file when its settings changed (asking unless noAsk); false when the
    // write failed.
    bool SaveCurrent(bool noAsk);
    // The folder in use follows the folder controls; the list is filled again.
    bool FolderChange(bool noSave, bool noAsk);

    bool Copy();
    bool Delete();
    bool Rename(const QString& text);
    bool Create(const QString& name);
    bool Refresh();
    bool RestoreDefaultAvailable() const;
    bool RestoreDefault();

private:
    QString defaultFilePath(const QString& name) const;

    long m_kind;
    QString m_tag;
    QString m_selected;
    std::vector<VSFileItem> m_items;
};
