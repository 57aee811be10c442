// basMisc: file actions with their questions, the clean-ups, the converters and the pictures.
#include "CoreTestSupport.h"

#include "Pictavo.h"
#include "PictureBox.h"

#include <pugixml.hpp>

#include <QFile>

namespace {

// Runs the file actions on real files in a folder of the test's own and answers their questions
// through a recording presenter. Answers are taken from the front of a queue, so they are set
// before the calls that ask; with an empty queue each box gets 3. A test then compares the
// returned value, the bytes on disk and the recorded boxes, because a refused action must leave
// the files as they were. The converters need none of this and use plain tests.
class BasMiscTest : public CoreTest {
protected:
    void SetUp() override
    {
        // The base set-up clears the presenter, so installing ours has to come second; the other
        // way round the messages would be queued and never recorded.
        CoreTest::SetUp();
        presenter.Install();
    }
    RecordingPresenter presenter;
};

TEST(BasMiscConverters, ChartColumnsMapToChartKinds)
{
    // Columns 50..61 in grid order; 49 and 62 are no chart columns.
    const std::pair<long, long> cases[] = {{49, -1}, {50, 0},  {51, 1},  {52, 2},  {53, 3}, {54, 4}, {55, 5},
                                           {56, 8},  {57, 9},  {58, 6},  {59, 7},  {60, 10}, {61, 11}, {62, -1}};
    // The kind is not simply the column minus 50: that holds for 50 to 55, but 56 and 57 give 8
    // and 9, and 58 and 59 give 6 and 7, before 60 and 61 follow the rule again.
    for (const auto& [column, kind] : cases)
        EXPECT_EQ(MCCHConvertEN(column), kind) << column;
}

TEST(BasMiscConverters, ClassificationCodeBothWays)
{
    // Case does not matter. A text that is no known name still succeeds and gets code 0.
    const std::pair<const char*, long> byText[] = {{"major", 1}, {"Minor", 2}, {"KEY", 3}, {"six sigma", 4}, {"Other", 0}};
    for (const auto& [text, code] : byText) {
        QString t = text;
        // 99 is none of the codes, so a result of 0 shows that the code was really written.
        long c = 99;
        ASSERT_TRUE(MCClassificationCode(t, c));
        EXPECT_EQ(c, code) << text;
        EXPECT_EQ(t, QString(text)) << "a given text is kept";
    }
    const char* names[] = {"Critical", "Major", "Minor", "Key", "Six Sigma"};
    for (long code = 0; code <= 4; ++code) {
        // An empty text turns the conversion round, from code to name. Code 0 gives "Critical",
        // the same code an unknown text gets, so such a text does not survive a trip both ways.
        QString t;
        long c = code;
        ASSERT_TRUE(MCClassificationCode(t, c));
        EXPECT_EQ(t, QString(names[code]));
    }
}

TEST(BasMiscConverters, ExcelConvertTypes)
{
    EXPECT_EQ(MCExcelModuleConvertType(1), 20);
    EXPECT_EQ(MCExcelModuleConvertType(2), 6);
    // 0 and 7 both end in the fallback 36.
    EXPECT_EQ(MCExcelModuleConvertType(0), 36);
    EXPECT_EQ(MCExcelModuleConvertType(7), 36);
    EXPECT_TRUE(MCExcelModuleExists());
}

TEST_F(BasMiscTest, CopyAsksBeforeReplacingAndOnlyYesReplaces)
{
    ASSERT_TRUE(write("a.txt", "new"));
    ASSERT_TRUE(write("b.txt", "old"));
    // No (7) and the close box (4) keep the target; Yes (6) replaces it.
    presenter.answers = {7, 4, 6};
    EXPECT_FALSE(MCFileAction(faCopy, path("a.txt"), path("b.txt")));
    EXPECT_FALSE(MCFileAction(faCopy, path("a.txt"), path("b.txt")));
    // Checked after both refusals and before the Yes, since the Yes would hide an earlier
    // overwrite.
    EXPECT_EQ(vqtest::ReadFile(path("b.txt")), "old");
    EXPECT_TRUE(MCFileAction(faCopy, path("a.txt"), path("b.txt")));
    EXPECT_EQ(vqtest::ReadFile(path("b.txt")), "new");
    ASSERT_EQ(presenter.boxes.size(), 3u);
    EXPECT_EQ(presenter.boxes[0].title, "Confirm File Copy");
    EXPECT_EQ(presenter.boxes[0].style, 4);
    // The question names the target without folder or extension, so b.txt appears as b.
    EXPECT_EQ(presenter.boxes[0].message, "File already exists.\r\n\r\nDo you wish to replace b?");
}

TEST_F(BasMiscTest, QuietCopyReplacesWithoutAskingAndMissingSourceFails)
{
    ASSERT_TRUE(write("a.txt", "new"));
    ASSERT_TRUE(write("b.txt", "old"));
    EXPECT_TRUE(MCFileAction(faCopy, path("a.txt"), path("b.txt"), true));
    EXPECT_EQ(vqtest::ReadFile(path("b.txt")), "new");
    EXPECT_TRUE(presenter.boxes.empty());

    // A quiet copy reports a missing source only by its result. The call further down passes false
    // and then true as its last two arguments, and there the same failure also brings up a box.
    EXPECT_FALSE(MCFileAction(faCopy, path("missing.txt"), path("c.txt"), true));
    EXPECT_TRUE(presenter.boxes.empty());
    EXPECT_FALSE(MCFileAction(faCopy, path("missing.txt"), path("c.txt"), false, true));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].title, "File Error");
    EXPECT_EQ(presenter.boxes[0].message, "File not found: \r\n\r\nmissing");
    EXPECT_FALSE(exists("c.txt"));
}

