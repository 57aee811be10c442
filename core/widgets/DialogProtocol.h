#pragma once
// What every modal dialog of the program shares: the caller sets the input properties, calls
// ShowModal and reads ActionReturnEvent (0 while open, 3 OK, 4 cancelled or closed, 6 Yes,
// 7 No, 11 done with data changed, 13 Yes to All) and the output properties afterwards.
//
// A dialog derives from DialogProtocol and gives its own load, first-activation and unload
// procedures (MB_FormLoad, IB_FormActivate, TS_FormUnload ...) through the three hooks below.
// ShowModal runs the load, places the dialog, arms the test hook and runs the modal loop;
// the close box, Escape and every close() run the unload, which may keep the dialog open by
// returning false. The first activation's work runs once, guarded by the tag "Initialized".

#include <QDialog>
#include <QLabel>
#include <QRect>
#include <QString>

class DialogProtocol : public QDialog {
    Q_OBJECT
public:
    long ActionReturnEvent() const { return m_actionReturnEvent; }
    void setActionSendEvent(long value) { m_actionSendEvent = value; }

    // Loads the dialog, places it and runs it modally until it unloads; returns
    // ActionReturnEvent (also when the load failed).
    long ShowModal();

    void reject() override; // Escape acts as the close box

    // A place given in twips, in pixels of the screen.
    static QRect TwipsRect(int left, int top, int width, int height);
    // Grows a one-line control laid out in twips to the height its font needs, so no line of
    // text loses its descenders.
    static void GrowToLine(QWidget* control);
    // The command-bar strip of a laid-out dialog: the "CommandBar" picture at half its height,
    // stretched across the dialog.
    static QLabel* CommandBar(QWidget* parent);

protected:
    // `name` is the object name and the first part of the error labels; `caption` the
    // window title as designed.
    DialogProtocol(QWidget* owner, const QString& name, const QString& caption);

    // A fixed-size dialog of that client size in twips, with the back colour &HBBGGRR.
    void setFixedDesign(int widthTwips, int heightTwips, long backColour);

    // The dialog's own procedures; false from FormLoad skips the modal loop, false from
    // FormUnload keeps the dialog open.
    virtual bool FormLoad() = 0;
    virtual bool FormActivate() = 0;
    virtual bool FormUnload() = 0;
    // Right before the modal loop: centred on the owner (on the work area without one).
    virtual void FormPlace();
    // The text the test hook records as the dialog's main text.
    virtual QString FormText() const { return {}; }

    // True on the first activation only (it sets the tag "Initialized").
    bool FirstActivation();
    // The unload's result rule: an answer still 0 becomes 4 (cancelled or closed).
    void ActionReturnDefault();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    long m_actionReturnEvent = 0;
    long m_actionSendEvent = 0;

private:
    bool m_unloading = false;
};
