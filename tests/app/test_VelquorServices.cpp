// The report pages resolve the data fields of a form design through the program's wiring as
// the canvas does, and shorten a path to its box.
#include "ProgramState.h"
#include "ReportServices.h"
#include "VelquorServices.h"
#include "basVelquor.h"
#include "clsControl.h"
#include "clsUtilix.h"
#include "vqBuildConfig.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramWiring, ReportPagesResolveDataFieldsAndShortenPaths)
{
    VQPRServicesInstall();
    gUtilix = std::make_unique<clsUtilix>();
    gUtilix->setPassword(VQ_UTILIX_LOCK);
    const QString path = "/home/inspector/Measurement Results/Customer Programs/Bracket Family 4471/"
                         "Lot 12 of December/Bracket 4471 Lot 12.vqm";
    ASSERT_GE(path.size(), 110);
    gProgramState().SessionFile = path;

    bool isPath = true;
    EXPECT_EQ(EADataFieldGet(ctLabel, "MC07 - Matrix File Name", "", nullptr, &isPath), "Bracket 4471 Lot 12.vqm");
    EXPECT_FALSE(isPath);
    EXPECT_EQ(EADataFieldGet(ctLabel, "MC08", "", nullptr, &isPath), path);
    EXPECT_TRUE(isPath);
    // A 2000-twip box holds the path shortened in its middle.
    const QString shortened = EADataFieldShortPath(path, 240, 2000);
    EXPECT_LT(shortened.size(), path.size());
    EXPECT_TRUE(shortened.contains("...")) << shortened.toStdString();
    EXPECT_TRUE(shortened.endsWith("Lot 12.vqm")) << shortened.toStdString();

    gProgramState() = ProgramState{};
    gUtilix.reset();
}

} // namespace