TEST_F(BasMiscTest, RenameOntoAnExistingNameKeepsBothFiles)
{
    ASSERT_TRUE(write("one.txt", "1"));
    ASSERT_TRUE(write("two.txt", "2"));
    // The new name is given without a folder and is taken to lie in the folder of the source.
    // Unlike a copy, a rename does not offer to replace an existing file.
    EXPECT_FALSE(MCFileAction(faRename, path("one.txt"), "two.txt"));
    EXPECT_EQ(vqtest::ReadFile(path("one.txt")), "1");
    EXPECT_EQ(vqtest::ReadFile(path("two.txt")), "2");
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].message,
              "Cannot rename one\r\n\r\nA file with the name you specified already exits.");

    EXPECT_TRUE(MCFileAction(faRename, path("one.txt"), "three.txt"));
    EXPECT_TRUE(exists("three.txt"));
    EXPECT_FALSE(exists("one.txt"));
}

TEST_F(BasMiscTest, InvalidNamesAreRefusedWithTheirMessage)
{
    EXPECT_FALSE(MCFileValidName("a?b.txt"));
    // There is an extension but nothing before it, which counts as no name at all and gets a
    // message of its own.
    EXPECT_FALSE(MCFileValidName(".txt"));
    EXPECT_TRUE(MCFileValidName("good.txt"));
    // With the second argument true the name is refused without a box, so only two boxes are
    // recorded for the three refusals.
    EXPECT_FALSE(MCFileValidName("a|b", true));
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(presenter.boxes[0].title, "Invalid File Name");
    EXPECT_EQ(presenter.boxes[0].message, QString("A filename cannot contain any of the following:\r\n\r\n") +
                                               QString(21, ' ') + "\\ / : * ? < > | \"");
    EXPECT_EQ(presenter.boxes[1].message, "You must specify a file name.");
}

TEST_F(BasMiscTest, CreateAsksBeforeOverwritingAndDeleteAsksFirst)
{
    ASSERT_TRUE(write("c.txt", "keep"));
    presenter.answers = {7, 6};
    EXPECT_FALSE(MCFileAction(faCreate, QString(), path("c.txt")));
    EXPECT_EQ(vqtest::ReadFile(path("c.txt")), "keep");
    EXPECT_TRUE(MCFileAction(faCreate, QString(), path("c.txt")));
    // Overwriting leaves an empty file; nothing of the old content is kept.
    EXPECT_EQ(vqtest::ReadFile(path("c.txt")), "");
    EXPECT_EQ(presenter.boxes[0].title, "Overwrite File");

    // The two earlier answers are used up, so the queue is filled again. The close box counts as a
    // refusal here too.
    presenter.answers = {4};
    EXPECT_FALSE(MCFileAction(faDelete, path("c.txt")));
    EXPECT_TRUE(exists("c.txt"));
    EXPECT_EQ(presenter.boxes.back().message, QString("Do you wish to delete:\r\n\r\n") + path("c.txt") + "?");
}

