/*
 * Drawing code reaches this writer through PDFEngine: RecordingPDFStart clears the run, installs a
 * new writer there and opens its document. Each override adds its line to the log and forwards the
 * same arguments to clsPDFEngine, so what the log says was drawn is also in the document. Tests
 * then read the lines back by their first word with calls(). Calls that are not overridden here
 * leave no line.
 */
#pragma once
// A PDF writer that also keeps a log of the drawing calls, one line per call with numbers
// rounded to 2 decimals and colours as bytes ("Fill 221 235 255"), so layout tests can say
// what was drawn where; the document itself is still built and can be written.

#include "basExportAction.h"
#include "basVelquor.h"
#include "clsPDFEngine.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <memory>

class RecordingPDF : public clsPDFEngine {
public:
    // Grows over every document this writer draws; a test that makes several runs clears it
    // between them.
    QStringList log;

    // Log lines that start with `prefix`.
    QStringList calls(const QString& prefix) const { return log.filter(QRegularExpression("^" + prefix + "\\b")); }

    void NewPage() override { note("NewPage"); clsPDFEngine::NewPage(); }
    void SetCurrentPage(long index) override { note("SetCurrentPage", {double(index)}); clsPDFEngine::SetCurrentPage(index); }
    void PDFPAGE_SetRGBColor(double r, double g, double b) override { colour("Color", r, g, b); clsPDFEngine::PDFPAGE_SetRGBColor(r, g, b); }
    void PDFPAGE_SetRGBColorFill(double r, double g, double b) override { colour("Fill", r, g, b); clsPDFEngine::PDFPAGE_SetRGBColorFill(r, g, b); }
    void PDFPAGE_SetRGBColorStroke(double r, double g, double b) override { colour("Stroke", r, g, b); clsPDFEngine::PDFPAGE_SetRGBColorStroke(r, g, b); }
    void PDFPAGE_MoveTo(double x, double y) override { note("MoveTo", {x, y}); clsPDFEngine::PDFPAGE_MoveTo(x, y); }
    void PDFPAGE_LineTo(double x, double y) override { note("LineTo", {x, y}); clsPDFEngine::PDFPAGE_LineTo(x, y); }
    void PDFPAGE_Rectangle(double x1, double y1, double x2, double y2) override { note("Rectangle", {x1, y1, x2, y2}); clsPDFEngine::PDFPAGE_Rectangle(x1, y1, x2, y2); }
    void PDFPAGE_RoundRect(double x1, double y1, double x2, double y2, double rx, double ry) override { note("RoundRect", {x1, y1, x2, y2, rx, ry}); clsPDFEngine::PDFPAGE_RoundRect(x1, y1, x2, y2, rx, ry); }
    void PDFPAGE_Ellipse(double x1, double y1, double x2, double y2) override { note("Ellipse", {x1, y1, x2, y2}); clsPDFEngine::PDFPAGE_Ellipse(x1, y1, x2, y2); }
    // The painting calls are logged with "Paint" in front so that calls("Fill") and
    // calls("Stroke") give the colour changes alone.
    void PDFPAGE_Stroke() override { note("PaintStroke"); clsPDFEngine::PDFPAGE_Stroke(); }
    void PDFPAGE_Fill() override { note("PaintFill"); clsPDFEngine::PDFPAGE_Fill(); }
    void PDFPAGE_FillAndStroke() override { note("PaintFillAndStroke"); clsPDFEngine::PDFPAGE_FillAndStroke(); }
    void PDFPAGE_SetActiveFont(const QString& name, bool bold, bool italic, bool underline, bool strikeout,
                               double size, long charset) override
    {
        // The four style flags run together as 0 or 1, so bold alone reads "1000". The charset is
        // not logged, and the size does not go through num().
        log << QStringLiteral("Font %1 %2%3%4%5 %6").arg(name).arg(bold).arg(italic).arg(underline).arg(strikeout).arg(size);
        clsPDFEngine::PDFPAGE_SetActiveFont(name, bold, italic, underline, strikeout, size, charset);
    }
    long PDFPAGE_TextOutBox2(double x, double y, double w, double h, long horizontal, long vertical,
                             const QString& text) override
    {
        // Drawn before it is noted, unlike the other calls: an overridden call the base makes
        // while placing the text is logged ahead of its Text line.
        const long r = clsPDFEngine::PDFPAGE_TextOutBox2(x, y, w, h, horizontal, vertical, text);
        note("Text", {x, y, w, h, double(horizontal), double(vertical)}, text);
        return r;
    }
    void PDFPAGE_ShowImage(long index, double x, double y, double w, double h, long mode) override
    {
        note("Image", {x, y, w, h});
        clsPDFEngine::PDFPAGE_ShowImage(index, x, y, w, h, mode);
    }

private:
    // The 'g' format drops trailing zeros: 24.0 gives "24" and 338.456 gives "338.46".
    static QString num(double v) { return QString::number(std::round(v * 100) / 100, 'g', 10); }
    void note(const char* what, std::initializer_list<double> values = {}, const QString& text = {})
    {
        QString line = QString::fromLatin1(what);
        for (double v : values)
            line += u' ' + num(v);
        // Null, not empty: calls without a text pass the default null string, while an empty text
        // still shows as a pair of quotes.
        if (!text.isNull())
            line += QStringLiteral(" \"") + text + u'"';
        log << line;
    }
    void colour(const char* what, double r, double g, double b)
    {
        log << QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(what)).arg(std::lround(r * 255)).arg(std::lround(g * 255)).arg(std::lround(b * 255));
    }
};

// A fresh run on a recording writer with an open document.
inline RecordingPDF& RecordingPDFStart()
{
    EARunReset();
    auto pdf = std::make_shared<RecordingPDF>();
    // PDFEngine keeps the writer alive after the return. The reference handed out, and a pointer
    // taken from it, must be taken anew after the next start.
    PDFEngine = pdf;
    pdf->BeginDoc();
    return *pdf;
}
