#pragma once
// Save and Cancel of the settings dialog as one transaction: what the named-file pages change
// at once (the current names, the group folders, the remembered document format) is taken
// when the dialog opens and put back by Cancel, so Cancel commits nothing.

#include <QString>

#include <array>

class SettingsFileKind;

class SettingsTransaction {
public:
    // Takes the snapshot (at open).
    void Take();
    // Cancel: the snapshot comes back and every kind's file is read again, dropping its edits.
    // A kind whose snapshot file was deleted meanwhile keeps the file the dialog made current.
    void Restore(const std::array<SettingsFileKind*, 3>& kinds) const;

private:
    struct Kind {
        QString name;
        QString folderInUse;
        QString folder;
        double folderEnabled = 0;
        double sync = 0;
    };
    std::array<Kind, 3> m_kinds;
    QString m_imagesFolder;
    QString m_documentFormat;
};
