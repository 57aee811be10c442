/*
 * Connects the layers below to the form designs by filling their service hooks, through which they
 * create or drop gControls and refresh the data fields.
 */
#include "FormDesignServices.h"

#include "basDataInterface.h"
#include "basMiscFormDesign.h"
#include "basVelquor.h"
#include "clsControls.h"

#include <memory>

void FDServicesInstall()
{
    VQPRServices& svc = gVQPRServices();
    svc.ControlsCreate = [] { gControls = std::make_shared<clsControls>(); };
    svc.ControlsRelease = [] { gControls.reset(); };
    svc.MCDataFieldsDCInitialize = &MCDataFieldsDCInitialize;
    DIServices().DataFileUpdate = [] { MCDataFileUpdate(); };
}
