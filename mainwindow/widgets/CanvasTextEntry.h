#pragma once
// Typing into the text boxes of the report-page canvas: an entry starts when a box gets the
// focus (the page scrolls to it, its text is selected) and is written into the box's data
// field when the box is left or a command runs. A numeric box keeps the focus, with "Numeric
// Required", until its text is a number when the user leaves it within the window; leaving
// it for a menu or a command writes a number and drops anything else silently. Escape gives
// the box back the text it had when the entry started.

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class frmVelquorCanvas;

class CanvasTextEntry : public QObject {
    Q_OBJECT
public:
    explicit CanvasTextEntry(frmVelquorCanvas& canvas);

    // Follows a canvas text box (single or multi-line) from now on.
    void Watch(QWidget* box);

    bool VQ_TxtBoxFocusGot(QWidget* box, bool hook);
    bool VQ_TxtBoxFocusLost(QWidget* box);
    bool VQ_TxtBoxKeyDown(QWidget* box, int keyCode);
    // Whether the box's text is acceptable; writes it to the data field when it is.
    bool VQ_TxtBoxValidate(QWidget* box, bool silent);
    // Commits the focused canvas text box before a command.
    bool VQ_CNDataFieldSetExit();

    // A canvas text box has the focus while the data matrix has samples.
    bool Active() const { return m_active; }
    const QString& EntryKey() const { return m_entryKey; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmVelquorCanvas& m_canvas;
    bool m_active = false;
    bool m_hooked = false;
    bool m_validating = false;
    QString m_entryKey;
    QString m_entryText;
    QPointer<QWidget> m_hookedBox;
};
