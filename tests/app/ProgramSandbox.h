#pragma once
// A program folder of its own for each test, the program's real wiring and windows, and every
// modal dialog answered by the test or closed: what the tests of the whole program start from.
#include "DialogTestHook.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "TestSupport.h"
#include "VelquorServices.h"
#include "basErrorChecking.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basSettingsTable.h"
#include "basVelquor.h"
#include "basVelquorWindows.h"
#include "Pictavo.h"
#include "clsUtilix.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMainWindow>

class ProgramSandbox : public ::testing::Test {
protected:
    void SetUp() override
    {
        gProgramState() = ProgramState{};
        gVQPRFlags() = VQPRFlags{};
        INISettingsTableClear();
        prog = vqtest::TestFolder();
        for (const char* sub : {"Data/Drw", "Data/Form Designs", "Data/Projects", "Data/Templates",
                                "Data/Default/Templates", "Demo Files"})
            QDir().mkpath(QDir(prog).filePath(sub));
        ASSERT_TRUE(vqtest::WriteFile(QDir(prog).filePath("Data/Default/Templates/PC-DMIS.VQT"),
                                      "[Software Interface]\r\nType=0\r\n"));
        VQPRProgramFolderSet(prog);
        VQPRWindowsInstall();
        VQPRServicesInstall();
        DialogTestHook::Clear();
        DialogTestHook::SetStrict(true);
        vqtest::ErrorSinkRecord(errors);
    }
    void TearDown() override
    {
        QApplication::closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(DialogTestHook::Pending(), 0);
        DialogTestHook::Clear();
        DialogTestHook::SetStrict(false);
        vq::SetErrorSink({});
        MCMsgBoxPresenterSet({});
        gVQPRServices() = VQPRServices{};
        VQPRProgramFolderSet(QString());
        gUtilix.reset();
        gPictavo.reset();
        INISettingsTableClear();
        gProgramState() = ProgramState{};
    }

    QMainWindow* mainWindow() const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmVelquor" && w->isVisible())
                return qobject_cast<QMainWindow*>(w);
        return nullptr;
    }
    QString inProg(const QString& relative) const { return QDir(prog).filePath(relative); }
    // A complete set of named settings files and an earlier run's main settings (the start-up
    // wizard turned off), so start-up itself shows and queues nothing.
    void makeLaterRun()
    {
        for (const char* file : {"Data/Form Designs/AIAG CFG-1003 4thEd - Portrait.VQF",
                                 "Data/Projects/Default Project.VQP", "Data/Templates/PC-DMIS.VQT"})
            ASSERT_TRUE(vqtest::WriteFile(inProg(file), "[Main]\r\n"));
        ASSERT_TRUE(vqtest::WriteFile(inProg("Data/Velquor.ini"),
                                      ("[Main]\r\nVersion ID=" + ECVersionText() + "\r\nStartup Wizard Skip=0\r\n").toLatin1()));
    }

    QString prog;
    QStringList errors;
};
