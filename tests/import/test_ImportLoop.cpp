// The per-file loop: reports read into the private matrix and merged at the end, Cancel, the
// warnings and result lines, and the text decoding of report files.
#include "ImportTestSupport.h"

#include "TextCodec1252.h"

#include <QDirIterator>

namespace {

class ImportLoopTest : public ImportEngineTest {
protected:
    // The order matters: the base class comes first, then the template is named and copied into
    // the test folder, because INISettingsLoad needs it there, and TMInitialize runs on the loaded
    // settings. A test that changes a setting TMInitialize uses has to call it again. If an
    // assertion fails here, GoogleTest skips the test body.
    void SetUp() override
    {
        ImportEngineTest::SetUp();
        gProgramState().SettingsName[2] = "PC-DMIS";
        ASSERT_TRUE(vqtest::WriteFile(QDir(folder).filePath("PC-DMIS.VQT"),
                                      vqtest::ReadFile(QString(VQ_FACTORY_TEMPLATES) + "/PC-DMIS.VQT")));
        INISettingsLoad(2, true);
        ASSERT_TRUE(TMInitialize());
    }
    static QStringList demoReports() { return DemoPCDmisReports(); }
    // Passes the raw bytes of the source through the change and writes the result to the test
    // folder, so the demo report itself is never altered. The check is EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    QString copyAs(const QString& source, const QString& name, const std::function<QByteArray(QByteArray)>& change)
    {
        const QString target = QDir(folder).filePath(name);
        EXPECT_TRUE(vqtest::WriteFile(target, change(vqtest::ReadFile(source))));
        return target;
    }
    struct Counts {
        long samples = 0, features = 0, axes = 0, values = 0;
    };
    // Axes are summed over the features and values over the axes, so one full report gives 10
    // values and three merged ones 30. If the feature list is not an array, the three sums stay at
    // zero, which keeps the function usable on an empty matrix.
    static Counts counts(const clsDataMatrix& m)
    {
        Counts c;
        c.samples = m.SampleCount(false);
        c.features = m.FeatureCount();
        const vq::Variant ids = m.FeatureEnum();
        if (ids.IsArray())
            for (const vq::Variant& id : ids.Array().Data()) {
                const auto feature = m.Feature(id.ToString());
                for (const QString& axisID : feature->AxisKeys()) {
                    ++c.axes;
                    c.values += feature->Axis(axisID)->ActualCount();
                }
            }
        return c;
    }
};

TEST_F(ImportLoopTest, ThreeReportsAreMergedAtTheEnd)
{
    const QStringList reports = demoReports();
    ASSERT_EQ(reports.size(), 3);
    engine.FileAddList = reports;
    QStringList seen;
    // Only the first entry is checked below; it shows that file numbers start at 1 and that the
    // status carries the file name without its folder.
    engine.Progress = [&](long n, long count, const QString& status) { seen << QString("%1/%2 %3").arg(n).arg(count).arg(status); };
    ASSERT_TRUE(engine.Run());
    EXPECT_EQ(engine.ActionReturnEvent, 11);
    EXPECT_TRUE(engine.Warnings().isEmpty()) << engine.Warnings().toStdString();
    EXPECT_EQ(engine.AR_FilesAddRemoveMsg(), QStringList({"3 files ready to import."}));
    EXPECT_EQ(seen.first(), "1/3 Importing Bracket-100 part 1.txt");
    // Six features of ten axes in every report, one value per report on each axis.
    const Counts c = counts(*gDataMatrix);
    EXPECT_EQ(c.samples, 3);
    EXPECT_EQ(c.features, 6);
    EXPECT_EQ(c.axes, 10);
    EXPECT_EQ(c.values, 30);
    // Sample IDs follow the order of the file list, so ID2 must hold the second report and the
    // operator named in it.
    const auto sample = gDataMatrix->Sample("ID2");
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->FileInfo(1), "Bracket-100 part 2.txt");
    EXPECT_EQ(sample->FileInfo(5), "PC-DMIS");
    EXPECT_EQ(sample->ReportInfo(15).ToString(), "J. Miller");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ImportLoopTest, CancelAfterTheFirstFileLeavesTheDataMatrixAsItWas)
{
    engine.FileAddList = demoReports();
    // The callback runs inside Run, so Cancel arrives while the first file is being handled. That
    // file is still finished and counted, but it stays in the private matrix: event 4 and an empty
    // data matrix, although Run itself returns true.
    engine.Progress = [&](long n, long, const QString&) {
        if (n == 1)
            engine.Cancel();
    };
    ASSERT_TRUE(engine.Run());
    EXPECT_EQ(engine.ActionReturnEvent, 4);
    EXPECT_EQ(engine.ImportedCount(), 1);
    EXPECT_EQ(gDataMatrix->SampleCount(false), 0);
    EXPECT_EQ(gDataMatrix->FeatureCount(), 0);
}

