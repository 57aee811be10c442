#pragma once
// Shared set-up of the window tests: a clean state, an unlocked Utilix object, the message box
// installed behind MCMsgBox, a loaded window (so boxes show instead of queueing) and the test
// hook in strict mode, so a dialog without an answer is closed instead of waiting.

#include "DialogTestHook.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "TestSupport.h"
#include "basMisc.h"
#include "basSettingsTable.h"
#include "basVelquor.h"
#include "basVelquorWindows.h"
#include "clsUtilix.h"
#include "vqBuildConfig.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QWidget>

#include <memory>

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gProgramState() = ProgramState{};
        INISettingsTableClear();
        gUtilix = std::make_unique<clsUtilix>();
        gUtilix->setPassword(VQ_UTILIX_LOCK);
        VQPRWindowsInstall();
        owner = std::make_unique<QWidget>();
        owner->setObjectName("frmOwner");
        DialogTestHook::Clear();
        DialogTestHook::SetStrict(true);
        folder = vqtest::TestFolder();
        vqtest::ErrorSinkRecord(errors);
    }
    void TearDown() override
    {
        EXPECT_EQ(DialogTestHook::Pending(), 0) << "answers left over";
        for (const auto& shown : DialogTestHook::ShownDialogs())
            EXPECT_TRUE(shown.answered) << "unanswered: " << shown.title.toStdString() << " " << shown.text.toStdString();
        DialogTestHook::Clear();
        DialogTestHook::SetStrict(false);
        vq::SetErrorSink({});
        owner.reset();
        MCMsgBoxPresenterSet({});
        gUtilix.reset();
        INISettingsTableClear();
        gProgramState() = ProgramState{};
    }

    std::unique_ptr<QWidget> owner;
    QString folder;
    QStringList errors;
};
