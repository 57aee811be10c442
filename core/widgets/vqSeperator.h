#pragma once
// vqSeperator: the thin vertical divider the user drags left and right to share a window's
// width between a control on its left and one on its right. One borderless picture
// (picSeperator, silver at design time) fills it and shows the west-east sizing pointer.
//
// The host binds the two controls with Sync; dragging then moves the divider and resizes both:
// the left control keeps its left edge, the right control keeps its right edge, and each keeps
// at least its minimum width (75 twips or more; the right minimum wins when both cannot hold).
// The three share one container; positions and sizes are twips of that container.
//
// Errors are reported to the error sink as "vqSeperator: <procedure>".

#include <QPointer>
#include <QWidget>

class vqSeperator : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinimumTwips = 75;

    explicit vqSeperator(QWidget* parent = nullptr);
    ~vqSeperator() override;

    long BackColor() const { return m_backColor; }
    void setBackColor(long value);

    // Binds the controls and places the divider at sepLeft (twips); both controls are laid out
    // within the limits. A missing control disables the divider (reported) and gives false.
    bool Sync(QWidget* ctlLeft, QWidget* ctlRight, int sepLeft = 0, int ctlLeftMin = 0, int ctlRightMin = 0);

    // The drag, x in twips from the divider's left edge (the mouse handlers call these).
    bool SE_SeperatorStart(double x);
    bool SE_SeperatorMove(double x);
    bool SE_SeperatorEnd();

    // Left: the divider's left edge in twips of its container (the place hosts keep in settings).
    int Left() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_picSeperator;
    QPointer<QWidget> m_left;
    QPointer<QWidget> m_right;
    int m_leftMin = kMinimumTwips;
    int m_rightMin = kMinimumTwips;
    int m_grabOffset = 0;
    int m_rightLeftAtStart = 0;  // twips
    int m_rightWidthAtStart = 0; // twips
    long m_backColor = 0xC0C0C0;
};
