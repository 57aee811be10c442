// The written form of the session file's values: a file of plain Windows-1252 text is written as
// it always was, and every other text (line breaks that look like tags, "~", empty notes, text
// the code page lacks, TABs in the specification name) comes back as it was saved.

#include "DataMatrixFileTestSupport.h"

#include "SpecState.h"
#include "clsPrintJobAxis.h"

#include <QFile>
#include <QStringEncoder>

namespace {

// Saves and reopens sessions with DIMXSave and DIMXOpen and compares the bytes on disk as well as
// the values that come back. One test holds the output against a stored fixture, one sends awkward
// text through a save, an open and a second save, and two feed DIMXOpen bytes that were assembled
// here. They work on the global gDataMatrix, and an open that goes well must leave shown empty.
std::string s(const QString& text)
{
    return text.toStdString();
}

class FileTextTest : public DataMatrixFileTest {
protected:
    static QString fixture(const char* name) { return QString(VQ_DATAMATRIX_FIXTURES) + "/" + name; }
};

TEST_F(FileTextTest, AFileOfPlainTextIsWrittenAsItAlwaysWas)
{
    buildPlainSession();
    const QString file = path("plain.vqm");
    ASSERT_TRUE(DIMXSave(file, false));
    const QByteArray expected = vqtest::ReadFile(fixture("plain-session.vqm"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(vqtest::ReadFile(file), expected);
    ASSERT_TRUE(DIMXOpen(file, false, false));
    EXPECT_TRUE(shown.isEmpty()) << s(shown.join("\n"));
    ASSERT_TRUE(DIMXSave(path("again.vqm"), false));
    EXPECT_EQ(vqtest::ReadFile(path("again.vqm")), expected);
}

TEST_F(FileTextTest, EveryKindOfValueComesBackAndSavesByteIdentical)
{
    buildPlainSession();
    // Notes 4 and 10 are not set here, and note 10 is read later to see that it is Empty. Note 6
    // must come back as a set but empty text, which is a different state.
    const struct {
        long note;
        const char* text;
    } notes[] = {
        {1, "AC:\r\nsecond line"},            // a first line that is a record tag
        {2, "first\r\nFT:\r\nSSMR:\r\nlast"}, // middle lines that are tags
        {3, "ends in a tag\r\nSM:"},          // the last line is followed by a TAB: no tag
        {5, "~"},
        {6, ""},
        {7, "literal [TAB] and [~] and [[TAB]]"},
        {8, "\u2300 10 \u2192 \u90E8\u54C1"}, // text Windows-1252 lacks
        {9, "bare\nline feed"},
    };
    for (const auto& n : notes)
        gDataMatrix->setNoteInfo(n.note, QString::fromUtf8(n.text));
    gDataMatrix->Feature("ID1")->setFeatureInfo(2, QString::fromUtf8("\u90E8\u54C1 A"));
    gDataMatrix->Sample("ID1")->setReportInfo(3, "HD:");
    gSpecState().SpecName = "draw\ting\r\nAX:.xml";

    const QString first = path("first.vqm");
    ASSERT_TRUE(DIMXSave(first, false));
    const QByteArray bytes = vqtest::ReadFile(first);
    // A session with such values starts with the UTF-8 byte order mark and V2.3, where the plain
    // session carries V2.2.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFV2.3\t2\t")) << bytes.left(20).toStdString();
    // The note's first line equals a record tag, so "[~]" is put after it; the line then no longer
    // reads as the end of a record.
    EXPECT_TRUE(bytes.contains("\tHD:\r\nAC:[~]\r\nsecond line\t"));
    // The literal is split after \x98 because a hex escape takes all the hex digits that follow
    // and would swallow the 5.
    EXPECT_TRUE(bytes.contains("\tSlot \xC3\x98" "5\t")); // UTF-8 throughout

    ASSERT_TRUE(DIMXOpen(first, false, false));
    EXPECT_TRUE(shown.isEmpty()) << s(shown.join("\n"));
    EXPECT_EQ(gDataMatrix->SampleCount(false), 2);
    for (const auto& n : notes) {
        const QString expected = n.note == 9 ? QString("bare\r\nline feed") : QString::fromUtf8(n.text);
        const vq::Variant read = gDataMatrix->NoteInfo(n.note);
        EXPECT_FALSE(read.IsEmpty()) << n.note;
        EXPECT_EQ(s(read.ToString()), s(expected)) << n.note;
    }
    EXPECT_TRUE(gDataMatrix->NoteInfo(10).IsEmpty());
    EXPECT_EQ(s(gDataMatrix->Feature("ID1")->FeatureInfo(2).ToString()), "\u90E8\u54C1 A");
    EXPECT_EQ(s(gDataMatrix->Sample("ID1")->ReportInfo(3).ToString()), "HD:");
    EXPECT_EQ(s(gSpecState().SpecName), "draw\ting\r\nAX:.xml");
    EXPECT_EQ(gSpecMatrix->FeatureCount(), 1);

    const QString second = path("second.vqm");
    ASSERT_TRUE(DIMXSave(second, false));
    // Note 9 went in with a bare line feed and was read back with \r\n, so equal files show that
    // both forms are written alike.
    EXPECT_EQ(vqtest::ReadFile(second), bytes);
    EXPECT_TRUE(errors.isEmpty()) << s(errors.join("\n"));
}

TEST_F(FileTextTest, OnlyTheExtendedVersionReadsTheNewEscape)
{
    // "[~]" is plain text in a file of an older version; "[TAB]" is a TAB in both.
    const QByteArray note = "a[~]b[TAB]c\t";
    for (const char* version : {"V2.2", "V2.3"}) {
        DIMXClear(false);
        DISXClear(false);
        // The header has to agree with the records: its 1s go with the one sample and the one
        // feature built below.
        QByteArray file = QByteArray(version) + "\t1\t0\t1\t0\t\t0\tHD:\r\n" + note + QByteArray("~\t").repeated(117) +
                          "DM:\r\nID1\ta.txt\t/data\t~\t~\t~\tSM:\r\n" + QByteArray("~\t").repeated(28) + "SMR:\r\n" +
                          "F\t1\tF" + QByteArray("\t~").repeated(28) + "\tFT:\r\n" + "\t1\tX\t1\t0.1\t0.1" +
                          QByteArray("\t~").repeated(45) + "\tAX:\r\nID1\t1.01\t~\t~\t~\t0\t~\t~\tAC:\r\n";
        for (int n = 1; n <= 30; ++n)
            file += QString("IM%1\t~\tIM:\r\n").arg(n, 2, 10, QChar('0')).toLatin1();
        ASSERT_TRUE(vqtest::WriteFile(path("escape.vqm"), file));
        ASSERT_TRUE(DIMXOpen(path("escape.vqm"), false, false));
        EXPECT_TRUE(shown.isEmpty()) << s(shown.join("\n"));
        // version is a char pointer, so the QByteArray makes this a comparison of text and not of
        // addresses.
        EXPECT_EQ(s(gDataMatrix->NoteInfo(1).ToString()), version == QByteArray("V2.2") ? "a[~]b\tc" : "ab\tc");
    }
}

TEST_F(FileTextTest, AByteOrderMarkIsHonouredOnReading)
{
    buildPlainSession();
    ASSERT_TRUE(DIMXSave(path("plain.vqm"), false));
    // Latin-1 turns each byte into the code point of the same number. That fits the Ø checked
    // below, which is D8 in Windows-1252 too; bytes 80 to 9F would come out differently.
    const QString text = QString::fromLatin1(vqtest::ReadFile(path("plain.vqm")));
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    // Both files still say V2.2, so the encoding has to be taken from the mark and not from the
    // version.
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"utf8.vqm", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
        {"utf16.vqm", QByteArray(utf16.encode(text))},
    };
    for (const auto& f : files) {
        ASSERT_TRUE(vqtest::WriteFile(path(f.name), f.bytes));
        ASSERT_TRUE(DIMXOpen(path(f.name), false, false));
        EXPECT_TRUE(shown.isEmpty()) << f.name << s(shown.join("\n"));
        EXPECT_EQ(gDataMatrix->SampleCount(false), 2) << f.name;
        EXPECT_EQ(gDataMatrix->Feature("ID2")->FeatureInfo(2).ToString(), QString::fromUtf8("Slot \u00D85")) << f.name;
    }
}

} // namespace
