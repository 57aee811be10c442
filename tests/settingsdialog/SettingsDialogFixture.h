#pragma once
// A program folder for the settings dialog's tests: the main settings file and one folder per
// named settings kind holding the files given, the store loaded from them; and the fixture of
// the headless tests.

#include "ProgramState.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basMisc.h"
#include "basVelquor.h"
#include "clsUtilix.h"
#include "vqBuildConfig.h"
#include "PathJoin.h"
#include "TestSupport.h"
#include "basSettings.h"
#include "basSettingsTable.h"

#include <QDir>
#include <QStringList>

#include <array>
#include <deque>

#include <gtest/gtest.h>

namespace settingsfixture {

inline const std::array<const char*, 3> kFolders{"Form Designs", "Projects", "Templates"};
inline const std::array<const char*, 3> kExtensions{"VQF", "VQP", "VQT"};
inline const std::array<const char*, 3> kDefaults{"AIAG CFG-1003 4thEd - Portrait", "Default Project", "PC-DMIS"};

// Makes the folders and files (names without extension per kind) and loads every kind.
inline void Prepare(const QString& root, const std::array<QStringList, 3>& files)
{
    ProgramState& ps = gProgramState();
    ps.DataFolder = root;
    ps.MainSettingsFolder = root;
    ps.DefaultFilesFolder = vq::PathJoin(root, QStringLiteral("Default"));
    for (std::size_t k = 0; k < 3; ++k) {
        const QString folder = vq::PathJoin(root, QString::fromLatin1(kFolders[k]));
        QDir().mkpath(folder);
        ps.SettingsFolder[k] = folder;
        ps.SettingsDefaultFolder[k] = folder;
        ps.SettingsExtension[k] = QString::fromLatin1(kExtensions[k]);
        for (const QString& name : files[k])
            vqtest::WriteFile(vq::PathJoin(folder, name) + QLatin1Char('.') + ps.SettingsExtension[k],
                              "[Main]\r\nNote=" + name.toLatin1() + "\r\n");
        ps.SettingsName[k] = files[k].isEmpty() ? QString::fromLatin1(kDefaults[k]) : files[k].front();
    }
    INISettingsLoad(3, true);
    for (long k = 0; k < 3; ++k)
        INISettingsLoad(k, true);
}

// The headless tests of the dialog: a clean state and store, an unlocked Utilix object, the
// errors reported and the message boxes shown (answered from `answers`, else No).
class LogicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gProgramState() = ProgramState{};
        INISettingsTableClear();
        gUtilix = std::make_unique<clsUtilix>();
        gUtilix->setPassword(VQ_UTILIX_LOCK);
        root = vqtest::TestFolder();
        vqtest::ErrorSinkRecord(errors);
        MCMsgBoxPresenterSet({[] { return true; }, [this](MsgBoxRequest& r) {
                                  shown << r.title;
                                  messages << r.title + QStringLiteral(": ") + r.message;
                                  if (answers.empty())
                                      return long(arNo);
                                  const auto [answer, ask] = answers.front();
                                  answers.pop_front();
                                  r.ask = ask;
                                  return answer;
                              }});
    }
    void TearDown() override
    {
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        MCMsgBoxPresenterSet({});
        vq::SetErrorSink({});
        DIServices().ColumnStatResetData = {};
        gUtilix.reset();
        INISettingsTableClear();
        gProgramState() = ProgramState{};
    }
    void prepare(const QStringList& forms, const QStringList& projects, const QStringList& templates)
    {
        settingsfixture::Prepare(root, {forms, projects, templates});
    }

    QString root;
    QStringList errors;
    QStringList shown;    // titles
    QStringList messages; // title: text
    std::deque<std::pair<long, bool>> answers; // the button pressed and the "Always Inform" tick
};

} // namespace settingsfixture
