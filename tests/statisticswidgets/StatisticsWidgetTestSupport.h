#pragma once
// The statistics dialogs' tests: the chart and study data of the statistics tests, the message
// box installed, a loaded owner window and the dialog test hook in strict mode.

#include "../statistics/GRRTestSupport.h"

#include "DialogTestHook.h"
#include "ReportOutputHooks.h"
#include "STWindowServices.h"
#include "basMisc.h"
#include "basVelquor.h"
#include "basVelquorWindows.h"
#include "clsUtilix.h"
#include "vqBuildConfig.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QWidget>

#include <memory>

namespace charttest {

class DialogTest : public GRRTest {
protected:
    void SetUp() override
    {
        GRRTest::SetUp();
        gUtilix = std::make_unique<clsUtilix>();
        gUtilix->setPassword(VQ_UTILIX_LOCK);
        VQPRWindowsInstall();
        ReportOutputServices() = ReportOutputHooks{};
        STWindowServices() = STWindowHooks{};
        // The grid's sample columns: every sample in order, as the program has them.
        CHServices().GridSampleKeys = [] {
            QStringList keys;
            const vq::Variant ids = gDataMatrix->SampleEnum(false);
            if (ids.IsArray())
                for (const vq::Variant& id : ids.Array().Data())
                    keys << id.ToString();
            return keys;
        };
        CHServices().GridColumnTitle = [](long id) {
            return INIValueGet(59, id).ToString().section(QLatin1Char(','), 3, 3);
        };
        owner = std::make_unique<QWidget>();
        owner->setObjectName("frmOwner");
        DialogTestHook::Clear();
        DialogTestHook::SetStrict(true);
    }
    void TearDown() override
    {
        EXPECT_EQ(DialogTestHook::Pending(), 0) << "answers left over";
        for (const auto& shown : DialogTestHook::ShownDialogs())
            EXPECT_TRUE(shown.answered) << "unanswered: " << shown.title.toStdString() << " " << shown.text.toStdString();
        DialogTestHook::Clear();
        DialogTestHook::SetStrict(false);
        ReportOutputServices() = ReportOutputHooks{};
        STWindowServices() = STWindowHooks{};
        owner.reset();
        MCMsgBoxPresenterSet({});
        gUtilix.reset();
        GRRTest::TearDown();
    }

    // An answer that looks at the dialog (its type given) before the next answer runs.
    template <class Dialog, class F>
    static DialogTestHook::Answer Inspect(F&& look)
    {
        return [look = std::forward<F>(look)](QDialog& dialog) {
            auto* d = qobject_cast<Dialog*>(&dialog);
            ASSERT_NE(d, nullptr) << dialog.metaObject()->className();
            look(*d);
        };
    }
    template <class T>
    static T* child(QWidget& parent, const QString& name)
    {
        T* found = parent.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static QStringList items(QComboBox* list)
    {
        QStringList out;
        for (int i = 0; list && i < list->count(); ++i)
            out << list->itemText(i);
        return out;
    }
    static QString shotFolder()
    {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/dialog-shots");
        QDir().mkpath(folder);
        return folder;
    }

    std::unique_ptr<QWidget> owner;
};

} // namespace charttest
