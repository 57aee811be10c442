// The gauge R&R study model: features and axes, operators, trials and parts.
#include "StatFixture.h"
#include "clsGRR.h"

#include <gtest/gtest.h>

#include <QStringList>

using stattest::SinkGuard;
using vq::Variant;

namespace {

// Exercises a gauge study held in memory: features with their axes, operators with their trials,
// and trials with their numbered samples. Every test starts from fresh objects, adds entries by
// key, then reads them back through the enumeration, count and lookup calls. Enumerations arrive
// as a Variant, which texts turns into strings so that content and order are compared together; a
// Variant that is not an array gives an empty list. The last test checks failed removals by their
// false result and by the labels they report.
QStringList texts(const Variant& v)
{
    QStringList out;
    if (v.IsArray())
        for (const Variant& e : v.Array().Data())
            out << e.ToString();
    return out;
}

TEST(clsGRR, FeaturesAndAxesOfTheStudy)
{
    clsGRR study;
    EXPECT_TRUE(study.FeatEnum().IsEmpty());
    EXPECT_TRUE(study.AXEnum("ID1").IsEmpty());
    EXPECT_EQ(study.ReportCount(), 0);

    // No feature is added beforehand: adding an axis also registers its feature. ID2 goes in
    // before ID1, so the later list can tell insertion order from sorted order.
    EXPECT_TRUE(study.AXAdd("ID2", "ID1"));
    EXPECT_TRUE(study.AXAdd("ID1", "ID3"));
    EXPECT_TRUE(study.AXExists("ID1", "ID3"));
    EXPECT_FALSE(study.AXExists("ID1", "ID4"));
    // An axis added to the feature AXExists just looked at is found at once.
    EXPECT_TRUE(study.AXAdd("ID1", "ID4"));
    EXPECT_TRUE(study.AXExists("ID1", "ID4"));
    EXPECT_FALSE(study.AXExists("ID2", "ID4"));

    EXPECT_EQ(texts(study.FeatEnum()), (QStringList{"ID2", "ID1"}));
    EXPECT_EQ(texts(study.AXEnum("ID1")), (QStringList{"ID3", "ID4"}));
    EXPECT_EQ(study.AXCount("ID1"), 2);
    // Asking about an unknown feature gives 0 and must not create it, since the feature count is
    // still 2 afterwards.
    EXPECT_EQ(study.AXCount("ID9"), 0);
    EXPECT_EQ(study.FeatCount(), 2);
    EXPECT_TRUE(study.FeatExists("ID2"));
    EXPECT_EQ(study.ReportCount(), 3); // one report per axis
}

TEST(clsGRR, SelectionsAndHeaderFooter)
{
    clsGRR study;
    EXPECT_EQ(study.SelectionOPCount(), 0);
    study.setSelectionOP(vq::VArray::FromList({"OP1", "OP2", "OP3"}));
    study.setSelectionTR(vq::VArray::FromList({"T1", "T2"}, 1));
    study.setSelectionSM(10);
    // The flag picks one of two separate texts. Both are set before either is read, so a single
    // shared slot would fail.
    study.setHeaderFooter(false, "GRRHead");
    study.setHeaderFooter(true, "GRRFoot");
    EXPECT_EQ(study.SelectionOPCount(), 3);
    EXPECT_EQ(study.SelectionTRCount(), 2);
    EXPECT_EQ(texts(study.SelectionTR()), (QStringList{"T1", "T2"}));
    EXPECT_EQ(study.SelectionSM(), 10);
    EXPECT_EQ(study.HeaderFooter(false), "GRRHead");
    EXPECT_EQ(study.HeaderFooter(true), "GRRFoot");
}

TEST(clsGRR, OperatorsTrialsAndMatches)
{
    clsGRR study;
    auto op = std::make_shared<clsGRROP>();
    EXPECT_TRUE(study.OPAdd(op, "A"));
    EXPECT_FALSE(study.OPAdd(std::make_shared<clsGRROP>(), "A")); // present: the first stays
    EXPECT_EQ(study.OP("A"), op);
    EXPECT_EQ(study.OP("B"), nullptr);

    auto trial = std::make_shared<clsGRRTR>();
    EXPECT_TRUE(op->TRAdd(trial, "T1"));
    EXPECT_FALSE(op->TRAdd(trial, "T1"));
    EXPECT_TRUE(op->TRAdd(std::make_shared<clsGRRTR>(), "T2"));
    // The trial was added through op after op had joined the study, so finding it here shows that
    // the study holds the same operator object.
    EXPECT_EQ(study.OP("A")->TR("T1"), trial);
    EXPECT_EQ(texts(op->TREnum()), (QStringList{"T1", "T2"}));

    op->TRMatchAdd("B", "T1");
    op->TRMatchAdd("B", "T2");
    op->TRMatchAdd("C", "T2");
    // Counts the distinct keys B and C, not the three pairs added.
    EXPECT_EQ(op->TRMatchCount(), 2);
    EXPECT_EQ(texts(op->TRMatchEnum("B")), (QStringList{"T1", "T2"}));
    EXPECT_TRUE(op->TRMatchEnum("D").IsEmpty());
    EXPECT_TRUE(op->TRMatchRemove("C"));
    EXPECT_FALSE(op->TRMatchExists("C"));

    trial->OPMatchADD("T1", "B");
    trial->OPMatchADD("T1", "C");
    EXPECT_EQ(texts(trial->OPMatchEnum("T1")), (QStringList{"B", "C"}));
    EXPECT_EQ(trial->OPMatchCount(), 1);

    EXPECT_TRUE(op->TRRemove("T2"));
    EXPECT_EQ(op->TRCount(), 1);
    EXPECT_TRUE(study.OPRemove("A"));
    EXPECT_EQ(study.OPCount(), 0);
    EXPECT_TRUE(study.OPEnum().IsEmpty());
}

TEST(clsGRRTR, SamplesAreListedInPartOrder)
{
    clsGRRTR trial;
    EXPECT_TRUE(trial.SMEnum().IsEmpty());
    EXPECT_TRUE(trial.SMEnumSMNumbers().IsEmpty());
    // Parts go in as 3, 1, 10, 2. The 10 matters: sorted as text the order would be 1, 10, 2, 3.
    EXPECT_TRUE(trial.SMAdd(3, "ID7"));
    EXPECT_TRUE(trial.SMAdd(1, "ID9"));
    EXPECT_TRUE(trial.SMAdd(10, "ID2"));
    EXPECT_TRUE(trial.SMAdd(2, "ID4"));
    EXPECT_FALSE(trial.SMAdd(5, "ID9")); // present: keeps part 1
    EXPECT_EQ(texts(trial.SMEnum()), (QStringList{"ID9", "ID4", "ID7", "ID2"}));
    EXPECT_EQ(texts(trial.SMEnumSMNumbers()), (QStringList{"1", "2", "3", "10"}));
    EXPECT_EQ(trial.SM("ID9"), 1);
    EXPECT_EQ(trial.SM("ID1"), 0);
    EXPECT_TRUE(trial.SMRemove("ID4"));
    EXPECT_EQ(texts(trial.SMEnum()), (QStringList{"ID9", "ID7", "ID2"}));
    EXPECT_EQ(trial.SMCount(), 3);
}

TEST(clsGRR, RemovingAnAbsentKeyIsReportedAndFalse)
{
    SinkGuard sink;
    clsGRR study;
    clsGRROP op;
    clsGRRTR trial;
    EXPECT_FALSE(study.OPRemove("X"));
    EXPECT_FALSE(op.TRRemove("X"));
    EXPECT_FALSE(op.TRMatchRemove("X"));
    EXPECT_FALSE(trial.SMRemove("X"));
    EXPECT_FALSE(trial.OPMatchRemove("X"));
    // One label per failed call, in call order.
    EXPECT_EQ(sink.labels, (QStringList{"clsGRR: OPRemove", "clsGRROP: TRRemove", "clsGRROP: TRMatchRemove",
                                        "clsGRRTR: SMRemove", "clsGRRTR: OPMatchRemove"}));
}

} // namespace
