#pragma once
// The Control Design tests: the data-field set-up, a Form Designs folder with the design
// "Design", the real canvas behind the dialog (reloads, removals and markers reach it as they
// do in the program), the program's message box and the dialog test hook in strict mode.

#include "../mainwindow/DataFieldTestSupport.h"

#include "../corewidgets/DialogTestHelpers.h"
#include "FontSubstitutions.h"
#include "basMiscCTFile.h"
#include "basMiscFormDesign.h"
#include "basVelquorWindows.h"
#include "clsControls.h"
#include "frmVelquorCanvas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>

#include <map>
#include <memory>

using namespace dlgtest;

class ControlDesignTest : public DataFieldTest {
protected:
    void SetUp() override
    {
        DataFieldTest::SetUp();
        formDesignFolderUse(1);
        VQPRWindowsInstall();
        gControls = std::make_shared<clsControls>();
        window = std::make_unique<QWidget>();
        window->setObjectName("frmOwner");
        window->resize(800, 600);
        canvas = new frmVelquorCanvas(window.get());
        ASSERT_TRUE(canvas->VQ_CTInitialize());
        FDServices().FormDesignReload = [this] { return canvas->VQ_FormLoadFormDesign(false, -1); };
        FDServices().ControlRemove = [this](const QString& key) { return canvas->VQ_CNControlRemove(key); };
        FDServices().ControlHighlight = [this](long region, const QList<QPoint>& m) { canvas->VQ_CNHighlight(region, m); };
        dlgtest::StrictBegin();
    }
    void TearDown() override
    {
        dlgtest::StrictEnd();
        FDServices() = FDServiceHooks{};
        window.reset();
        gControls.reset();
        MCMsgBoxPresenterSet({});
        DataFieldTest::TearDown();
    }

    // A header file of the design for region 0 named `name`, its height and control lines.
    void writeHeader(const QString& name, const QString& height, const QStringList& lines)
    {
        QByteArray text = "[Main]\r\nHeight=" + height.toUtf8() + "\r\n[Controls]\r\n";
        for (qsizetype i = 0; i < lines.size(); ++i)
            text += "CT" + QByteArray::number(i) + "=" + lines[i].toUtf8() + "\r\n";
        ASSERT_TRUE(write("Form Designs/" + name + ".VQH", text));
        INIValueSet(4, vq::Variant(name), 0);
        ASSERT_TRUE(canvas->VQ_FormLoadFormDesign(false, -1));
    }
    // A control line: type, name, left, top, width, height, then positions 6.. as given (the
    // rest at their defaults; visible unless given).
    static QString line(long type, const QString& name, long left, long top, long width, long height,
                        const std::map<long, QString>& more = {})
    {
        QStringList f{QString::number(type), name, QString::number(left), QString::number(top), QString::number(width),
                      QString::number(height)};
        for (long p = 6; p <= 32; ++p)
            f << (more.count(p) ? more.at(p) : p == 6 ? QString("1") : QString());
        return f.join('\t');
    }
    // The control lines of the header file as written, each split into its fields.
    QList<QStringList> fileLines(const QString& name = "Standard") const
    {
        QList<QStringList> out;
        for (const QString& l : MCCTControlLines(path("Form Designs/" + name + ".VQH")))
            out << l.section('=', 1).split('\t');
        return out;
    }
    QString fileHeight(const QString& name = "Standard") const
    {
        return QSettings(path("Form Designs/" + name + ".VQH"), QSettings::IniFormat).value("Main/Height").toString();
    }
    std::shared_ptr<clsControl> named(const QString& name) const
    {
        for (const QString& key : gControls->ControlKeys(ctCheckBox))
            if (gControls->Control(key)->Name() == name)
                return gControls->Control(key);
        return nullptr;
    }

    std::unique_ptr<QWidget> window;
    frmVelquorCanvas* canvas = nullptr;
};
