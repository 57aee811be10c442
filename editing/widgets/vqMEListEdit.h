#pragma once
// vqMEListEdit: edits one cell of the manual-entry value list in place, a borderless yellow box
// laid over the sample-name column (3) or the value column (4) of a row. Tab and Shift+Tab move
// forward and backward through the two columns row by row, Up and Down keep the column, Enter
// stores and closes, Esc puts back the text of the start of editing. Losing the focus to
// anything else stores and closes.
//
// While it edits, the editor watches the list view, its viewport and its header: scrolling,
// the wheel, resizing or dragging a column and leaving the program give the list the focus,
// which stores and closes the edit.

#include <QString>
#include <QWidget>

class MEDataList;
class QLineEdit;
class QTreeView;

class vqMEListEdit : public QWidget {
    Q_OBJECT
public:
    enum Direction { edStart = 0, edForward = 1, edBackward = 2, edUp = 3, edDown = 4 };

    explicit vqMEListEdit(QWidget* parent = nullptr);
    ~vqMEListEdit() override;

    void setDPString(const QString& format) { m_dpString = format; }
    void setlsvListView(QTreeView* view, MEDataList* list);
    void setShift(bool held) { m_shift = held; }
    QString Text() const;
    bool Editing() const { return isVisible(); }
    // The column being edited (3 sample name, 4 value) and the key of its row.
    int Column() const { return m_column; }
    QString Key() const { return m_key; }
    QLineEdit* Editor() const { return m_txtEdit; }

    // Starts (0) or moves the edit; false when the move was impossible (editing then ends).
    bool EB_TextEdit(int direction);
    // Stores the text; with exit hides the editor and, with focusList, focuses the list.
    bool EB_TextEditEnd(bool exit, bool focusList);
    bool EB_TextEditMove(int direction);

signals:
    void EditComplete(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool EB_TextEditPos(int direction);
    void place();
    void hook(bool on);
    bool EB_KeyBoardFunctions(int key, Qt::KeyboardModifiers modifiers);

    QLineEdit* m_txtEdit;
    QTreeView* m_view = nullptr;
    MEDataList* m_list = nullptr;
    QString m_dpString;
    bool m_shift = false;
    QString m_key;
    int m_column = 4;
    QString m_startText;
    bool m_hooked = false;
    bool m_ending = false;
    QMetaObject::Connection m_scrollV, m_scrollH, m_appState;
};
