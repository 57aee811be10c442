/*
 * Shows a PDF in a scroll area, and prints it. Changes of document, zoom, view mode, rotation or
 * view size go through layoutPages, which places page rectangles in content pixels and sets the
 * scroll ranges; paintEvent then draws the placed pages that are in view, using images PageImage
 * renders and caches. The current page and the scroll position drive each other in the continuous
 * modes: scrollToCurrent moves the bar to the page, and currentFromScroll picks the page from the
 * bar. Printing works from the file path, apart from the view's zoom and rotation.
 */
#include "clsPDFViewer.h"

#include "clsUtilixPrint.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kGap = 10;         // pixels between pages and around them
constexpr double kMinimumZoom = 10; // percent

} // namespace

clsPDFViewer::clsPDFViewer(QWidget* parent) : QAbstractScrollArea(parent), m_document(std::make_unique<QPdfDocument>(nullptr))
{
    setObjectName(QStringLiteral("PDFViewer"));
}

clsPDFViewer::~clsPDFViewer() = default;

// A plain flag, not a counter: while it is set layoutPages places no pages, and the first
// EndDocLoad ends the bracket however often this was called.
void clsPDFViewer::BeginDocLoad() { m_loading = true; }

void clsPDFViewer::EndDocLoad()
{
    m_loading = false;
    layoutPages();
    scrollToCurrent();
    viewport()->update();
}

bool clsPDFViewer::OpenFile(const QString& path, const QString& password)
{
    // Closing first also empties the image cache, whose keys hold only page and width and would
    // otherwise match pages of the previous file. A failed open therefore leaves the viewer empty,
    // not on the old document.
    CloseDocument();
    m_document->setPassword(password);
    if (m_document->load(path) != QPdfDocument::Error::None || m_document->pageCount() <= 0) {
        m_document->close();
        return false;
    }
    // The path is set only after a successful load because DocumentOpen tests it; layoutPages
    // below needs it in place.
    m_path = path;
    m_rotation = 0;
    m_current = 1;
    layoutPages();
    if (!m_loading)
        scrollToCurrent();
    emit OnPageChange();
    return true;
}

void clsPDFViewer::CloseDocument()
{
    m_document->close();
    m_path.clear();
    m_cache.clear();
    m_current = 0;
    layoutPages();
    viewport()->update();
}

bool clsPDFViewer::DocumentOpen() const { return !m_path.isEmpty(); }

long clsPDFViewer::PageCount() const { return DocumentOpen() ? m_document->pageCount() : 0; }

void clsPDFViewer::setCurrentPage(long page)
{
    // Unknown pages and the page already current are ignored without a signal, so GotoPage can
    // pass its clamped numbers straight in.
    if (!DocumentOpen() || page < 1 || page > PageCount() || page == m_current)
        return;
    m_current = page;
    // Outside the continuous modes only the current page or pair is placed, so a new page needs a
    // new layout; otherwise scrolling is enough.
    if (!continuous())
        layoutPages();
    scrollToCurrent();
    viewport()->update();
    emit OnPageChange();
}

void clsPDFViewer::GotoPage(long direction)
{
    // Two-column views move by a whole pair: from page 3, next goes to 5 and previous to 1.
    const long stride = columns() ? 2 : 1;
    switch (direction) {
    case gpFirst: setCurrentPage(1); break;
    case gpLast: setCurrentPage(PageCount()); break;
    case gpNext: setCurrentPage(std::min(PageCount(), m_current + stride)); break;
    case gpPrevious: setCurrentPage(std::max(1L, m_current - stride)); break;
    default: break;
    }
}

void clsPDFViewer::setZoom(double percent)
{
    m_zoom = std::max(kMinimumZoom, percent);
    // Mode 0 switches fitting off; otherwise layoutPages would recompute the zoom and overwrite
    // the percentage just set.
    m_zoomMode = 0;
    layoutPages();
    scrollToCurrent();
    viewport()->update();
}

void clsPDFViewer::setZoomMode(long mode)
{
    if (mode < zmPageWidth || mode > zmActualSize)
        return;
    m_zoomMode = mode;
    layoutPages();
    scrollToCurrent();
    viewport()->update();
}

void clsPDFViewer::setViewMode(long mode)
{
    if (mode != vmSinglePage && mode != vmContinuous && mode != vmColumnsContinuous && mode != vmColumnsSingle)
        return;
    m_viewMode = mode;
    layoutPages();
    scrollToCurrent();
    viewport()->update();
}

void clsPDFViewer::RotateRight()
{
    // Cached images are already turned and their keys do not include the rotation, so each turn
    // has to empty the cache.
    m_rotation = (m_rotation + 1) % 4;
    m_cache.clear();
    layoutPages();
    scrollToCurrent();
    viewport()->update();
}