TEST_F(ImportLoopTest, FilesThatGiveNothingAreListedUnderTheirNames)
{
    QStringList files = demoReports();
    const QString empty = copyAs(files[0], "empty.txt", [](QByteArray) { return QByteArray("     "); });
    // The missing file goes between good ones to show that the loop carries on after a failure.
    // The warnings follow the list order, with a blank line between the files.
    files.insert(1, QDir(folder).filePath("missing.txt"));
    files << empty;
    engine.FileAddList = files;
    ASSERT_TRUE(engine.Run());
    EXPECT_EQ(engine.Warnings(), "missing.txt:\r\nFile load error.\r\n\r\nempty.txt:\r\nFile contains no data.") << engine.Warnings().toStdString();
    EXPECT_EQ(engine.AR_FilesAddRemoveMsg(), QStringList({"3 files ready to import -- 2 files not ready to import."}));
    // With warnings nothing is merged until the user imports anyway.
    EXPECT_EQ(engine.ActionReturnEvent, 0);
    EXPECT_EQ(gDataMatrix->SampleCount(false), 0);
    // The merge held back by the warnings is started by hand here; the three good reports were
    // kept since Run, so nothing is read again. The event moves from 0 to 11.
    ASSERT_TRUE(engine.AR_MatrixMerge());
    EXPECT_EQ(engine.ActionReturnEvent, 11);
    EXPECT_EQ(gDataMatrix->SampleCount(false), 3);
}

TEST_F(ImportLoopTest, LineEndsAndEncodingsDoNotChangeWhatIsRead)
{
    const QString report = demoReports().constFirst();
    // The same report with CRLF, LF and CR line ends, as UTF-16 and with a UTF-8 byte order mark.
    // Each must give the same 6 features and 10 values.
    const QStringList twins = {
        report,
        copyAs(report, "lf.txt", [](QByteArray b) { return b.replace("\r\n", "\n"); }),
        copyAs(report, "cr.txt", [](QByteArray b) { return b.replace("\r\n", "\r"); }),
        copyAs(report, "utf16.txt", [](QByteArray b) {
            // The bytes are decoded to text first, since the UTF-16 encoder works on characters,
            // not on the bytes of the report.
            return vq::EncodeTextFile(vq::DecodeTextFile(b), vq::TextEncoding::Utf16LE);
        }),
        copyAs(report, "utf8.txt", [](QByteArray b) { return QByteArray("\xEF\xBB\xBF") + b; }),
    };
    for (const QString& file : twins) {
        // The matrix is emptied and a new import object made for each twin; otherwise the values
        // of earlier twins would add up and the count of 10 would not hold.
        DIMXClear(false);
        clsAddRemoveFiles one;
        one.FileAddList = {file};
        ASSERT_TRUE(one.Run());
        EXPECT_EQ(one.ActionReturnEvent, 11) << file.toStdString() << one.Warnings().toStdString();
        const Counts c = counts(*gDataMatrix);
        EXPECT_EQ(c.features, 6) << file.toStdString();
        EXPECT_EQ(c.values, 10) << file.toStdString();
    }
}

TEST_F(ImportLoopTest, RemovalsThenACancelledImportStillReportAChange)
{
    engine.FileAddList = demoReports();
    ASSERT_TRUE(engine.Run());
    ASSERT_EQ(gDataMatrix->SampleCount(false), 3);
    clsAddRemoveFiles next;
    next.FileRemoveList = {"ID1"};
    next.FileAddList = demoReports();
    // The status text is tested so that the cancel falls on a file being imported, not on some
    // other progress message.
    next.Progress = [&](long, long, const QString& status) {
        if (status.startsWith("Importing"))
            next.Cancel();
    };
    ASSERT_TRUE(next.Run());
    // A cancelled import alone ends with event 4; here the removal has already changed the matrix,
    // so the event is 11. Of 3 samples ID1 is gone and the file read before the cancel is not
    // merged, which leaves 2. The message counts that file as ready and the two unread ones as not
    // ready.
    EXPECT_EQ(next.ActionReturnEvent, 11);
    EXPECT_EQ(gDataMatrix->SampleCount(false), 2);
    EXPECT_EQ(next.AR_FilesAddRemoveMsg(), QStringList({"1 file ready to import -- 2 files not ready to import.", "1 file removed."}));
}

} // namespace

