// clsUtilix: documents, web pages and programs, printing, the system version and pauses.
//
// The shell's "Open" verb becomes: an executable file is started (QProcess, argument list,
// no shell), anything else goes to the desktop's handler (QDesktopServices).

#include "clsUtilix.h"

#include "clsUtilixMember.h"
#include "clsUtilixPrint.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QtPdf/QPdfDocument>

#include <cmath>

namespace {

// Pages are rendered at this resolution and scaled onto the printer's page.
constexpr double kRenderDpi = 300.0;

bool openWithDesktop(const QUrl& url) { return url.isValid() && QDesktopServices::openUrl(url); }

// The shell's Open verb with the arguments (which only a program takes): an existing file is
// started when executable and otherwise opened by the desktop; a bare name is looked up on the
// PATH; an address with a scheme ("https:", "mailto:") goes to the desktop; a missing file fails.
bool shellOpen(const QString& target, const QStringList& arguments = QStringList())
{
    if (target.trimmed().isEmpty())
        return false;
    const QFileInfo file(target);
    if (file.exists()) {
        if (file.isFile() && file.isExecutable())
            return QProcess::startDetached(file.absoluteFilePath(), arguments);
        return openWithDesktop(QUrl::fromLocalFile(file.absoluteFilePath()));
    }
    if (!target.contains(u'/')) {
        const QString found = QStandardPaths::findExecutable(target);
        if (!found.isEmpty())
            return QProcess::startDetached(found, arguments);
    }
    const QUrl url(target, QUrl::StrictMode);
    if (url.scheme().size() < 2) // no scheme: a path that does not exist
        return false;
    return openWithDesktop(url);
}

QString unquoted(QString text)
{
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.mid(1, text.size() - 2);
    return text;
}

bool isPdf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
}

} // namespace

namespace utx {

bool PrintPdf(const QString& file, QPrinter& printer, int firstPage, int lastPage, bool fitToPage)
{
    QPdfDocument pdf(nullptr);
    if (pdf.load(file) != QPdfDocument::Error::None || pdf.pageCount() <= 0)
        return false;
    const int last = lastPage < 0 ? pdf.pageCount() - 1 : std::min(lastPage, pdf.pageCount() - 1);
    const int first = std::max(0, firstPage);
    if (first > last)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF area(0, 0, painter.device()->width(), painter.device()->height());
    const double devicePerPoint = painter.device()->logicalDpiX() / 72.0;
    for (int page = first; page <= last; ++page) {
        if (page > first && !printer.newPage())
            return false;
        const QSizeF points = pdf.pagePointSize(page);
        if (points.isEmpty())
            continue;
        const QSize pixels(static_cast<int>(std::ceil(points.width() * kRenderDpi / 72.0)),
                           static_cast<int>(std::ceil(points.height() * kRenderDpi / 72.0)));
        const QImage image = pdf.render(page, pixels);
        if (image.isNull())
            return false;
        if (fitToPage) {
            const double scale = std::min(area.width() / points.width(), area.height() / points.height());
            QRectF target(QPointF(0, 0), points * scale);
            target.moveCenter(area.center());
            painter.drawImage(target, image);
        } else {
            painter.drawImage(QRectF(area.topLeft(), points * devicePerPoint), image);
        }
    }
    return painter.end();
}

} // namespace utx

bool clsUtilix::WebPageOpen(const QString& strAddress)
{
    return Member("WebPageOpen", false, [&] { return shellOpen(unquoted(strAddress)); });
}

bool clsUtilix::DocOpen(const QString& strDocument)
{
    return Member("DocOpen", false, [&] { return shellOpen(unquoted(strDocument)); });
}

bool clsUtilix::DocPrint(const QString& strDocument)
{
    return Member("DocPrint", false, [&] {
        const QString file = unquoted(strDocument);
        if (!QFileInfo(file).isFile())
            return false;
        if (!isPdf(file))
            // The desktop offers no print verb: other documents are opened (never run).
            return openWithDesktop(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return false;
        QPrinter printer(info, QPrinter::HighResolution);
        printer.setDocName(QFileInfo(file).fileName());
        return utx::PrintPdf(file, printer);
    });
}

bool clsUtilix::ProgramOpen(const QString& strProgram, const QString& strParameters)
{
    return Member("ProgramOpen", false, [&] {
        // The parameters are split as a command line is ("..." keeps blanks together) and handed
        // over as arguments; nothing is read by a shell, so ";", "|" or "$" stay plain text.
        return shellOpen(unquoted(strProgram), QProcess::splitCommand(strParameters));
    });
}

bool clsUtilix::ProgramIsCompiled()
{
    return Member("ProgramIsCompiled", false, [] { return true; });
}

QString clsUtilix::OSGetWinVersion(tpWinVersionGroup& tpWinVersion)
{
    return Member("OSGetWinVersion", QString(), [&] {
        const QString kernel = QSysInfo::kernelVersion(); // "6.1.0-18-amd64"
        static const QRegularExpression numbers(QStringLiteral("^(\\d+)\\.(\\d+)(?:\\.(\\d+))?"));
        const QRegularExpressionMatch m = numbers.match(kernel);
        tpWinVersion.PlatformID = kPlatformLinux;
        tpWinVersion.VersionName = QSysInfo::prettyProductName();
        tpWinVersion.VersionNo = m.hasMatch() ? m.captured(1) + u'.' + m.captured(2) : QString();
        tpWinVersion.BuildNo = QString::number(m.captured(3).toLong() & 0xFFFF);
        tpWinVersion.ServicePack = kernel;
        return QString();
    });
}

bool clsUtilix::Pause(float sinPauseTime, bool bolPauseSystem)
{
    return Member("Pause", false, [&] {
        if (!(sinPauseTime > 0))
            return true;
        const int ms = utx::RoundInt(double(sinPauseTime) * 1000.0);
        if (bolPauseSystem || !QCoreApplication::instance()) {
            QThread::msleep(static_cast<unsigned long>(ms));
            return true;
        }
        // Events are processed meanwhile; the loop sleeps between them rather than spinning.
        QEventLoop loop;
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        return true;
    });
}
