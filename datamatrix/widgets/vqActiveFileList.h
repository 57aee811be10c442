#pragma once
// The active file list of the import window: one report-style list of the result files already
// in the data matrix (one row per sample, icon "Active", or "ActiveRemove" while marked for
// removal) followed by the files the user picked to add (icon "Selected", in pick order).
// Extra columns show the report information the loaded template uses.
//
// Error labels name the object "vqFeatureList" ("vqFeatureList: SelectAll").

#include <QStringList>
#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

class vqActiveFileList : public QWidget {
    Q_OBJECT
public:
    explicit vqActiveFileList(QWidget* parent = nullptr);
    ~vqActiveFileList() override;

    // The number of rows, or with selected the number of highlighted rows.
    long Count(bool selected = false) const;
    // The number of rows marked "ActiveRemove".
    long RemoveCount() const;
    // The full paths of the picked files listed; the let stores paths for the next update.
    QStringList Selection() const;
    void setSelection(const QStringList& paths);
    // The file name of the focused row, "" when none.
    QString SelectedItem() const;

    // Rebuilds the list: matrix samples in matrix order, then the stored picked files.
    bool ActiveFileListUpdate();
    bool SelectAll(bool deselectAll = false);
    // Highlighted matrix samples toggle their removal mark; highlighted picked files leave the list.
    bool SelectionRemove();
    // Every marked sample returns to "Active" and loses its removal mark.
    bool RemoveRestore();

    QTreeWidget* List() const { return m_lsvActiveFiles; }

signals:
    void SelectionChange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The columns follow the list's width: sized to their texts, the folder giving way.
    void resizeEvent(QResizeEvent* event) override;

private:
    void columnsInitialize();
    void iconSet(QTreeWidgetItem* item, const QString& kind);
    void raiseSelectionChange();

    QTreeWidget* m_lsvActiveFiles;
    QStringList m_selection;
    QList<long> m_reportColumns; // report item of each added column, in column order
    long m_lastSelectedCount = 0;
};