namespace {

TEST_F(ImportEngineTest, LanguagePackRulesReplaceIgnoringCaseAndKeepQuestionMarks)
{
    const QString pack = QDir(folder).filePath("pack.rtf");
    // A Unicode RTF pack: two rules with an empty line between them.
    ASSERT_TRUE(vqtest::WriteFile(pack, "{\\rtf1\\ansi\\deff0 achse=AX\\par\\par \\u21517?\\u20041?=NOMINAL\\par}"));
    // 0x540D and 0x4E49 are the characters written as 21517 and 20041 in the pack. In RTF the
    // question mark after each is only the fallback for readers without Unicode and must be
    // dropped, while the one after "ist" is report text and must stay. The double spaces must
    // survive too.
    QString text = QString("Achse  ") + QChar(0x540D) + QChar(0x4E49) + "  ist?\r\nACHSE";
    ASSERT_TRUE(engine.AR_FileApplyLanguagePack(text, false, pack));
    EXPECT_EQ(text, "AX  NOMINAL  ist?\r\nAX");
    // The pack is read once; later files use what was read.
    ASSERT_TRUE(vqtest::WriteFile(pack, "achse=CHANGED"));
    QString second = "achse";
    ASSERT_TRUE(engine.AR_FileApplyLanguagePack(second, true, pack));
    EXPECT_EQ(second, "AX");
}

} // namespace

#include "ImportAdvancedOptions.h"
#include "ImportServices.h"
#include "basDataInterfaceMerge.h"

namespace {

TEST_F(ImportLoopTest, ImportAdvancedFirstPutsFilesIntoTheExistingSamples)
{
    const QStringList reports = demoReports();
    engine.FileAddList = {reports[0], reports[1]};
    ASSERT_TRUE(engine.Run());
    ASSERT_EQ(gDataMatrix->SampleCount(false), 2);

    ARServicesInstall();
    // Both this and the service hooks are global, so they are put back to their defaults after the
    // run; otherwise later tests would import with them.
    ImportAdvancedOptions() = {true, 1, 0, 1};
    clsAddRemoveFiles again;
    // The list holds more files than there are samples, and one file twice: the first goes to ID1,
    // its repeat to ID2 and reports[0] to a new ID3. Hence 25.003 from part 3 twice and 25.012
    // from part 1 once.
    again.FileAddList = {reports[2], reports[2], reports[0]};
    ASSERT_TRUE(again.Run());
    ImportAdvancedOptions() = {};
    DIDerivedServices() = DIDerivedHooks{};
    EXPECT_EQ(again.ActionReturnEvent, 11);
    // Two files went into ID1 and ID2, the surplus one into a new sample.
    EXPECT_EQ(gDataMatrix->SampleCount(false), 3);
    const vq::Variant ids = gDataMatrix->FeatureEnum();
    // The feature is looked up by its name, since the test does not rely on the IDs the merge
    // gives out.
    std::shared_ptr<clsFeature> cir1;
    for (const vq::Variant& id : ids.Array().Data())
        if (gDataMatrix->Feature(id.ToString())->FeatureInfo(2).ToString() == "CIR1 - CIRCLE")
            cir1 = gDataMatrix->Feature(id.ToString());
    ASSERT_NE(cir1, nullptr);
    const auto x = cir1->Axis(cir1->AxisKeys().front());
    EXPECT_EQ(x->Actual("ID1")->ActualInfo(0).ToString(), "25.003") << "part 3 replaced part 1's value";
    EXPECT_EQ(x->Actual("ID2")->ActualInfo(0).ToString(), "25.003");
    EXPECT_EQ(x->Actual("ID3")->ActualInfo(0).ToString(), "25.012");
}

} // namespace

