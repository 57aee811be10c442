#pragma once
// The program's PDF writer (the one object core keeps as PDFEngine). A document is a list of
// pages; every drawing call is recorded on the current page as a step of its display list, so
// drawing can go back to an earlier page (SetCurrentPage, used for the deferred page numbers)
// and Abort throws the document away without a file. EndDoc replays every page onto a
// QPdfWriter at 72 dpi with zero margins, so one unit is one point, the origin is the page's
// top left and y grows downwards. Text is measured on a PDF device of the same resolution, so
// what is measured is what is written.
//
// Colours are passed as ratios 0..1 of each RGB component (PDFColourFromLong turns a stored
// &HBBGGRR number into them). Misuse (no open document, a page or image index that does not
// exist, a picture that cannot be read) raises a run-time error for the caller's trap.
//
// The drawing members are virtual so that layout tests can record the calls.

#include "Variant.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QFontMetricsF;

// One colour as the writer takes it: each component 0..1.
struct PDFColour {
    double r = 0;
    double g = 0;
    double b = 0;
};

// A stored colour number &HBBGGRR (red in the low byte) as the writer's ratios, each byte / 255,
// so white stays white. System colour numbers resolve through the palette; anything else is black.
PDFColour PDFColourFromLong(long value);

// How much of a text a box of the given size takes, with the measures of one font. Lines break
// at CR LF, LF or CR and, where a line is too wide, after the last blank that fits (a word wider
// than the box is broken between characters). A line is placed while its ascent still lies
// inside the box.
struct PDFTextBoxLayout {
    struct Line {
        QString text;   // without trailing blanks
        double width = 0;
    };
    std::vector<Line> lines;
    qsizetype next = 0; // 0-based index of the first character not placed (text length when all fit)
};
PDFTextBoxLayout PDFTextBoxLayoutMake(const QFontMetricsF& metrics, double width, double height,
                                      const QString& text);

class clsPDFEngine : public vq::Object {
public:
    enum PageSize { psLetter = 1 };
    enum Orientation { poPortrait = 0, poLandscape = 1 };
    enum HAlign { haLeft = 0, haCentre = 1, haRight = 2 };
    enum VAlign { vaTop = 0, vaCentre = 1, vaBottom = 2 };

    clsPDFEngine();
    ~clsPDFEngine() override;
    clsPDFEngine(const clsPDFEngine&) = delete;
    clsPDFEngine& operator=(const clsPDFEngine&) = delete;

    // ---- document information, set before BeginDoc -----------------------------------------
    // Title and creator are written; author and keywords are kept but QPdfWriter has no field
    // for them. Creation date: the writer stamps the time of writing. OnePass, COmpression,
    // AutoCreateURL, AutoLaunch and JPEGQuality are kept for the callers: QPdfWriter always
    // compresses, chooses its own image encoding and never opens the file.
    void FileName(const QString& path) { m_fileName = path; }
    QString FileName() const { return m_fileName; }
    void DocumentInfo_Title(const QString& text) { m_title = text; }
    QString DocumentInfo_Title() const { return m_title; }
    void DocumentInfo_Creator(const QString& text) { m_creator = text; }
    QString DocumentInfo_Creator() const { return m_creator; }
    void DocumentInfo_Author(const QString& text) { m_author = text; }
    QString DocumentInfo_Author() const { return m_author; }
    void DocumentInfo_Keywords(const QString& text) { m_keywords = text; }
    QString DocumentInfo_Keywords() const { return m_keywords; }
    void DocumentInfo_CreationDate(const QDateTime& when) { m_created = when; }
    QDateTime DocumentInfo_CreationDate() const { return m_created; }
    void OnePass(bool on) { m_onePass = on; }
    bool OnePass() const { return m_onePass; }
    void COmpression(long level) { m_compression = level; }
    long COmpression() const { return m_compression; }
    void AutoCreateURL(bool on) { m_autoURL = on; }
    bool AutoCreateURL() const { return m_autoURL; }
    void AutoLaunch(bool on) { m_autoLaunch = on; }
    bool AutoLaunch() const { return m_autoLaunch; }
    void JPEGQuality(long quality) { m_jpegQuality = quality; }
    long JPEGQuality() const { return m_jpegQuality; }

    // ---- the document ----------------------------------------------------------------------
    // Starts a document with one empty Letter page (in the orientation set); a document still
    // open is dropped.
    virtual void BeginDoc();
    // Writes every page to FileName and closes the document; raises when the file cannot be
    // written (the document is closed all the same).
    virtual void EndDoc();
    // Discards the open document; no file is written.
    virtual void Abort();
    bool DocumentOpen() const { return m_open; }

