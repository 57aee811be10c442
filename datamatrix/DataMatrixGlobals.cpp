/*
 * Creates both matrices during static initialisation, so the pointers start out holding empty
 * matrices.
 */
#include "DataMatrixGlobals.h"

#include "clsDataMatrix.h"

std::shared_ptr<clsDataMatrix> gDataMatrix = std::make_shared<clsDataMatrix>();
std::shared_ptr<clsDataMatrix> gSpecMatrix = std::make_shared<clsDataMatrix>();
long gSampleIDCounter = 0;
bool gMirrorNegNominal = false;
vq::Variant gCurrentNominal;
