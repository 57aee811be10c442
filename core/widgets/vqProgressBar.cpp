/*
 * Draws a percentage bar into an off-screen picture and shows that picture inside a framed child
 * widget. setValue is the path that redraws: it stores the value and calls PB_PercentUpdate, which
 * paints the bar and the text into m_picture and forces them onto the screen. The surface's
 * paintEvent merely copies that picture. ApplyFrame keeps the picture as large as the area inside
 * the border, so it runs on construction, on resize and on each border change. The fore colour and
 * the maximum are just stored, so they show at the next setValue.
 */
#include "vqProgressBar.h"

#include "ControlProperties.h"
#include "RuntimeError.h"
#include "Units.h"
#include "clsMouseStyle.h"

#include <QCoreApplication>
#include <QFrame>
#include <QPainter>

#include <cmath>
#include <utility>

namespace {

QString label(const char* procedure)
{
    return QStringLiteral("vqProgressBar: ") + QLatin1String(procedure);
}

} // namespace

// The picture box: shows the kept drawing inside its border.
class vqProgressBar::Surface : public QFrame {
public:
    Surface(vqProgressBar* owner)
        : QFrame(owner), m_owner(owner)
    {
        setObjectName(QStringLiteral("picProgressBar"));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        QPainter p(this);
        // Drawing from the contents corner keeps the image off the frame; ApplyFrame has sized it
        // to fit exactly.
        p.drawImage(contentsRect().topLeft(), m_owner->m_picture.Image());
    }

private:
    vqProgressBar* m_owner;
};

vqProgressBar::vqProgressBar(QWidget* parent)
    : QWidget(parent), m_picProgressBar(new Surface(this))
{
    setObjectName(QStringLiteral("vqProgressBar"));
    // First placement: the container's colours.
    const QPalette pal = parent ? parent->palette() : palette();
    m_picture.setBackColor(parent ? vq::ColorToLong(pal.color(QPalette::Window)) : vq::vbButtonFace);
    m_foreColor = parent ? vq::ColorToLong(pal.color(QPalette::WindowText)) : vq::vbButtonText;
    // The surface has no link to the picture's changes, so this handler is what schedules its
    // repaint.
    m_picture.setChangedHandler([this] { m_picProgressBar->update(); });
    ApplyFrame();
}

vqProgressBar::~vqProgressBar() = default;

void vqProgressBar::ApplyFrame()
{
    if (m_borderStyle == 0)
        m_picProgressBar->setFrameStyle(QFrame::NoFrame);
    else if (m_appearance == 0)
        m_picProgressBar->setFrameStyle(QFrame::Box | QFrame::Plain);
    else
        m_picProgressBar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The line width must be set before contentsRect is read below, as the border takes its space
    // from it. A 200 by 20 pixel control with the 3-D border (width 2) gets a 196 by 16 picture.
    m_picProgressBar->setLineWidth(m_borderStyle == 0 ? 0 : (m_appearance == 0 ? 1 : 2));
    m_picProgressBar->setGeometry(rect());
    m_picture.setSizePixels(m_picProgressBar->contentsRect().size());
    m_picture.Refresh();
}

void vqProgressBar::setAppearance(int value)
{
    vq::TrapOk(label("Appearance"), [&] {
        // Checked before the assignment, so an error raised here leaves the old appearance and
        // frame in place.
        ControlFlagCheck(value);
        m_appearance = value;
        ApplyFrame();
    });
}

void vqProgressBar::setBackColor(long value)
{
    vq::TrapOk(label("BackColor"), [&] {
        m_picture.setBackColor(value);
        m_picture.Refresh();
    });
}

void vqProgressBar::setBorderStyle(int value)
{
    vq::TrapOk(label("BorderStyle"), [&] {
        ControlFlagCheck(value);
        m_borderStyle = value;
        ApplyFrame();
    });
}

void vqProgressBar::setForeColor(long value)
{
    m_foreColor = value;
}

void vqProgressBar::setMax(long value)
{
    m_max = value;
}

void vqProgressBar::setMin(long value)
{
    m_min = value;
}

void vqProgressBar::setMousePointer(int value)
{
    vq::TrapOk(label("MousePointer"), [&] {
        m_mousePointer = value;
        if (value == vbDefault)
            unsetCursor();
        else
            setCursor(clsMouseStyle::CursorShape(value));
    });
}

void vqProgressBar::setValue(long value)
{
    m_value = value;
    PB_PercentUpdate(value);
}

// Returns false when the maximum is 0, which also avoids the division. A value above the maximum
// returns true but leaves the previous drawing untouched.
bool vqProgressBar::PB_PercentUpdate(long v)
{
    return vq::Trap(label("PB_PercentUpdate"), false, [&] {
        if (m_max == 0)
            return false;
        if (v > m_max)
            return true;
        if (m_picProgressBar->geometry() != rect()) // resized while hidden: no resize event yet
            ApplyFrame();
        vq::PictureBox& pic = m_picture;
        // The bar is combined with the pixels already there, so it needs a plain background to
        // start from.
        pic.Cls();
        QImage& image = pic.Image();
        if (image.isNull())
            return true;
        const double width = image.width();
        const double height = image.height();
        // Halves round to the even number: 1 of 8 is 12.5 and reads "12%", 3 of 8 is 37.5 and
        // reads "38%".
        m_text = QString::number(static_cast<long>(vq::RoundBankers(double(v) / double(m_max) * 100.0)))
            + QLatin1Char('%');

        // The bar, "not xor" over the back colour, then the percentage over it: dark over the
        // track and white over the bar, so it reads on both.
        const int barWidth = static_cast<int>(std::lround(double(v) * width / double(m_max)));
        QPainter p(&image);
        // On white this mode yields the fore colour itself; on another back colour the two mix.
        p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        p.fillRect(QRect(0, 0, barWidth, image.height()), vq::ColorFromLong(m_foreColor));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setFont(font());
        const QFontMetrics metrics(font());
        const int x = static_cast<int>(std::lround(width - metrics.horizontalAdvance(m_text))) / 2;
        const int y = static_cast<int>(std::lround(height - metrics.height())) / 2;
        const QRect bar(0, 0, barWidth, image.height());
        const QRect track(barWidth, 0, image.width() - barWidth, image.height());
        // The same text is drawn twice at one position, each time clipped to one side of the bar's
        // edge, so a digit crossing the edge changes colour midway.
        for (const auto& [area, colour] : {std::pair{track, palette().color(QPalette::WindowText)},
                                           std::pair{bar, QColor(Qt::white)}}) {
            p.setClipRect(area);
            p.setPen(colour);
            // drawText expects the baseline, hence the ascent added to the top.
            p.drawText(x, y + metrics.ascent(), m_text);
        }
        // Painting on the image must finish before the surface reads it.
        p.end();
        pic.Refresh();
        m_picProgressBar->repaint();
        // Lets the display keep up during a long caller loop, but other event handlers may run
        // before this returns, including ones that set the value again.
        QCoreApplication::processEvents();
        return true;
    });
}

void vqProgressBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ApplyFrame();
}
