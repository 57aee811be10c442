#pragma once
// The form designs' part of the program's wiring: what the layers below ask of the form
// designs (the one control collection, the document fields, the data-file fields).

void FDServicesInstall();
