#pragma once
// The statistics dialogs' tests: the chart and study data of the statistics tests, the message
// box installed, a loaded owner window and the dialog test hook in strict mode.

#include "../statistics/GRRTestSupport.h"

#include "../corewidgets/DialogTestHelpers.h"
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
        dlgtest::StrictBegin();
    }
    void TearDown() override
    {
        dlgtest::StrictEnd();
        ReportOutputServices() = ReportOutputHooks{};
        STWindowServices() = STWindowHooks{};
        owner.reset();
        MCMsgBoxPresenterSet({});
        gUtilix.reset();
        GRRTest::TearDown();
    }

    template <class Dialog, class F>
    static DialogTestHook::Answer Inspect(F&& look) { return dlgtest::Inspect<Dialog>(std::forward<F>(look)); }
    template <class T>
    static T* child(QWidget& parent, const QString& name) { return dlgtest::child<T>(parent, name); }
    static QStringList items(QComboBox* list) { return dlgtest::items(list); }
    static QString shotFolder() { return dlgtest::shotFolder(); }

    std::unique_ptr<QWidget> owner;
};

} // namespace charttest
