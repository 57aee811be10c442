#pragma once
// The program's PDF viewer: a written PDF shown page by page (QPdfDocument renders the pages),
// with the view modes 0 single page, 1 continuous pages, 2 two columns continuous and 4 two
// columns one pair at a time; zoom in percent or by mode (1 fit page width, 2 fit page, 3 actual
// size); rotation in quarter turns; copying a page; printing a page range onto a printer by
// rendering its pages (the PDF module itself does not print).
//
// Page numbers are 1-based. OnPageChange is emitted whenever the current page changes.

#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>
#include <QString>

#include <memory>
#include <vector>

class QPdfDocument;
class QPrinter;

class clsPDFViewer : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum ViewMode { vmSinglePage = 0, vmContinuous = 1, vmColumnsContinuous = 2, vmColumnsSingle = 4 };
    enum ZoomMode { zmPageWidth = 1, zmPage = 2, zmActualSize = 3 };
    enum Direction { gpFirst = 0, gpLast = 1, gpNext = 2, gpPrevious = 3 };

    explicit clsPDFViewer(QWidget* parent = nullptr);
    ~clsPDFViewer() override;

    // Brackets around an open: the view is not redrawn in between.
    void BeginDocLoad();
    void EndDocLoad();
    // Opens the file (an empty password for an unprotected file); false when it cannot be read.
    bool OpenFile(const QString& path, const QString& password = QString());
    void CloseDocument();
    bool DocumentOpen() const;

    long PageCount() const;
    long CurrentPage() const { return m_current; }
    void setCurrentPage(long page);
    void GotoPage(long direction);

    double Zoom() const { return m_zoom; }
    void setZoom(double percent);
    long ZoomMode() const { return m_zoomMode; }
    void setZoomMode(long mode);
    long ViewModeGet() const { return m_viewMode; }
    void setViewMode(long mode);
    // Quarter turns clockwise, 0 to 3.
    int Rotation() const { return m_rotation; }
    void RotateRight();
    void RotateLeft();

    // The current page as a picture on the clipboard.
    bool CopyPage();
    // The current page rendered at the given width in pixels (for the clipboard and tests).
    QImage PageImage(long page, int widthPixels) const;

    // Prints the pages of the range text "first-last" on the printer of that device name ("" the
    // default one): each page fitted to the printer's margins when scaleToMargins, in the
    // orientation given. "" when printed, else what failed.
    QString Print(const QString& deviceName, const QString& range, bool scaleToMargins, bool landscape);
    // The same onto a printer the caller set up (a PDF file printer in tests).
    QString PrintTo(QPrinter& printer, const QString& range, bool scaleToMargins, bool landscape);

signals:
    void OnPageChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Placed {
        long page = 0; // 1-based
        QRectF rect;   // in content pixels
    };
    QSizeF pageSize(long page) const; // points, rotation applied
    double pixelsPerPoint() const;
    bool columns() const { return m_viewMode == vmColumnsContinuous || m_viewMode == vmColumnsSingle; }
    bool continuous() const { return m_viewMode == vmContinuous || m_viewMode == vmColumnsContinuous; }
    void layoutPages();
    void zoomFromMode();
    void scrollToCurrent();
    void currentFromScroll();
    void pageChanged(long page);

    std::unique_ptr<QPdfDocument> m_document;
    QString m_path;
    long m_current = 0;
    double m_zoom = 100;
    long m_zoomMode = zmPageWidth;
    long m_viewMode = vmContinuous;
    int m_rotation = 0;
    bool m_loading = false;
    bool m_scrolling = false;
    std::vector<Placed> m_placed;
    QSizeF m_content;
    mutable QHash<qint64, QImage> m_cache; // page * 100000 + width
};
