#pragma once
// The program-wide objects of the data matrix.
//
// gDataMatrix holds the results, gSpecMatrix the PPAP specification; both live for the whole
// run and are replaced by new empty matrices only by DIMXClear and DISXClear.
// gMirrorNegNominal is set by the chart preview, the PPAP listing and the report export while
// they show axes with a negative nominal mirrored; gCurrentNominal is the nominal of the axis
// whose value was fetched last through clsAxis::Actual while mirroring is on.

#include "Variant.h"

#include <memory>

class clsDataMatrix;

extern std::shared_ptr<clsDataMatrix> gDataMatrix;
extern std::shared_ptr<clsDataMatrix> gSpecMatrix;
extern long gSampleIDCounter;   // behind DISMIDGetNext
extern bool gMirrorNegNominal;
extern vq::Variant gCurrentNominal;
