#pragma once
// The form-design tests: the core test set-up, a Form Designs folder in use, the page-region
// extensions and a fresh gControls.

#include "../core/CoreTestSupport.h"

#include "basSettings.h"
#include "clsControls.h"

#include <memory>

class FormDesignTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ProgramState& ps = gProgramState();
        for (int region = 0; region < 11; ++region)
            ps.RegionFileExtension[region] = region == 4 || region == 6 ? "VQN" : region == 5 ? "VQT" : "VQH";
        ps.SettingsExtension = {"VQF", "VQP", "VQT"};
        ps.SettingsFolder[0] = folder;
        ps.SettingsName[0] = "Design";
        ps.FormOrientation = 1;
        gControls = std::make_shared<clsControls>();
    }
    void TearDown() override
    {
        gControls.reset();
        CoreTest::TearDown();
    }

    // Loads the form design "Design" of the folder (its defaults when there is no such file).
    void loadDesign() { INISettingsLoad(0, true); }

    // A designed control on the region, added to gControls.
    std::shared_ptr<clsControl> addControl(long type, long region, const QString& name = {})
    {
        auto c = std::make_shared<clsControl>();
        c->SetControlType(type);
        c->SetContainer(region);
        c->SetName(name);
        gControls->ControlAdd(c);
        return c;
    }
};
