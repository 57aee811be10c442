#pragma once
// vqProgressBar: a horizontal progress bar with the percentage written in its middle. One
// picture (picProgressBar) fills the control and keeps what was drawn; the filled part is drawn
// "not xor" over the back colour, the text dark over the track and white over the bar.
//
// Hosts set Min, Max and then Value at each step. The drawing measures from 0 to Max (Min and
// PercentComplete are kept but change nothing). Setting Value draws at once and lets pending
// events run, so the bar shows during long loops; no other member redraws.
//
// Colours are &HBBGGRR numbers (or system colour numbers). The control starts with its
// container's colours and font, as on first placement.

#include "PictureBox.h"

#include <QString>
#include <QWidget>

class vqProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit vqProgressBar(QWidget* parent = nullptr);
    ~vqProgressBar() override;

    // 0 flat, 1 3-D border (the back colour stays).
    int Appearance() const { return m_appearance; }
    void setAppearance(int value);
    long BackColor() const { return m_picture.BackColor(); }
    void setBackColor(long value);
    // 0 none, 1 fixed single.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int value);
    // The bar colour.
    long ForeColor() const { return m_foreColor; }
    void setForeColor(long value);
    long Max() const { return m_max; }
    void setMax(long value);
    long Min() const { return m_min; }
    void setMin(long value);
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int value);
    bool PercentComplete() const { return m_percentComplete; }
    void setPercentComplete(bool value) { m_percentComplete = value; }
    void setValue(long value);

    // Draws the bar for v: false when Max is 0 (nothing drawn); true otherwise, also when v
    // exceeds Max (nothing drawn, the previous drawing stays).
    bool PB_PercentUpdate(long v);

    // What the picture shows: the drawing and the percentage text of the last drawing.
    const QImage& Picture() const { return m_picture.Image(); }
    const QString& PercentText() const { return m_text; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Surface;
    void ApplyFrame();

    Surface* m_picProgressBar;
    vq::PictureBox m_picture;
    int m_appearance = 0;
    int m_borderStyle = 1;
    long m_foreColor = 0;
    long m_max = 0;
    long m_min = 0;
    long m_value = 0;
    int m_mousePointer = 0;
    bool m_percentComplete = true;
    QString m_text;
};
