/*
 * Gives tests of the whole program a started main window and a way to import the demo reports into
 * it. A test calls start() first, passes the window to importDemoReports(), and can then read the
 * outcome through the grid helpers, of which axisRow() looks in the global gGridInfo.
 */
#pragma once
// The real main window with the demo PC-DMIS reports imported through the import command.
#include "../import/ImportTestSupport.h"
#include "DialogTestHook.h"
#include "FlexGridView.h"
#include "GridColumns.h"
#include "MainCommandServices.h"
#include "MainCommands.h"
#include "MainEnablingTable.h"
#include "ProgramSandbox.h"
#include "DataMatrixGlobals.h"
#include "basDataInterface.h"
#include "basDataInterfaceFile.h"
#include "basImportStart.h"
#include "clsDataMatrix.h"
#include "frmVelquor.h"

#include <QDialog>
#include <QElapsedTimer>

class DemoReportsTest : public ProgramSandbox {
protected:
    frmVelquor* start()
    {
        makeLaterRun();
        // The factory PC-DMIS template, so the demo reports read as they ship.
        const QByteArray factory = vqtest::ReadFile(QString(VQ_SOURCE_DATA) + "/Data/Default/Templates/PC-DMIS.VQT");
        // makeLaterRun() has already written a stub under this name, so the factory template must
        // be written after it and before the program initializes.
        if (factory.isEmpty() || !vqtest::WriteFile(inProg("Data/Templates/PC-DMIS.VQT"), factory))
            return nullptr;
        if (!VQPRInitialize())
            return nullptr;
        return qobject_cast<frmVelquor*>(mainWindow());
    }
    // The import command with the demo reports as the files picked.
    bool importDemoReports(frmVelquor& window)
    {
        MWImportServices().BrowseAddFiles = [&window](bool, bool) {
            // The handler is queued before the call whose dialog it answers. It keeps events
            // running until that dialog is no longer visible, for about 20 seconds at most.
            DialogTestHook::Push([](QDialog& d) {
                QElapsedTimer timer;
                timer.start();
                while (d.isVisible() && timer.elapsed() < 20000)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            });
            return MCFilesAddRemove(DemoPCDmisReports(), {}, &window);
        };
        return window.Commands().VQ_MNUImport(false, false);
    }
    static QStringList cellTexts(const vq::FlexGrid& g)
    {
        QStringList texts;
        for (int r = 0; r < g.Rows(); ++r) {
            QStringList row;
            for (int c = 0; c < g.Cols(); ++c)
                row << g.TextMatrix(r, c);
            texts << row.join('\t');
        }
        return texts;
    }
    // The result is an index into tpRows; -1 means that no axis row has both IDs.
    static long axisRow(const QString& featureID, const QString& axisID)
    {
        const GridInfo& info = gGridInfo[gdAllData];
        for (std::size_t r = 0; r < info.tpRows.size(); ++r)
            if (info.tpRows[r].enRowType == rkAxis && info.tpRows[r].strFeatureID == featureID &&
                info.tpRows[r].strAxisID == axisID)
                return static_cast<long>(r);
        return -1;
    }
};

