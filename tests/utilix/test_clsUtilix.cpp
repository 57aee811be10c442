// The lock and the error relay that every member shares.
#include "UtilixTestSupport.h"

#include "RichTextBox.h"

#include <functional>

namespace {

TEST_F(UtilixTest, LockedMembersReturnTheirFailureValueAndLogNothing)
{
    clsUtilix locked;
    const QString file = path("a.txt");
    ASSERT_TRUE(vqtest::WriteFile(file, "x"));
    vq::Variant array = list({3, 1, 2});
    vq::RichTextBox box;
    std::int32_t pos = 1;
    const struct {
        const char* member;
        std::function<bool()> failed;
    } cases[] = {
        {"PathBuild", [&] { return locked.PathBuild("/a", "b").isEmpty(); }},
        {"FilExists", [&] { return !locked.FilExists(file); }},
        {"FolExists", [&] { return !locked.FolExists(work); }},
        {"DrvExists", [&] { return !locked.DrvExists("/"); }},
        {"FilList", [&] { return locked.FilList(work) == nullptr; }},
        {"FilGet", [&] { return locked.FilGet(file) == nullptr; }},
        {"FilName", [&] { return locked.FilName(file).isEmpty(); }},
        {"FilGetSize", [&] { return locked.FilGetSize(file) == -1; }},
        {"FilGetModified", [&] { return locked.FilGetModified(file) == "Undetermined"; }},
        {"DrvFreeSpace", [&] { return locked.DrvFreeSpace("/") == -1; }},
        {"FormatFileSizes", [&] { return locked.FormatFileSizes(10).isEmpty(); }},
        {"FilCreate", [&] { return !locked.FilCreate(path("new.txt"), "x") && !QFile::exists(path("new.txt")); }},
        {"FilDelete", [&] { return !locked.FilDelete(file, true) && QFile::exists(file); }},
        {"FilIsTextRTFDoc", [&] { return !locked.FilIsTextRTFDoc(file); }},
        {"FilLoadtoRTF", [&] { return !locked.FilLoadtoRTF(file, &box) && box.Text().isEmpty(); }},
        {"FolGetTemp", [&] { return locked.FolGetTemp().isEmpty(); }},
        {"FolSystem", [&] { return locked.FolSystem(SF_User_Documents).isEmpty(); }},
        {"AryDimCount", [&] { return locked.AryDimCount(array) == 0; }},
        {"AryFindValue", [&] { return locked.AryFindValue(array, 1) == 0; }},
        {"ArySort", [&] { return !locked.ArySort(array) && array.Array()(0).ToLong() == 3; }},
        {"AryInvert", [&] { return !locked.AryInvert(array) && array.Array()(0).ToLong() == 3; }},
        {"StrCTLCharactersReplace", [&] { return locked.StrCTLCharactersReplace("{tab}").isEmpty(); }},
        {"StrNumberGet", [&] { return locked.StrNumberGet("a1", true).IsEmpty(); }},
        {"NumFormat", [&] { return locked.NumFormat(1.5, 1).isEmpty(); }},
        {"NumSetup", [&] { return locked.NumSetup("1.5").intCharTotal == 0; }},
        {"ValueVerify", [&] { return locked.ValueVerify(VT_Integer, 5, 1).IsEmpty(); }},
        {"StatValue", [&] { return locked.StatValue(array, MG_Max) == 0; }},
        {"StrNumeric", [&] { return !locked.StrNumeric("1"); }},
        {"strLineCurrent", [&] { return locked.strLineCurrent("ab", pos).isEmpty(); }},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.failed()) << c.member;
    EXPECT_EQ(locked.EnumRange(array), 0) << "EnumRange answers 0 while locked";
    EXPECT_FALSE(QFile::exists(logPath));
}

TEST_F(UtilixTest, StatValue2WorksWithoutTheLock)
{
    clsUtilix locked;
    EXPECT_EQ(locked.StatValue2(list({1.0, 5.0, 3.0}), MG_Max), 1);
}

TEST_F(UtilixTest, WrongPasswordLogsAndNeverLocksAgain)
{
    clsUtilix fresh;
    fresh.setPassword(VQ_UTILIX_LOCK + 1);
    EXPECT_EQ(fresh.PathBuild("/a", "b"), "");
    EXPECT_EQ(logTexts(), QStringList{"Utilix: Password:  (0)"});

    fresh.setPassword(VQ_UTILIX_LOCK);
    fresh.setPassword(VQ_UTILIX_LOCK);
    fresh.setPassword(0);
    EXPECT_EQ(fresh.PathBuild("/a", "b"), "/a/b");
    EXPECT_EQ(logTexts().size(), 2);
}

TEST_F(UtilixTest, EnumRangeOfANonArrayIsMinusOne)
{
    EXPECT_EQ(utx.EnumRange(vq::Variant("")), -1);
    EXPECT_EQ(utx.EnumRange(vq::Variant()), -1);
    EXPECT_EQ(utx.EnumRange(list({1, 2, 3})), 2);
    EXPECT_FALSE(QFile::exists(logPath));
}

TEST_F(UtilixTest, MemberErrorsAreLoggedWithTheMemberLabel)
{
    EXPECT_EQ(utx.NumFormat(1.0, -1), "");
    EXPECT_EQ(utx.FilGet(path("missing.txt")), nullptr);
    vq::Variant empty;
    EXPECT_FALSE(utx.ArySort(empty));
    EXPECT_EQ(utx.StatValue(list({1.0}), MG_RangeBW), 0);
    EXPECT_EQ(utx.StatValue2(list({1.0}), MG_None), 0);
    EXPECT_EQ(logTexts(), (QStringList{"Utilix: NumFormat: Invalid procedure call or argument (5)",
                                       "Utilix: FilGet: File not found (53)", "Utilix: ArySort:  (0)",
                                       "Utilix: StatValue:  (0)", "Utilix: StatValue2:  (0)"}));
}

} // namespace