void clsPDFViewer::RotateLeft()
{
    // Adding 3 is one step back modulo 4 without going negative: 0 becomes 3.
    m_rotation = (m_rotation + 3) % 4;
    m_cache.clear();
    layoutPages();
    scrollToCurrent();
    viewport()->update();
}

QSizeF clsPDFViewer::pageSize(long page) const
{
    const QSizeF points = m_document->pagePointSize(int(page - 1));
    return m_rotation % 2 ? points.transposed() : points;
}

// At 150 percent on a 96 dpi screen this is 1.5 * 96 / 72 = 2 pixels per point.
double clsPDFViewer::pixelsPerPoint() const { return m_zoom / 100.0 * logicalDpiX() / 72.0; }

// Recomputes m_zoom from the fit mode and the view size; a fixed percentage (mode 0) is left
// alone. layoutPages calls it before reading pixelsPerPoint, so the sizes it places use the new
// zoom.
void clsPDFViewer::zoomFromMode()
{
    if (!DocumentOpen() || m_zoomMode == 0)
        return;
    if (m_zoomMode == zmActualSize) {
        m_zoom = 100;
        return;
    }
    // The widest (tallest) row of pages decides, so every page fits.
    double rowWidth = 0, rowHeight = 0;
    const long step = columns() ? 2 : 1;
    for (long first = 1; first <= PageCount(); first += step) {
        double w = 0, h = 0;
        for (long p = first; p < first + step && p <= PageCount(); ++p) {
            w += pageSize(p).width();
            h = std::max(h, pageSize(p).height());
        }
        rowWidth = std::max(rowWidth, w);
        rowHeight = std::max(rowHeight, h);
    }
    // One gap on each side of every page in the row: 20 pixels for one column, 30 for two. With a
    // 612 point page at 96 dpi (816 pixels) in a view 838 wide, (838 - 20 - 2) / 816 gives 100
    // percent.
    const double gaps = kGap * (step + 1);
    const double toPixels = logicalDpiX() / 72.0;
    const QSize area = viewport()->size();
    double zoom = (area.width() - gaps - 2) / (rowWidth * toPixels) * 100;
    if (m_zoomMode == zmPage)
        zoom = std::min(zoom, (area.height() - 2 * kGap) / (rowHeight * toPixels) * 100);
    m_zoom = std::max(kMinimumZoom, zoom);
}

// Rebuilds all placements from scratch. With no document open or during a bracketed load the list
// and content size stay empty, and both scroll ranges fall to 0.
void clsPDFViewer::layoutPages()
{
    m_placed.clear();
    m_content = QSizeF();
    if (DocumentOpen() && !m_loading) {
        zoomFromMode();
        const double k = pixelsPerPoint();
        const long step = columns() ? 2 : 1;
        long from = 1, to = PageCount();
        if (!continuous()) {
            // Integer division finds the odd page that starts the pair: for page 4, (3 / 2) * 2 +
            // 1 = 3, so 3 and 4 are shown.
            from = columns() ? ((m_current - 1) / 2) * 2 + 1 : m_current;
            to = std::min(PageCount(), from + step - 1);
        }
        double y = kGap, width = 0;
        for (long first = from; first <= to; first += step) {
            double x = kGap, rowHeight = 0;
            for (long p = first; p < first + step && p <= to; ++p) {
                const QSizeF size = pageSize(p) * k;
                m_placed.push_back({p, QRectF(QPointF(x, y), size)});
                x += size.width() + kGap;
                rowHeight = std::max(rowHeight, size.height());
            }
            // x already includes the gap after the last page, so the width covers both outer
            // margins.
            width = std::max(width, x);
            y += rowHeight + kGap;
        }
        m_content = QSizeF(width, y);
        // Centre narrower content in the view.
        const double shift = std::max(0.0, (viewport()->width() - width) / 2);
        for (Placed& placed : m_placed)
            placed.rect.translate(shift, 0);
    }
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(m_content.width())) - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(m_content.height())) - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
}

void clsPDFViewer::scrollToCurrent()
{
    if (!continuous())
        return;
    for (const Placed& placed : m_placed)
        if (placed.page == m_current) {
            // Moving the bar calls scrollContentsBy, which would pick the current page again from
            // the scroll position. The bar stops at its maximum, so a short last page may not
            // reach the top, and without the flag another page could replace the one asked for.
            m_scrolling = true;
            verticalScrollBar()->setValue(int(placed.rect.top() - kGap));
            m_scrolling = false;
            return;
        }
}

void clsPDFViewer::currentFromScroll()
{
    if (!continuous() || m_placed.empty())
        return;
    // The page is judged a third of the way down the view: the last placed page starting at or
    // above that line becomes current. In a two-column row both tops are equal, so the right-hand
    // page wins.
    const double middle = verticalScrollBar()->value() + viewport()->height() / 3.0;
    long page = m_placed.front().page;
    for (const Placed& placed : m_placed)
        if (placed.rect.top() <= middle)
            page = placed.page;
    pageChanged(page);
}

