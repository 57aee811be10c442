// Building a gauge R&R study from the samples' report information, and the choices it offers.
#include "GRRTestSupport.h"

#include "basGRRSelect.h"
#include "clsGRR.h"

using namespace charttest;

TEST_F(GRRTest, NineteenSamplesAreNotEnough)
{
    // 2 appraisers x 1 trial x 10 parts make 20 rows, and the resize drops the last. The study is
    // refused on the number of samples, before any appraiser is stored in grr.
    std::vector<GRRSample> rows = full({"Ann", "Bob"}, {"1"}, 10);
    rows.resize(19);
    study(rows);
    clsGRR grr;
    QString warning;
    EXPECT_FALSE(GRR_InfoSort(grr, warning));
    EXPECT_EQ(warning, "Not enough samples to peform Gauge R & R");
    EXPECT_EQ(grr.OPCount(), 0);
}

TEST_F(GRRTest, ThreeAppraisersTenPartsThreeTrialsComeOutInOrder)
{
    study(full({"Cara", "ann", " Bob "}, {"1", "2", "3"}, 10));
    clsGRR grr;
    QString warning;
    ASSERT_TRUE(GRR_InfoSort(grr, warning)) << warning.toStdString();
    // Appraisers upper-cased and trimmed, in the order the samples name them.
    EXPECT_EQ(Ids(grr.OPEnum()), QStringList({"CARA", "ANN", "BOB"}));
    EXPECT_EQ(grr.ReportCount(), 1);
    for (const QString op : {"CARA", "ANN", "BOB"}) {
        EXPECT_EQ(Ids(grr.OP(op)->TREnum()), QStringList({"1", "2", "3"})) << op.toStdString();
        // SMEnum lists the trial's sample keys and SM gives the part number of each, so this
        // checks the order of the parts as well as their presence.
        const auto trial = grr.OP(op)->TR("2");
        QStringList parts;
        for (const QString& sample : Ids(trial->SMEnum()))
            parts << QString::number(trial->SM(sample));
        EXPECT_EQ(parts, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    }
    // Each list leaves out the appraisers already chosen, so nobody can be picked twice.
    EXPECT_EQ(GRR_OperatorsB(grr, "CARA"), QStringList({"ANN", "BOB"}));
    EXPECT_EQ(GRR_OperatorsC(grr, "CARA", "ANN"), QStringList({"BOB"}));
    EXPECT_EQ(GRR_CommonTrials(grr, "CARA", "ANN", "BOB"), QStringList({"1", "2", "3"}));
    // Parts are counted once, not per appraiser and trial: 10, although the study has 3 x 3 x 10 =
    // 90 samples.
    EXPECT_EQ(GRR_PartCount(grr, {"CARA", "ANN", "BOB"}, {"1", "2", "3"}), 10);
}

TEST_F(GRRTest, ATrialWithAMissingPartKeepsOnlyThePartsBeforeTheGap)
{
    std::vector<GRRSample> rows = full({"A", "B"}, {"1", "3"}, 6);
    // Part 4 is absent, so of six samples only parts 1, 2 and 3 stand before the gap. Other tests
    // here show that five parts are enough and four are not.
    for (long part : {1, 2, 3, 5, 6, 7})
        rows.push_back({"A", "2", part});
    for (long part = 1; part <= 6; ++part)
        rows.push_back({"B", "2", part});
    study(rows);
    clsGRR grr;
    QString warning;
    ASSERT_TRUE(GRR_InfoSort(grr, warning));
    EXPECT_FALSE(grr.OP("A")->TRExists("2")); // parts 5-7 went, three parts are too few
    EXPECT_FALSE(grr.OP("B")->TRExists("2")); // no other appraiser has it now
    // The shared trials need not be consecutive: losing trial 2 leaves 1 and 3, still enough for a
    // study.
    EXPECT_EQ(GRR_CommonTrials(grr, "A", "B", ""), QStringList({"1", "3"}));
}

TEST_F(GRRTest, FourSharedTrialsOfferTheFirstThree)
{
    study(full({"A", "B"}, {"T1", "T2", "T3", "T4"}, 5));
    clsGRR grr;
    QString warning;
    ASSERT_TRUE(GRR_InfoSort(grr, warning));
    EXPECT_EQ(GRR_CommonTrials(grr, "A", "B", ""), QStringList({"T1", "T2", "T3"}));
    // An empty third name above means a study of two appraisers; with nobody besides A and B there
    // is no third to offer.
    EXPECT_TRUE(GRR_OperatorsC(grr, "A", "B").isEmpty());
}

TEST_F(GRRTest, TheTrialsChosenAreAlwaysAppraiserAsTrials)
{
    // C shares exactly trials 1 and 3 with B, but A has no trial 3.
    std::vector<GRRSample> rows;
    // Each pair shares two trials: A and B have 1 and 2, B and C have 1 and 3, A and C have 1 and
    // 4. All three share only trial 1, so adding C shortens the list from two trials to one.
    for (const auto& [op, trials] : std::vector<std::pair<QString, QStringList>>{
             {"A", {"1", "2", "4"}}, {"B", {"1", "2", "3"}}, {"C", {"1", "3", "4"}}})
        for (const QString& trial : trials)
            for (long part = 1; part <= 5; ++part)
                rows.push_back({op, trial, part});
    study(rows);
    clsGRR grr;
    QString warning;
    ASSERT_TRUE(GRR_InfoSort(grr, warning));
    ASSERT_EQ(GRR_OperatorsC(grr, "A", "B"), QStringList({"C"}));
    const QStringList trials = GRR_CommonTrials(grr, "A", "B", "C");
    EXPECT_EQ(trials, QStringList({"1"}));
    for (const QString& trial : trials)
        EXPECT_TRUE(grr.OP("A")->TRExists(trial));
    EXPECT_EQ(GRR_CommonTrials(grr, "A", "B", ""), QStringList({"1", "2"}));
}

TEST_F(GRRTest, AppraisersSharingOneTrialOrTooFewPartsAreNoStudy)
{
    // A and B share only trial 1; C's trials have four parts each.
    std::vector<GRRSample> rows = full({"A"}, {"1", "2"}, 5);
    for (const GRRSample& r : full({"B"}, {"1", "3"}, 5))
        rows.push_back(r);
    // C has the same trial names as A and would make a pair with it if its four-part trials
    // counted. The 10 + 10 + 8 = 28 rows get past the sample count, so the warning is the one
    // about operators.
    for (const GRRSample& r : full({"C"}, {"1", "2"}, 4))
        rows.push_back(r);
    study(rows);
    clsGRR grr;
    QString warning;
    EXPECT_FALSE(GRR_InfoSort(grr, warning));
    EXPECT_EQ(warning, "Not enough valid operators to peform Gauge R & R");
}
