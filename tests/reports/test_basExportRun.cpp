// The export run without its window: document names, the overwrite question, the error text,
// the done answer, the print range and the file suffix.
#include "FormDesignFixture.h"

#include "DataMatrixGlobals.h"
#include "basDataInterface.h"
#include "basExportRun.h"
#include "basMisc.h"
#include "clsDataMatrix.h"
#include "clsSample.h"

#include <QFileInfo>

namespace {

// Fixture for whole export runs. Setting 114 points at a fresh Out folder, the form designs A, B
// and C share one region, and message boxes are recorded in asked and answered from answers, so a
// test can check both what was asked and what was written.
class ExportRun : public FormDesignTest {
protected:
    void SetUp() override
    {
        FormDesignTest::SetUp();
        EAJobReset();
        out = root + "/Out";
        QDir().mkpath(out);
        INIValueSet(114, vq::Variant(out));
        INIValueSet(112, vq::Variant(0L));
        for (const char* name : {"A", "B", "C"})
            writeForm(name, {{"Name0", "Head"}});
        writeRegion("Head.VQH", 600, {ElementRecord(ctLabel, {{cnCaption, "Inspection Report"}})});
        gProgramState().SettingsName[0] = "A";
        // Answers are used up in order. With none queued the reply is Cancel, so an unexpected
        // question shows up in asked and also stops the run instead of waiting for input.
        MCMsgBoxPresenterSet({[] { return true; }, [this](MsgBoxRequest& request) {
                                  asked << request.title + "|" + request.message;
                                  return answers.isEmpty() ? long(arCancel) : answers.takeFirst();
                              }});
    }
    void TearDown() override
    {
        // The presenter captures this, so it has to be taken out before the fixture is destroyed.
        MCMsgBoxPresenterSet({});
        gDataMatrix.reset();
        EAJobReset();
        FormDesignTest::TearDown();
    }
    // Runs one export of form type 0 with a typed name and tab-separated form designs. It does not
    // reset the job, so a test that runs twice calls EAJobReset in between.
    long exportRun(const QString& name, const QString& formDesigns)
    {
        INIValueSet(107, vq::Variant(formDesigns));
        EAJob().FileName = name;
        EARun().FormType = 0;
        EA_FormTypeInitialize(0);
        return EA_EXRun();
    }
    void samples(int count)
    {
        gDataMatrix = std::make_shared<clsDataMatrix>();
        for (int i = 1; i <= count; ++i)
            gDataMatrix->SampleAdd(std::make_shared<clsSample>(), QStringLiteral("ID%1").arg(i));
    }
    // Sorted by name, not by the order of writing. "Report.pdf" comes before "Report_2.pdf"
    // because '.' sorts before '_'.
    QStringList written() const { return QDir(out).entryList({"*.pdf"}, QDir::Files, QDir::Name); }