void clsPDFViewer::pageChanged(long page)
{
    if (page == m_current)
        return;
    m_current = page;
    emit OnPageChange();
}

void clsPDFViewer::scrollContentsBy(int, int)
{
    if (!m_scrolling)
        currentFromScroll();
    // paintEvent subtracts the bar values itself, so a scroll needs a repaint of the view and
    // nothing has to be moved.
    viewport()->update();
}

void clsPDFViewer::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The fit modes and the centring depend on the view size, and a new zoom moves the page tops,
    // so the current page is scrolled to again.
    layoutPages();
    scrollToCurrent();
}

QImage clsPDFViewer::PageImage(long page, int widthPixels) const
{
    if (!DocumentOpen() || page < 1 || page > PageCount() || widthPixels <= 0)
        return {};
    const qint64 key = qint64(page) * 100000 + widthPixels;
    if (const auto cached = m_cache.constFind(key); cached != m_cache.constEnd())
        return cached.value();
    const QSizeF upright = m_document->pagePointSize(int(page - 1));
    const QSizeF turned = m_rotation % 2 ? upright.transposed() : upright;
    // The page is rendered upright and turned afterwards, so the scale comes from the turned
    // width. A 612 x 792 page turned once and asked for at 396 pixels gives k = 0.5, renders at
    // 306 x 396 and ends up 396 x 306.
    const double k = widthPixels / turned.width();
    const QSize renderSize(std::max(1, int(std::lround(upright.width() * k))), std::max(1, int(std::lround(upright.height() * k))));
    QImage image = m_document->render(int(page - 1), renderSize);
    if (m_rotation != 0 && !image.isNull())
        image = image.transformed(QTransform().rotate(90.0 * m_rotation));
    // Each new width, as after a zoom, adds entries, so the whole cache is dropped once it holds
    // more than 40 images.
    if (m_cache.size() > 40)
        m_cache.clear();
    m_cache.insert(key, image);
    return image;
}

void clsPDFViewer::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(0x80, 0x80, 0x80));
    const QPointF offset(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    const QRectF visible(QPointF(0, 0), viewport()->size());
    for (const Placed& placed : m_placed) {
        const QRectF target = placed.rect.translated(offset);
        if (!target.intersects(visible))
            continue;
        painter.fillRect(target.translated(3, 3), QColor(0x40, 0x40, 0x40));
        // The sheet is painted white first, so a page whose rendering yields no image still shows
        // as an empty sheet.
        painter.fillRect(target, Qt::white);
        const QImage image = PageImage(placed.page, int(std::lround(target.width())));
        if (!image.isNull())
            painter.drawImage(target, image);
    }
}

bool clsPDFViewer::CopyPage()
{
    // Two pixels per point, so a 612 point wide page is copied 1224 pixels wide. With nothing open
    // m_current is 0: the size is asked for page 1, PageImage refuses page 0, and the result is
    // false.
    const QImage image = PageImage(m_current, int(std::lround(pageSize(std::max(1L, m_current)).width() * 2)));
    if (image.isNull())
        return false;
    QApplication::clipboard()->setImage(image);
    return true;
}

QString clsPDFViewer::Print(const QString& deviceName, const QString& range, bool scaleToMargins, bool landscape)
{
    // An empty name means the default printer, and a name that matches no printer falls back to it
    // as well.
    QPrinterInfo info = deviceName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(deviceName);
    if (info.isNull())
        info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return QStringLiteral("No printer is installed.");
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setColorMode(QPrinter::Color);
    return PrintTo(printer, range, scaleToMargins, landscape);
}

QString clsPDFViewer::PrintTo(QPrinter& printer, const QString& range, bool scaleToMargins, bool landscape)
{
    if (!DocumentOpen())
        return QStringLiteral("The document could not be opened for printing.");
    static const QRegularExpression pages(QStringLiteral("^\\s*(\\d+)\\s*-\\s*(\\d+)\\s*$"));
    const QRegularExpressionMatch m = pages.match(range);
    // "2 - 5" selects pages 2 to 5, and text of any other form selects the whole document. A
    // number too large for long converts to 0 and is refused by the check below.
    const long first = m.hasMatch() ? m.captured(1).toLong() : 1;
    const long last = m.hasMatch() ? m.captured(2).toLong() : PageCount();
    if (first < 1 || last < first || last > PageCount())
        return QStringLiteral("Not a valid page range: ") + range;
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(QFileInfo(m_path).fileName());
    // PrintPdf takes 0-based page indexes, so pages 2 to 5 are passed as 1 and 4.
    if (!utx::PrintPdf(m_path, printer, int(first - 1), int(last - 1), scaleToMargins))
        return QStringLiteral("The document could not be printed on ") + printer.printerName() + u'.';
    return QString();
}
