// Merging one matrix into another (an import's private matrix, a matrix file) and rebuilding
// the match IDs after the template's match-ID parts changed.

#include "basDataInterfaceMerge.h"

#include "IdentifierArray.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "basDataInterface.h"
#include "basDataInterfaceInternal.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsSample.h"

using di::Label;

DIDerivedHooks& DIDerivedServices()
{
    return vq::HookTableNamed<DIDerivedHooks>("DIDerivedServices");
}

bool DIMXMerge(clsDataMatrix& target, clsDataMatrix& source, bool& selectionOnNew)
{
    return vq::Trap(Label("DIMXMerge"), false, [&] {
        const DIDerivedHooks& hooks = DIDerivedServices();
        DIAXProfileClear(target);
        // Samples first, the master included: a target without a master takes the source's.
        for (const QString& id : IdentifierList(source.SampleEnum(true)))
            target.SampleAdd(source.Sample(id), id);
        DISMMasterInitialize();

        const bool targetWasEmpty = target.FeatureCount() == 0;
        const bool overwrite = hooks.ImportOverwrite && hooks.ImportOverwrite();
        const bool specLoading = gSpecState().SpecLoading;
        if (specLoading)
            selectionOnNew = true;
        for (const QString& featureID : source.FeatureKeys()) {
            const std::shared_ptr<clsFeature> feature = source.Feature(featureID);
            if (selectionOnNew && hooks.AnnotationParse)
                hooks.AnnotationParse(target, *feature);
            target.FeatureAdd(feature, true, targetWasEmpty, overwrite, selectionOnNew);
        }
        if (specLoading && hooks.PPAPPlacesAdd)
            hooks.PPAPPlacesAdd();
        for (long i = 1; i <= 118; ++i)
            DIMXNoteAdd(target, i, source.NoteInfo(i));
        for (long i = 1; i <= 30; ++i)
            if (di::IsBlank(target.ImageInfo(i)))
                target.setImageInfo(i, source.ImageInfo(i));
        DIACTSetMMMeasWCAll(target);
        return true;
    });
}

bool DIMXMatchIDsSet(clsDataMatrix& matrix)
{
    return vq::Trap(Label("DIMXMatchIDsSet"), false, [&] {
        // Axes first: a feature's match ID may be built from its axes' names and limits, never
        // from their match IDs, so the order only matters for readability.
        for (const QString& featureID : matrix.FeatureKeys())
            matrix.Feature(featureID)->AxisMatchIDsRenumber();
        return matrix.FeatureMatchIDsRenumber();
    });
}