    QString out;
    QStringList asked;
    QList<long> answers;
};

TEST_F(ExportRun, TypedNamesNumberTheFormDesignsAndTheSampleDocuments)
{
    // The first form design takes the typed name as it is; the second and third add _Doc1 and
    // _Doc2.
    EXPECT_EQ(exportRun("Report", "A\tB\tC"), 11);
    EXPECT_EQ(written(), QStringList({"Report.pdf", "Report_Doc1.pdf", "Report_Doc2.pdf"}));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(EARun().ErrorText.isEmpty()) << EARun().ErrorText.toStdString();

    // 14 samples, six to a document: three documents of one form design.
    QDir(out).removeRecursively();
    // removeRecursively deletes the folder itself as well, and a run into a missing folder fails,
    // so it is made again.
    QDir().mkpath(out);
    EAJobReset();
    samples(14);
    INIValueSet(116, vq::Variant(1L));
    writeForm("A", {{"Name0", "Head"}});
    EXPECT_EQ(exportRun("Report", "A"), 11) << EARun().ErrorText.toStdString();
    // 14 samples split as 6 + 6 + 2. Documents of one form design are numbered from _2, whereas
    // further form designs count from _Doc1.
    EXPECT_EQ(written(), QStringList({"Report.pdf", "Report_2.pdf", "Report_3.pdf"}));
}

TEST_F(ExportRun, AnExistingFileIsAskedForAndKeptWhenItsDocumentFails)
{
    // Only the names other than the typed one are asked for; "No" keeps the old file.
    for (const char* name : {"Report.pdf", "Report_Doc1.pdf", "Report_Doc2.pdf"})
        ASSERT_TRUE(vqtest::WriteFile(out + "/" + name, "old"));
    // No is for Report_Doc1 and Yes for Report_Doc2. Report.pdf exists too but is replaced without
    // a question, which is why only two answers are queued.
    answers = {arNo, arYes};
    ASSERT_TRUE(QFile::remove(gProgramState().SettingsFolder[0] + "/C.VQF")); // C cannot be composed
    // One written document is enough for 11, even though B was declined and C failed.
    EXPECT_EQ(exportRun("Report", "A\tB\tC"), 11);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0], "File Exists|File already exists:\r\nReport_Doc1\r\n\r\nDo you wish to overwrite?");
    EXPECT_NE(vqtest::ReadFile(out + "/Report.pdf"), "old");
    EXPECT_EQ(vqtest::ReadFile(out + "/Report_Doc1.pdf"), "old");
    EXPECT_EQ(vqtest::ReadFile(out + "/Report_Doc2.pdf"), "old") << "a failed document keeps the file it would replace";
    EXPECT_EQ(EARun().ErrorText.toStdString(), "C:\r\nCould not load form.");
}

TEST_F(ExportRun, CancelDuringTheSecondFormDesignKeepsTheFirstFile)
{
    int documents = 0;
    // The source is asked for once per form design here, so it serves as a counter and as a point
    // in the middle of the run at which to cancel. A final count of 2 shows that C was never
    // started.
    EAServices().DataSheetSource = [&](const QStringList&, long) {
        if (++documents == 2)
            EARun().CancelRequested = true; // the user pressed Cancel while B was composed
        return EADataSheetSource{};
    };
    // A cancelled run returns 4 although Report.pdf was finished and stays on disk.
    EXPECT_EQ(exportRun("Report", "A\tB\tC"), 4);
    EXPECT_EQ(documents, 2);
    EXPECT_EQ(written(), QStringList({"Report.pdf"}));
    EXPECT_TRUE(vqtest::ReadFile(out + "/Report.pdf").startsWith("%PDF"));
}

TEST_F(ExportRun, NothingWrittenIsNotDoneAndEveryFailureIsReported)
{
    struct Case {
        const char* what;
        QString folder;
        QString formDesigns;
        std::string errorText;
    };
    // Each failure is headed by its form design's name, and a blank line separates one from the
    // next. A missing folder is reported the same way, under the form design that was to be
    // written there.
    const std::vector<Case> cases = {
        {"missing form designs", out, "X\tY", "X:\r\nCould not load form.\r\n\r\nY:\r\nCould not load form."},
        {"missing folder", root + "/Nowhere", "A", "A:\r\nThe folder does not exist: " + (root + "/Nowhere").toStdString()},
    };
    for (const Case& c : cases) {
        // Without the reset, the error text of the first case could carry over into the second.
        EAJobReset();
        INIValueSet(114, vq::Variant(c.folder));
        EXPECT_EQ(exportRun("Report", c.formDesigns), 4) << c.what;
        EXPECT_EQ(EARun().ErrorText.toStdString(), c.errorText) << c.what;
    }
    // The Cancel answer to the overwrite question cancels the run.
    EAJobReset();
    INIValueSet(114, vq::Variant(out));
    // With the typed name "Report", B's document is the one that meets the existing file, so the
    // single queued answer belongs to B.
    ASSERT_TRUE(vqtest::WriteFile(out + "/Report_Doc1.pdf", "old"));
    answers = {arCancel};
    EXPECT_EQ(exportRun("Report", "A\tB"), 4);
    EXPECT_TRUE(EARun().CancelRequested);
}

