// A first start as a new user has it: the shipped data beside the program, no main settings
// file yet. The template selection offers every factory template, the welcome window and the
// start-up wizard follow in the main window, and choosing PC-DMIS starts cleanly with the PC-DMIS demo files as the
// import folder.
#include "ProgramSandbox.h"

#include "basTemplate.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDirIterator>
#include <QTreeWidget>

namespace {

class FirstStartTest : public ProgramSandbox {};

TEST_F(FirstStartTest, ChoosingPcDmisLeadsToTheMainWindowWithoutLoadErrors)
{
    QDirIterator it(VQ_SOURCE_DATA, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        ASSERT_TRUE(vqtest::WriteFile(inProg(QDir(VQ_SOURCE_DATA).relativeFilePath(file)), vqtest::ReadFile(file)));
    }
    ASSERT_FALSE(QFileInfo::exists(inProg("Data/Velquor.ini")));
    QStringList factory;
    for (const QFileInfo& f : QDir(QString(VQ_SOURCE_DATA) + "/Data/Default/Templates").entryInfoList(QDir::Files))
        if (f.suffix().compare("VQT", Qt::CaseInsensitive) == 0)
            factory << f.completeBaseName();
    ASSERT_FALSE(factory.isEmpty());

    QStringList offered;
    DialogTestHook::Push([&](QDialog& dialog) {
        auto* list = dialog.findChild<QTreeWidget*>("lsvTemplates");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            offered << list->topLevelItem(i)->text(0);
        vqtest::GrabSave(&dialog, "FirstStartTemplateSelection");
        list->setCurrentItem(list->findItems("PC-DMIS", Qt::MatchExactly).value(0));
        dialog.findChild<QAbstractButton*>("cmdAction(0)")->click();
    });
    DialogTestHook::Push([&](QDialog& welcome) {
        vqtest::GrabSave(&welcome, "FirstStartWelcome");
        welcome.findChild<QAbstractButton*>("cmdAction(0)")->click();
    });
    DialogTestHook::Push([&](QDialog& wizard) {
        vqtest::GrabSave(&wizard, "FirstStartWizard");
        wizard.close();
    });
    ASSERT_TRUE(VQPRInitialize());

    offered.sort(Qt::CaseInsensitive);
    factory.sort(Qt::CaseInsensitive);
    EXPECT_EQ(offered, factory);
    QStringList titles;
    for (const DialogTestHook::Shown& shown : DialogTestHook::ShownDialogs())
        titles << shown.title;
    EXPECT_EQ(titles.join(" | "), "Velquor V5 - Template Selection | Welcome to Velquor | Welcome to Velquor Dovrane")
        << "no Load Errors box";
    EXPECT_EQ(TemplateSettings().TemplateName, "PC-DMIS");
    EXPECT_EQ(INIValueGet(13, 0).ToString(), inProg("Demo Files/PC-Dmis"));
    EXPECT_TRUE(QFileInfo(INIValueGet(13, 0).ToString()).isDir());
    QMainWindow* window = mainWindow();
    ASSERT_NE(window, nullptr);
    vqtest::GrabSave(window, "FirstStartMainWindow");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
