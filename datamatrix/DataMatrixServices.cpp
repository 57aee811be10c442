/*
 * Points the shared hook tables at functions of the data matrix, so callers reach them through the
 * tables.
 */
#include "DataMatrixServices.h"

#include "DataMatrixGlobals.h"
#include "basDataInterface.h"
#include "basDataInterfaceFile.h"
#include "basDataInterfaceMerge.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"

#include <memory>

void DIServicesInstall()
{
    DIServiceHooks& hooks = DIServices();
    hooks.SaveQuery = &DIMXSaveQuery;
    hooks.ReportItemName = &DIReportItemNameSetting;
    hooks.ListEnum = &DIListSplit;
    hooks.OverwriteOnMerge = &AxisIDOverwriteActive;
    hooks.SectionNoteTitleMerge = [](clsFeature& existing, const clsFeature& incoming) { DISNTAction(existing, incoming); };
    // The feature is already held by the matrix; the defaults want it shared, not copied.
    hooks.SelectionDefaults = [](clsFeature& feature) {
        // Built with an empty owner, so it only points at the feature: it does not delete it, and
        // a copy kept after the call would not keep it alive.
        const std::shared_ptr<clsFeature> held(std::shared_ptr<clsFeature>(), &feature);
        DIMXCHSetDefault(held);
        DIMXSTSetDefault(held);
    };

    DIDerivedHooks& derived = DIDerivedServices();
    derived.ReportItemKeywords = &DIReportItemKeywordsSetting;
    // Reads the global at each call, because the matrix may be replaced later.
    derived.GridSampleKeys = [] { return gDataMatrix ? DIMXSampleKeys(*gDataMatrix) : QStringList(); };
}