TEST_F(ExportRun, APrintThatFailsIsReportedWithItsDocument)
{
    INIValueSet(107, vq::Variant(QString("A")));
    INIValueSet(109, vq::Variant(2L));
    QStringList printed;
    // Stands in for the printer. The text it returns is taken as the reason for the failure and is
    // reported under the document's file name.
    EAServices().DocPrint = [&](const QString& path, const EAPrintRequest& request) {
        printed << QFileInfo(path).suffix() + QString(" x%1").arg(request.copies);
        return QString("No printer is installed.");
    };
    // Set up by hand because exportRun always uses form type 0. No file name is typed, and the
    // document gets a name starting with "tmp".
    EARun().FormType = 1;
    EA_FormTypeInitialize(1);
    EXPECT_EQ(EA_EXRun(), 11) << "the document was written";
    // The 2 stored in setting 109 arrives as the number of copies.
    EXPECT_EQ(printed, QStringList({"pdf x2"}));
    EXPECT_TRUE(EARun().ErrorText.startsWith("tmp")) << EARun().ErrorText.toStdString();
    EXPECT_TRUE(EARun().ErrorText.endsWith(".pdf:\r\nNo printer is installed.")) << EARun().ErrorText.toStdString();
}

TEST_F(ExportRun, PreviewsListEveryDocumentInRunOrder)
{
    INIValueSet(127, vq::Variant(0L));
    INIValueSet(128, vq::Variant(1L));
    INIValueSet(107, vq::Variant(QString("A\tB")));
    // B is written again with "2" as the last argument, which is what makes its flag "True" below
    // while A's stays "False".
    writeForm("B", {{"Name0", "Head"}}, "2");
    EARun().FormType = 2;
    EA_FormTypeInitialize(2);
    EXPECT_EQ(EA_EXRun(), 11);
    // PreviewFiles, PreviewFilesFD and PreviewFilesOR are tab-separated lists that match by
    // position, so a document must have an entry in all three.
    const QStringList files = EAJob().PreviewFiles.split('\t');
    ASSERT_EQ(files.size(), 2);
    for (const QString& f : files)
        EXPECT_TRUE(QFileInfo(f).isFile()) << f.toStdString();
    EXPECT_EQ(EAJob().PreviewFilesFD, "A\tB");
    EXPECT_EQ(EAJob().PreviewFilesOR, "False\tTrue");

    // Previewed files printed: nothing listed is nothing done.
    EAJobReset();
    EARun().FormType = 3;
    EXPECT_EQ(EA_EXRun(), 4);
}

TEST_F(ExportRun, PrintRangesAndFileSuffixes)
{
    // With the flag true, both ends are held to the page count: 5 and 99 in a 3-page document give
    // 3-3. With it false, the given ends are ignored and the range is the whole document.
    EXPECT_EQ(EAPrintRangeText(3, true, 5, 99), "3-3");
    EXPECT_EQ(EAPrintRangeText(3, false, 5, 99), "1-3");
    EXPECT_EQ(EAPrintRangeText(10, true, 2, 4), "2-4");

    struct Suffix {
        const char* stored;
        const char* used;
        const char* storedAfter;
    };
    // An unusable suffix is replaced as a whole, so "a:b" becomes "_" and not "a_b". The
    // replacement is also stored back in setting 117.
    for (const Suffix& s : {Suffix{"a:b", "_", "_"}, Suffix{"  ", "_", "_"}, Suffix{"-v", "-v", "-v"}}) {
        EAJobReset();
        INIValueSet(117, vq::Variant(QString(s.stored)));
        EARun().FormType = 0;
        ASSERT_TRUE(EA_EXInitialize());
        EXPECT_EQ(EAJob().FileSuffix, s.used) << s.stored;
        EXPECT_EQ(INIValueGet(117).ToString(), s.storedAfter) << s.stored;
    }
}

} // namespace
