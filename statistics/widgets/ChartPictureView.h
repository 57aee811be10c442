#pragma once
// Shows a picture box on screen: paints its image at the top left, repaints when the box
// changes, and tells its owner about clicks (in pixels of the box) and size changes.

#include <QWidget>

#include <functional>

namespace vq {
class PictureBox;
}

class ChartPictureView : public QWidget {
    Q_OBJECT
public:
    ChartPictureView(vq::PictureBox* box, QWidget* parent);
    ~ChartPictureView() override;

    vq::PictureBox* Box() const { return m_box; }
    void setClickHandler(std::function<void(QPoint pixel)> handler) { m_clicked = std::move(handler); }
    void setResizeHandler(std::function<void()> handler) { m_resized = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    vq::PictureBox* m_box;
    std::function<void(QPoint)> m_clicked;
    std::function<void()> m_resized;
};
