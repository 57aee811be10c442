#pragma once
// A Form Designs folder of a test's own: form-design files and page-region files written from
// element records, the program state pointing at it, a fresh run on a recording writer and the
// errors reported to the sink.

#include "ElementRecords.h"
#include "RecordingPDF.h"

#include "ProgramState.h"
#include "ReportServices.h"
#include "RuntimeError.h"
#include "TestSupport.h"
#include "basSettings.h"
#include "basSettingsTable.h"
#include "basVelquor.h"
#include "clsUtilix.h"
#include "vqBuildConfig.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

class FormDesignTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gProgramState() = ProgramState{};
        INISettingsTableClear();
        root = vqtest::TestFolder();
        ProgramState& ps = gProgramState();
        ps.DataFolder = root;
        ps.SettingsFolder[0] = root + "/Form Designs";
        ps.ImagesFolder = root + "/Images";
        ps.SettingsExtension = {"VQF", "VQP", "VQT"};
        for (int r = 0; r < 11; ++r)
            ps.RegionFileExtension[std::size_t(r)] = r == 4 || r == 6 ? "VQN" : r == 5 ? "VQT" : "VQH";
        ps.MainSettingsFolder = root;
        QDir().mkpath(ps.SettingsFolder[0]);
        QDir().mkpath(ps.ImagesFolder);
        gUtilix = std::make_unique<clsUtilix>();
        gUtilix->setPassword(VQ_UTILIX_LOCK);
        INISettingsLoad(3, true); // no file: the main settings at their defaults
        pdf = &RecordingPDFStart();
        EAServices() = EAServiceHooks{};
        vqtest::ErrorSinkRecord(errors);
    }
    void TearDown() override
    {
        vq::SetErrorSink({});
        EAServices() = EAServiceHooks{};
        PDFEngine.reset();
        EARunReset();
        INISettingsTableClear();
        gUtilix.reset();
        gProgramState() = ProgramState{};
    }

    // "<name>.VQF" with [Main] and [CT Names] keys.
    void writeForm(const QString& name, std::initializer_list<std::pair<const char*, QString>> ctNames,
                   const QString& orientation = "1")
    {
        QByteArray text = "[Main]\r\nForm Orientation=" + orientation.toUtf8() + "\r\n[CT Names]\r\n";
        for (const auto& [key, value] : ctNames)
            text += QByteArray(key) + "=" + value.toUtf8() + "\r\n";
        ASSERT_TRUE(vqtest::WriteFile(gProgramState().SettingsFolder[0] + "/" + name + ".VQF", text));
    }

    // A region file: [Main] Height and one [Controls] line per record.
    void writeRegion(const QString& fileName, long height, const std::vector<QStringList>& records)
    {
        QByteArray text = "[Main]\r\nHeight=" + QByteArray::number(height) + "\r\n[Controls]\r\n";
        for (std::size_t i = 0; i < records.size(); ++i) {
            QStringList fields = records[i];
            const QString type = fields.takeFirst();
            text += "CT" + QByteArray::number(qulonglong(i)) + "=" + type.toUtf8();
            for (const QString& f : fields)
                text += "\t" + f.toUtf8();
            text += "\r\n";
        }
        ASSERT_TRUE(vqtest::WriteFile(gProgramState().SettingsFolder[0] + "/" + fileName, text));
    }

    // The text calls of the log, each as its quoted text.
    QStringList texts() const
    {
        QStringList out;
        for (const QString& line : pdf->calls("Text"))
            out << line.mid(line.indexOf('"') + 1).chopped(1);
        return out;
    }

    QString root;
    RecordingPDF* pdf = nullptr;
    QStringList errors;
};
