// The pictures saved beside a session file and the job-information file.

#include "DataMatrixFileTestSupport.h"

#include <QFile>
#include <QImage>

namespace {

std::string s(const QString& text)
{
    return text.toStdString();
}

class ImagesTest : public DataMatrixFileTest {
protected:
    void SetUp() override
    {
        DataMatrixFileTest::SetUp();
        importFile({{"Hole", {{"X", "1", "0.1", "0.1", "1.01"}, {"Y", "2", "0.2", "0.1", "NG"}}}, {"Empty", {}}});
        matrixFile = path("Run 4.vqm");
    }
    QString picture(const QString& name)
    {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString file = path(name);
        EXPECT_TRUE(image.save(file, "PNG"));
        return file;
    }
    QString matrixFile;
};

TEST_F(ImagesTest, APastedPictureIsSavedUnderTheSlotNameAndKeptOnTheNextSave)
{
    EXPECT_EQ(s(DIMXImageFileBase(matrixFile, 3)), s(path("Run 4(IM03)")));
    const QString pasted = picture("clip.tmp");
    gDataMatrix->setImageInfo(3, "[CB]" + pasted);
    ASSERT_TRUE(DIMXSaveImages(matrixFile));
    const QString saved = path("Run 4(IM03).jpg");
    EXPECT_EQ(s(gDataMatrix->ImageInfo(3).ToString()), s(saved));
    EXPECT_FALSE(QImage(saved).isNull());

    // The slot now names the saved file; saving again (pictures not saved relative) keeps it.
    ASSERT_TRUE(DIMXSaveImages(matrixFile));
    EXPECT_TRUE(QFile::exists(saved));
    gProgramState().ImagesSaveRelative = true;
    ASSERT_TRUE(DIMXSaveImages(matrixFile));
    EXPECT_TRUE(QFile::exists(saved));
    EXPECT_EQ(s(gDataMatrix->ImageInfo(3).ToString()), s(saved));
}

TEST_F(ImagesTest, ChosenPicturesChartLinksAndStaleFiles)
{
    const QString chosen = picture("chosen.png");
    gDataMatrix->setImageInfo(1, chosen);
    gDataMatrix->setImageInfo(2, "[CHI]1,ID1,ID1");
    ASSERT_TRUE(vqtest::WriteFile(path("Run 4(IM01).emf"), "stale"));
    ASSERT_TRUE(vqtest::WriteFile(path("Run 4(IM02).jpg"), "chart slot"));
    ASSERT_TRUE(vqtest::WriteFile(path("Run 4(IM07).wmf"), "empty slot"));
    // A file that slot 9 points at, though it carries slot 8's name, is not removed.
    ASSERT_TRUE(vqtest::WriteFile(path("Run 4(IM08).jpg"), "kept"));
    gDataMatrix->setImageInfo(9, path("Run 4(IM08).jpg"));

    ASSERT_TRUE(DIMXSaveImages(matrixFile));
    EXPECT_EQ(s(gDataMatrix->ImageInfo(1).ToString()), s(chosen)); // not relative: stays where it is
    EXPECT_FALSE(QFile::exists(path("Run 4(IM01).jpg")));
    EXPECT_FALSE(QFile::exists(path("Run 4(IM01).emf")));
    EXPECT_TRUE(QFile::exists(path("Run 4(IM02).jpg")));
    EXPECT_FALSE(QFile::exists(path("Run 4(IM07).wmf")));
    EXPECT_TRUE(QFile::exists(path("Run 4(IM08).jpg")));

    // Saved relative, the chosen picture is copied; a missing source fails the save of pictures.
    gProgramState().ImagesSaveRelative = true;
    gDataMatrix->setImageInfo(9, QString());
    gDataMatrix->setImageInfo(4, path("gone.png"));
    EXPECT_FALSE(DIMXSaveImages(matrixFile));
    EXPECT_EQ(s(gDataMatrix->ImageInfo(1).ToString()), s(path("Run 4(IM01).jpg")));
    EXPECT_TRUE(QFile::exists(path("Run 4(IM01).jpg")));
}

TEST_F(ImagesTest, JobInformationFile)
{
    DIServices().ReportItemName = [](long item) { return item == 7 ? QString("Part Number") : QString(); };
    gDataMatrix->Sample(kSampleMasterID)->setReportInfo(7, "PN-7");
    ASSERT_TRUE(DIMXSaveCIFile(folder, false));
    const QByteArray plain = vqtest::ReadFile(path("VQ_JobInfo.txt"));
    const QList<QByteArray> lines = plain.split('\n');
    EXPECT_EQ(plain.count("\r\n"), 29);
    EXPECT_EQ(lines[0], "V1.0\r");
    EXPECT_EQ(lines[1], "RI1\t\t\t\r");
    EXPECT_EQ(lines[7], "RI7\tPart Number\tPN-7\t\r");
    EXPECT_EQ(lines[28], "RI28\t\t\t\r");

    // With the feature list; a read-only file is replaced. Setting 21 gives the names here.
    DIServices().ReportItemName = nullptr;
    ASSERT_TRUE(gUtilix->FilAttributesSet(path("VQ_JobInfo.txt"), vbReadOnly));
    ASSERT_TRUE(DIMXSaveCIFile(folder, true));
    const QByteArray full = vqtest::ReadFile(path("VQ_JobInfo.txt"));
    EXPECT_TRUE(full.startsWith("V1.0\r\nRI1\tSample\t\t\r\n"));
    EXPECT_TRUE(full.endsWith("\r\nRI28\tTrial\t\t\r\nFT1\tHole\r\nX\t1\t0.1\t0.1\t1.01\r\nY\t2\t0.2\t0.1\t0\r\nFT2\tEmpty\r\n"))
        << full.right(90).toStdString();

    EXPECT_FALSE(DIMXSaveCIFile(path("missing"), false));

    // A file that cannot be written: the error goes to the sink and the unknown-error box shows.
    const QString blocked = path("blocked");
    ASSERT_TRUE(QDir().mkpath(blocked + "/VQ_JobInfo.txt"));
    shown.clear();
    errors.clear();
    EXPECT_FALSE(DIMXSaveCIFile(blocked, false));
    EXPECT_EQ(shown, QStringList{"Save Data|An unknown error occurred saving the current file."});
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("basDataInterface: DIMXSaveCIFile|")) << s(errors[0]);
}

} // namespace
