// Documents, web pages and programs, PDF printing, the system version and pauses.
#include "UtilixTestSupport.h"

#include "clsUtilixPrint.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QtPdf/QPdfDocument>

namespace {

// Stands in for the desktop's handler of a URL scheme.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

class UtilixShellTest : public UtilixTest {
protected:
    void TearDown() override
    {
        for (const char* scheme : {"file", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        UtilixTest::TearDown();
    }
    void catchUrls()
    {
        for (const char* scheme : {"file", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
    }

    // A script that writes each argument it gets on a line of argv.txt beside itself.
    QString writeArgvScript(const QString& folder)
    {
        QDir().mkpath(folder);
        const QString script = QDir(folder).filePath("write args.sh");
        vqtest::WriteFile(script, "#!/bin/sh\n"
                                  "out=\"$(dirname \"$0\")/argv.txt\"\n"
                                  "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$out.part\"\n"
                                  "mv \"$out.part\" \"$out\"\n");
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }

    static QStringList waitForLines(const QString& file)
    {
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(file) && clock.elapsed() < 10000)
            QThread::msleep(20);
        return QString::fromUtf8(vqtest::ReadFile(file)).split('\n', Qt::SkipEmptyParts);
    }

    // A PDF of `pages` pages.
    QString writePdf(const QString& file, int pages)
    {
        QPdfWriter writer(file);
        QPainter p(&writer);
        for (int i = 0; i < pages; ++i) {
            if (i > 0)
                writer.newPage();
            p.drawText(100, 100, QStringLiteral("Page %1").arg(i + 1));
        }
        p.end();
        return file;
    }

    UrlCatcher catcher;
};

TEST_F(UtilixShellTest, ProgramGetsExactlyItsArgumentsWithoutAShell)
{
    const QString folder = path("my tools");
    const QString script = writeArgvScript(folder);
    const QString injected = path("injected");
    const QString parameters =
        QStringLiteral("\"first arg\" second;third ;touch %1 $(touch %1) 'quoted'").arg(injected);
    ASSERT_TRUE(utx.ProgramOpen(script, parameters));
    EXPECT_EQ(waitForLines(QDir(folder).filePath("argv.txt")),
              QStringList({"first arg", "second;third", ";touch", injected, "$(touch", injected + ")", "'quoted'"}));
    EXPECT_FALSE(QFile::exists(injected)) << "nothing may reach a shell";

    QFile::remove(QDir(folder).filePath("argv.txt"));
    ASSERT_TRUE(utx.ProgramOpen("\"" + script + "\""));
    EXPECT_EQ(waitForLines(QDir(folder).filePath("argv.txt")), QStringList());

    EXPECT_FALSE(utx.ProgramOpen(path("no such program")));
    EXPECT_FALSE(utx.ProgramOpen(""));
    EXPECT_FALSE(QFile::exists(logPath));
}

TEST_F(UtilixShellTest, DocumentsAndAddressesGoToTheDesktop)
{
    catchUrls();
    const QString doc = path("notes.txt");
    ASSERT_TRUE(vqtest::WriteFile(doc, "text"));
    EXPECT_TRUE(utx.DocOpen(doc));
    EXPECT_TRUE(utx.WebPageOpen("https://example.com/help"));
    EXPECT_TRUE(utx.DocPrint(doc)) << "a document that is no PDF is opened";
    ASSERT_EQ(catcher.urls.size(), 3);
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(doc));
    EXPECT_EQ(catcher.urls[1], QUrl("https://example.com/help"));
    EXPECT_EQ(catcher.urls[2], QUrl::fromLocalFile(doc));

    EXPECT_FALSE(utx.DocOpen(path("missing.txt")));
    EXPECT_FALSE(utx.DocPrint(path("missing.pdf")));
    EXPECT_FALSE(utx.WebPageOpen(""));
    EXPECT_EQ(catcher.urls.size(), 3);
}

TEST_F(UtilixShellTest, PdfIsPrintedPageByPage)
{
    const QString pdf = writePdf(path("report.pdf"), 3);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("printed.pdf"));
    ASSERT_TRUE(utx::PrintPdf(pdf, printer));
    QPdfDocument printed(nullptr);
    ASSERT_EQ(printed.load(path("printed.pdf")), QPdfDocument::Error::None);
    EXPECT_EQ(printed.pageCount(), 3);

    ASSERT_TRUE(vqtest::WriteFile(path("fake.pdf"), "%PDF-1.4 broken"));
    QPrinter other(QPrinter::HighResolution);
    other.setOutputFormat(QPrinter::PdfFormat);
    other.setOutputFileName(path("other.pdf"));
    EXPECT_FALSE(utx::PrintPdf(path("fake.pdf"), other));
}

TEST_F(UtilixShellTest, SystemVersionDescribesLinux)
{
    tpWinVersionGroup version;
    EXPECT_EQ(utx.OSGetWinVersion(version), "");
    EXPECT_EQ(version.PlatformID, kPlatformLinux);
    EXPECT_FALSE(version.VersionName.isEmpty());
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+$").match(version.VersionNo).hasMatch()) << version.VersionNo.toStdString();
    EXPECT_TRUE(version.ServicePack.startsWith(version.VersionNo + "."));
    bool numeric = false;
    version.BuildNo.toInt(&numeric);
    EXPECT_TRUE(numeric);
    EXPECT_TRUE(utx.ProgramIsCompiled());
}

TEST_F(UtilixShellTest, PauseLetsEventsRunUnlessTheSystemPauses)
{
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(utx.Pause(0));
    EXPECT_TRUE(utx.Pause(-1));
    EXPECT_LT(clock.elapsed(), 50);

    bool ran = false;
    QTimer::singleShot(20, [&] { ran = true; });
    clock.restart();
    EXPECT_TRUE(utx.Pause(0.15f));
    EXPECT_GE(clock.elapsed(), 140);
    EXPECT_TRUE(ran) << "events are processed while pausing";

    ran = false;
    QTimer::singleShot(20, [&] { ran = true; });
    EXPECT_TRUE(utx.Pause(0.1f, true));
    EXPECT_FALSE(ran) << "the system pause sleeps";
    QApplication::processEvents();
}

} // namespace

#include "test_UtilixShell.moc"