namespace {

TEST_F(ImportLoopTest, AFileOfSeveralSamplesGivesOneSampleAChunk)
{
    INIValueSet(327, 1.0);                     // "Multi Sample"
    INIValueSet(328, QString("PART NAME"), 0); // the start marker
    // SetUp ran this before the two multi-sample settings were changed, so it is run again to take
    // them up.
    ASSERT_TRUE(TMInitialize());
    const QStringList reports = demoReports();
    // The reports are joined byte for byte with nothing between them, so only the start marker can
    // tell where the next sample begins.
    QByteArray all;
    for (const QString& report : reports)
        all += vqtest::ReadFile(report);
    const QString file = QDir(folder).filePath("three parts.txt");
    ASSERT_TRUE(vqtest::WriteFile(file, all));
    engine.FileAddList = {file};
    ASSERT_TRUE(engine.Run());
    // Samples are counted here, not files: one file gives 3, and every sample carries that file's
    // name.
    EXPECT_EQ(engine.ImportedCount(), 3);
    EXPECT_EQ(engine.ActionReturnEvent, 11);
    EXPECT_TRUE(engine.Warnings().isEmpty()) << engine.Warnings().toStdString();
    ASSERT_EQ(gDataMatrix->SampleCount(false), 3);
    EXPECT_EQ(gDataMatrix->Sample("ID3")->FileInfo(1), "three parts.txt");
    EXPECT_EQ(gDataMatrix->Sample("ID3")->ReportInfo(15).ToString(), "A. Okafor") << "each chunk keeps its own head";
}

} // namespace

namespace {

TEST_F(ImportLoopTest, ASpecificationIsReplacedOnlyWhenTheNewOneIsRead)
{
    // With this flag set the import goes to the specification matrix instead of the data matrix.
    gSpecState().SpecLoading = true;
    gSpecState().SpecName = "old spec.txt";
    INIValueSet(306, 1.0); // "Spec File Format": specifications as reports
    // One feature is in place beforehand. A count of 1 after the cancel shows it was kept; a count
    // of 6 after the full load, not 7, shows it was replaced and not added to.
    auto old = std::make_shared<clsFeature>();
    old->setFeatureInfo(0, "OLD");
    bool select = false;
    gSpecMatrix->FeatureAdd(old, false, true, false, select);

    clsAddRemoveFiles cancelled;
    cancelled.FileAddList = {demoReports()[0]};
    cancelled.Progress = [&](long, long, const QString&) { cancelled.Cancel(); };
    ASSERT_TRUE(cancelled.Run());
    EXPECT_EQ(cancelled.ActionReturnEvent, 4);
    EXPECT_EQ(gSpecMatrix->FeatureCount(), 1);
    EXPECT_EQ(gSpecState().SpecName, "old spec.txt");

    clsAddRemoveFiles loaded;
    loaded.FileAddList = {demoReports()[1]};
    ASSERT_TRUE(loaded.Run());
    EXPECT_EQ(loaded.ActionReturnEvent, 11);
    EXPECT_EQ(gSpecMatrix->FeatureCount(), 6);
    EXPECT_EQ(gSpecState().SpecName, "Bracket-100 part 2.txt");
    EXPECT_EQ(gDataMatrix->SampleCount(false), 0) << "the data matrix is not touched";
    // The state is global, so it is reset to keep later tests from loading their reports as
    // specifications.
    gSpecState() = SpecState{};
}

} // namespace

namespace {

TEST_F(ImportLoopTest, DiagnosisKeepsEveryPreparedText)
{
    INIValueSet(326, 1.0); // "Diag Save Input"
    const QString dumps = QDir(MCPublicDataFolder()).filePath("Import");
    // A leftover from an earlier import under a number this run does not reach. The exact list
    // below shows that the folder is cleared first, since overwriting File1 to File3 alone would
    // leave File9 behind.
    ASSERT_TRUE(vqtest::WriteFile(QDir(dumps).filePath("File9.txt"), "from an earlier import"));
    engine.FileAddList = demoReports();
    ASSERT_TRUE(engine.Run());
    EXPECT_EQ(QDir(dumps).entryList(QDir::Files), QStringList({"File1.txt", "File2.txt", "File3.txt"}));
    // The serial number ties the second dump to the second report, so the numbering follows the
    // file list.
    EXPECT_TRUE(vqtest::ReadFile(QDir(dumps).filePath("File2.txt")).contains("SER NUMBER : 4712"));
}

} // namespace
