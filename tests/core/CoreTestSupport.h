#pragma once
// Shared set-up of the core tests: a clean program state and settings table, an unlocked
// Utilix object, a per-test folder, and the errors reported to the sink.

#include "ProgramState.h"
#include "RuntimeError.h"
#include "TestSupport.h"
#include "basMisc.h"
#include "basSettingsTable.h"
#include "basVelquor.h"
#include "clsUtilix.h"
#include "vqBuildConfig.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gProgramState() = ProgramState{};
        gVQPRFlags() = VQPRFlags{};
        gVQPRServices() = VQPRServices{};
        INISettingsTableClear();
        MCMsgBoxPresenterSet({});
        gUtilix = std::make_unique<clsUtilix>();
        gUtilix->setPassword(VQ_UTILIX_LOCK);
        folder = vqtest::TestFolder();
        vqtest::ErrorSinkRecord(errors);
    }
    void TearDown() override
    {
        vq::SetErrorSink({});
        MCMsgBoxPresenterSet({});
        VQPRProgramFolderSet(QString());
        gUtilix.reset();
        INISettingsTableClear();
        gVQPRServices() = VQPRServices{};
        gProgramState() = ProgramState{};
    }

    QString path(const QString& relative) const { return QDir(folder).filePath(relative); }
    bool write(const QString& relative, const QByteArray& bytes = "x") const { return vqtest::WriteFile(path(relative), bytes); }
    bool exists(const QString& relative) const { return QFileInfo::exists(path(relative)); }

    QString folder;
    QStringList errors;
};

// A message-box presenter that records every box and answers from a queue (3 when empty).
struct RecordingPresenter {
    struct Box {
        QString title;
        QString message;
        long style = 0;
        bool copy = false;
        bool askVisible = false;
        bool ask = false;
    };
    std::vector<Box> boxes;
    std::vector<long> answers;
    std::vector<bool> askAnswers; // the check box state an answer leaves

    void Install()
    {
        MsgBoxPresenter p;
        p.windowsLoaded = [] { return true; };
        p.show = [this](MsgBoxRequest& r) {
            boxes.push_back({r.title, r.message, r.style, r.copy, r.askVisible, r.ask});
            if (!askAnswers.empty()) {
                r.ask = askAnswers.front();
                askAnswers.erase(askAnswers.begin());
            }
            if (answers.empty())
                return 3L;
            const long a = answers.front();
            answers.erase(answers.begin());
            return a;
        };
        MCMsgBoxPresenterSet(std::move(p));
    }
};
