/*
 * Connects the data interface to the import's template settings and options by filling its hooks
 * with callbacks. They read those settings at each call, so later changes are seen without
 * installing again.
 */
#include "ImportServices.h"

#include "ImportAdvancedOptions.h"

#include "basDataInterface.h"
#include "basDataInterfaceMerge.h"
#include "basTemplate.h"

void ARServicesInstall()
{
    DIServiceHooks& di = DIServices();
    di.ReportItemName = [](long item) {
        // Items count from 1 and index the array directly; a number outside 1 to 28 gives an empty
        // name.
        return item >= 1 && item <= 28 ? TemplateSettings().ReportInfoItems[static_cast<std::size_t>(item)].DisplayName
                                       : QString();
    };
    di.ListEnum = [](const QString& text) {
        long count = 0;
        return TMListEnum(text, true, false, false, true, count);
    };
    DIDerivedServices().ImportOverwrite = [] {
        const ImportAdvancedOptionsRecord& o = ImportAdvancedOptions();
        // Overwriting needs a start option above 0, because option 0 only adds new samples.
        return o.Active && o.FileStartOption > 0 && o.Overwrite == 1;
    };
    DIDerivedServices().ReportItemKeywords = [](long item) {
        QStringList words;
        if (item >= 1 && item <= 28)
            for (const TemplateMarker& k : TemplateSettings().ReportInfoItems[static_cast<std::size_t>(item)].Keywords)
                words << k.TextUpper;
        return words;
    };
}