TEST_F(BasMiscTest, StringSaveMakesTheFolderAndWritesAnsi)
{
    // The folder does not exist yet and must be made by the save. The last letter is one character
    // in the string and is written as the single byte E9, not as the two bytes of UTF-8.
    ASSERT_TRUE(MCStringSave(path("new"), "x.txt", QString::fromUtf8("caf\u00e9")));
    EXPECT_EQ(vqtest::ReadFile(path("new/x.txt")), QByteArray("caf\xe9"));
    // A second save accepts the existing folder and replaces the text instead of adding to it.
    ASSERT_TRUE(MCStringSave(path("new"), "x.txt", "b"));
    EXPECT_EQ(vqtest::ReadFile(path("new/x.txt")), "b");
}

TEST_F(BasMiscTest, FolderCleanEmptiesTheFolderAndAcceptsAMissingOne)
{
    ASSERT_TRUE(write("clean/a.bmp"));
    ASSERT_TRUE(write("clean/b.txt"));
    EXPECT_TRUE(MCFolderClean(path("clean")));
    EXPECT_TRUE(QDir(path("clean")).entryList(QDir::Files).isEmpty());
    // A folder that does not exist has nothing to clean and counts as success.
    EXPECT_TRUE(MCFolderClean(path("nowhere")));
}

TEST_F(BasMiscTest, XmlDocumentIsReturnedEvenWhenTheFileDoesNotParse)
{
    ASSERT_TRUE(write("good.xml", "<root><a/></root>"));
    // The element a is never closed, so the end tag of root does not match and parsing fails.
    ASSERT_TRUE(write("bad.xml", "<root><a></root>"));
    const auto good = MCXMLLoadDoc(path("good.xml"));
    ASSERT_TRUE(good);
    EXPECT_STREQ(good->first_child().name(), "root");
    for (const char* file : {"bad.xml", "missing.xml"}) {
        const auto doc = MCXMLLoadDoc(path(file));
        ASSERT_TRUE(doc) << file;
        // pugixml can keep what it read before an error, so an empty document here means that the
        // partial tree is dropped. Callers have to look at the content, because the pointer is set
        // in either case.
        EXPECT_TRUE(doc->first_child().empty()) << file;
    }
}

TEST_F(BasMiscTest, SupportedPicturesAndTheInvalidFormatBox)
{
    for (const char* name : {"a.bmp", "a.JPG", "a.jpeg"})
        EXPECT_TRUE(MCImageSupported(name, true)) << name;
    // With the second argument false the refusal is silent, so the three boxes counted below come
    // from the other formats alone.
    EXPECT_FALSE(MCImageSupported("a.png", false));
    EXPECT_TRUE(presenter.boxes.empty());
    // Windows metafiles cannot be read here and are refused as any unknown format.
    for (const char* name : {"a.gif", "a.wmf", "a.Emf"})
        EXPECT_FALSE(MCImageSupported(name, true)) << name;
    ASSERT_EQ(presenter.boxes.size(), 3u);
    EXPECT_EQ(presenter.boxes[2].title, "Invalid Format");
}

TEST_F(BasMiscTest, SavingAnEmptyPictureBoxWritesNothing)
{
    // The fixture neither makes nor releases this shared object, so the test does both itself.
    gPictavo = std::make_unique<Pictavo>();
    gPictavo->setPassword(VQ_UTILIX_LOCK);
    vq::PictureBox empty(QSize(20, 10));
    // An empty name is the sign that nothing was saved.
    EXPECT_EQ(MCPBSaveImage(empty, path("pic"), 100), QString());
    EXPECT_FALSE(exists("pic.jpg"));

    vq::PictureBox box(QSize(20, 10));
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    box.setPicture(picture);
    // The extension is added by the save: the caller passes pic and gets back the full path ending
    // in pic.jpg.
    EXPECT_EQ(MCPBSaveImage(box, path("pic"), 100), path("pic") + ".jpg");
    EXPECT_TRUE(exists("pic.jpg"));
    gPictavo.reset();
}

} // namespace
