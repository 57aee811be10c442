// Window titles, recent files, the Form Designs menu and the status and selection texts.
#include "FormDesignsMenu.h"
#include "MainStatusTexts.h"
#include "MainTitles.h"
#include "RecentFiles.h"
#include "TestSupport.h"
#include "basVelquor.h"
#include "clsUtilix.h"
#include "vqBuildConfig.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

TEST(MainTexts, WindowTitleNamesSessionAndSpecification)
{
    gUtilix = std::make_unique<clsUtilix>();
    gUtilix->setPassword(VQ_UTILIX_LOCK);
    struct Case {
        const char* session;
        const char* spec;
        const char* title;
    } cases[] = {
        {"", "", "Velquor Dovrane"},
        {"/data/Bracket 7.vqm", "", "Bracket 7 - Velquor Dovrane"},
        {"", "Drawing.xml", " [Spec: Drawing.xml]  - Velquor Dovrane"},
        {"/data/S.vqm", "X", "S [Spec: X]  - Velquor Dovrane"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainFormTitle(c.session, c.spec), c.title);
    gUtilix.reset();
    EXPECT_EQ(MainTabOneCaption(true), " PPAP Specification ");
    EXPECT_EQ(MainTabOneCaption(false), " PPAP ");
}

TEST(MainTexts, RecentFilesKeepFiveNewestFirstWithoutCopies)
{
    QStringList list;
    for (const char* f : {"/a.vqm", "/b.vqm", "/a.vqm"})
        list = RecentFilesPush(list, f);
    EXPECT_EQ(list, (QStringList{"/a.vqm", "/b.vqm"}));
    for (const char* f : {"/c.vqm", "/d.vqm", "/e.vqm", "/f.vqm"})
        list = RecentFilesPush(list, f);
    EXPECT_EQ(list, (QStringList{"/f.vqm", "/e.vqm", "/d.vqm", "/c.vqm", "/a.vqm"})) << "the oldest dropped";
    EXPECT_EQ(RecentFilesPush(list, QString()), list);
    EXPECT_EQ(RecentFileCaption(0, "/f.vqm"), "&1 /f.vqm");
    EXPECT_EQ(RecentFileCaption(4, "/a.vqm"), "&5 /a.vqm");
    EXPECT_EQ(RecentFileCaption(2, QString()), "");
}

TEST(MainTexts, FormDesignsMenuListsTwentyThenMore)
{
    const QString folder = QDir(vqtest::SandboxFolder()).filePath("Form Designs");
    auto designs = [&](int count) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (int i = 0; i < count; ++i)
            vqtest::WriteFile(QDir(folder).filePath(QString("Design %1.VQF").arg(i, 2, 10, QChar('0'))), "[Main]\r\n");
        vqtest::WriteFile(QDir(folder).filePath("Design 00.VQH"), "not a design");
        return FormDesignsMenuEntries(FormDesignFiles(folder, "VQF"), "Design 01");
    };
    std::vector<FormDesignMenuEntry> none = designs(0);
    EXPECT_EQ(none[0].caption, "No Form Designs");
    EXPECT_TRUE(none[0].visible);
    EXPECT_FALSE(none[21].visible);

    std::vector<FormDesignMenuEntry> twenty = designs(20);
    EXPECT_TRUE(twenty[19].visible);
    EXPECT_EQ(twenty[1].caption, "Design 01");
    EXPECT_TRUE(twenty[1].checked);
    EXPECT_FALSE(twenty[0].checked);
    EXPECT_TRUE(twenty[0].tag.endsWith("Design 00.VQF"));
    EXPECT_FALSE(twenty[20].visible);
    EXPECT_FALSE(twenty[21].visible) << "exactly twenty need no More";

    std::vector<FormDesignMenuEntry> many = designs(23);
    EXPECT_EQ(many[19].caption, "Design 19");
    EXPECT_TRUE(many[20].visible);
    EXPECT_TRUE(many[21].visible);
    EXPECT_EQ(many[21].caption, "&More...");
}

TEST(MainTexts, StatusPanelsOfAnEmptyAndALoadedProgram)
{
    StatusCounts empty;
    const QStringList keys{"SampleCount", "LineCount", "CharCount", "FeatureCount", "ItemCount"};
    QStringList texts;
    for (const QString& key : keys)
        texts << StatusPanelText(key, empty);
    EXPECT_EQ(texts, (QStringList{"Sample Count: 0", "Lines: 1", "Characteristics: 0", "Features: 0", "Items: 0"}));

    StatusCounts loaded{true, 3, 12, 4, "87", "41"};
    EXPECT_EQ(StatusPanelText("SampleCount", loaded), "Sample Count: 3");
    EXPECT_EQ(StatusPanelText("LineCount", loaded), "Lines: 87");
    EXPECT_EQ(StatusPanelText("CharCount", loaded), "Characteristics: 41");
    EXPECT_EQ(StatusPanelText("ItemCount", loaded), "Items: 4");

    EXPECT_EQ(StatusNamePanelWidth(12000), 1800) << "a narrow window keeps the least width";
    EXPECT_EQ(StatusNamePanelWidth(19952), 4001);
}

TEST(MainTexts, SelectionPanelPutsSpecificationAndGRRLinesFirst)
{
    SelectionDescription cell{"Hole\r\nA", "Circle 3", "X   10.000    0.100    -0.100"};
    EXPECT_EQ(SelectionPanelText(cell, false, QString()), "Hole A\r\nCircle 3\r\nX   10.000    0.100    -0.100");
    EXPECT_EQ(SelectionPanelText(SelectionDescription{}, true, "Spec.xml"),
              "Specification File Loaded: Spec.xml\r\nGRR Mode: On\r\n");
    EXPECT_EQ(SelectionPanelText(SelectionDescription{}, false, QString()), "");
}

} // namespace
