#pragma once
// An image control of the report-page canvas (picPicture): a picture box shown as the widget,
// sized with it. The canvas draws into Box(); the right button and the double click go to the
// handlers the canvas sets.

#include "PictureBox.h"

#include <QWidget>

#include <functional>

class vqCanvasPicture : public QWidget {
    Q_OBJECT
public:
    explicit vqCanvasPicture(QWidget* parent);

    vq::PictureBox& Box() { return m_box; }
    void setBorder(bool on)
    {
        m_border = on;
        update();
    }
    // Right button released at x, y twips of the control; double click.
    std::function<void(double x, double y)> onRightClick;
    std::function<void()> onDoubleClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    vq::PictureBox m_box;
    bool m_border = false;
};