    // ---- pages (0-based indexes) -------------------------------------------------------------
    // Page set-up of the current page: size 1 is Letter, 612 x 792 points turned by the
    // orientation; width and height may also be set alone. New pages take the current page's size.
    virtual void PDFPAGE_Size(long size);
    virtual void PDFPAGE_Orientation(long orientation);
    long PDFPAGE_Orientation() const { return m_orientation; }
    virtual void PDFPAGE_Width(double points);
    virtual void PDFPAGE_Height(double points);
    double PDFPAGE_Width() const;
    double PDFPAGE_Height() const;
    // Appends a page and makes it current.
    virtual void NewPage();
    long PageNumber() const { return m_current; }
    long pageCount() const { return long(m_pages.size()); }
    virtual void SetCurrentPage(long index);
    // Drops the pages from index on (a page that could not be finished) and makes the last page
    // left current; the first page always stays.
    virtual void RemovePagesFrom(long index);

    // ---- colours and line style ------------------------------------------------------------
    // Text and stroke colour together; fill colour (also the colour text is drawn in); stroke.
    virtual void PDFPAGE_SetRGBColor(double r, double g, double b);
    virtual void PDFPAGE_SetRGBColorFill(double r, double g, double b);
    virtual void PDFPAGE_SetRGBColorStroke(double r, double g, double b);
    virtual void PDFPAGE_SetGray(double level);
    virtual void PDFPAGE_SetLineWidth(double width);
    // A PDF dash array text, "[3 2] 0"; "[]" or "" draws solid lines.
    virtual void PDFPAGE_SetDash(const QString& pattern);
    // 0 butt, 1 round, 2 square; join 0 miter, 1 round, 2 bevel.
    virtual void PDFPAGE_SetLineCap(long cap);
    virtual void PDFPAGE_SetLineJoin(long join);

    // ---- paths -------------------------------------------------------------------------------
    virtual void PDFPAGE_MoveTo(double x, double y);
    virtual void PDFPAGE_LineTo(double x, double y);
    virtual void PDFPAGE_Rectangle(double x1, double y1, double x2, double y2);
    virtual void PDFPAGE_RoundRect(double x1, double y1, double x2, double y2, double rx, double ry);
    virtual void PDFPAGE_Ellipse(double x1, double y1, double x2, double y2);
    // Paint the path built since the last paint, then start a new one.
    virtual void PDFPAGE_Stroke();
    virtual void PDFPAGE_Fill();
    virtual void PDFPAGE_FillAndStroke();

    // ---- text --------------------------------------------------------------------------------
    // The font of the following text; charset is accepted and not used.
    virtual void PDFPAGE_SetActiveFont(const QString& name, bool bold, bool italic, bool underline,
                                       bool strikeout, double size, long charset = 0);
    QFont ActiveFont() const { return m_font; }
    // Wraps the text into the box (see PDFTextBoxLayout) and draws the lines that fit, aligned.
    // Returns 0 when the whole text was placed, else the 1-based position of the first
    // character that was not.
    virtual long PDFPAGE_TextOutBox2(double x, double y, double width, double height, long horizontal,
                                     long vertical, const QString& text);
    virtual double PDFPAGE_GetTextWidth(const QString& text);
    virtual double PDFPAGE_GetTextHeight(const QString& text);

    // ---- pictures ----------------------------------------------------------------------------
    // Return the index of the picture for ShowImage; a file that cannot be read raises.
    virtual long AddImageFromFileName(const QString& path, long mode = 1);
    virtual long AddImageFromFile(const QString& path);
    virtual long AddImageFromBitmapHandle(const QImage& bitmap, long mode = 0);
    // Draws the picture scaled into the box.
    virtual void PDFPAGE_ShowImage(long index, double x, double y, double width, double height, long mode = 0);

    // The metrics of the active font on the PDF device (for laying text out before drawing it).
    QFontMetricsF Metrics() const;

protected:

private:
    using Step = std::function<void(QPainter&)>;
    struct Page {
        QSizeF size;
        std::vector<Step> steps;
    };
    struct PaintState {
        QColor fill = Qt::black;
        QColor stroke = Qt::black;
        double lineWidth = 1;
        QList<qreal> dash;
        Qt::PenCapStyle cap = Qt::FlatCap;
        Qt::PenJoinStyle join = Qt::MiterJoin;
    };

    void requireOpen() const;
    Page& currentPage();
    void record(Step step);
    void paintPath(bool fill, bool stroke);
    QPen strokePen() const;
    void writePages(const QString& path);

    QString m_fileName, m_title, m_creator, m_author, m_keywords;
    QDateTime m_created;
    bool m_onePass = false, m_autoURL = false, m_autoLaunch = false;
    long m_compression = 0, m_jpegQuality = 75;

    bool m_open = false;
    std::vector<Page> m_pages;
    long m_current = -1;
    long m_orientation = poPortrait;
    QSizeF m_size;

    PaintState m_state;
    QPainterPath m_path;
    QFont m_font;
    std::vector<QImage> m_images;
    std::unique_ptr<QPaintDevice> m_measure;
};
