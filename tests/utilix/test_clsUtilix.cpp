// The lock and the error relay that every member shares.
#include "UtilixTestSupport.h"

#include "RichTextBox.h"

namespace {

TEST_F(UtilixTest, LockedMembersReturnTheirFailureValueAndLogNothing)
{
    // The arguments are ones an unlocked object acts on (see the family tests).
    clsUtilix locked;
    const QString file = path("a.txt");
    ASSERT_TRUE(vqtest::WriteFile(file, "x"));
    vq::Variant array = list({3, 1, 2});
    vq::Variant target = list({"t"});
    vq::RichTextBox box;
    std::int32_t pos = 1;
    QString delimiter;
    const auto unchanged = [&] { return array.Array()(0).ToLong() == 3 && utx.AryDimCount(array) == 3; };
    expectLockedFailures({
        {"PathBuild", [&] { return locked.PathBuild("/a", "b").isEmpty(); }},
        {"DrvExists", [&] { return !locked.DrvExists("/"); }},
        {"FolExists", [&] { return !locked.FolExists(work); }},
        {"FilExists", [&] { return !locked.FilExists(file); }},
        {"FilList", [&] { return locked.FilList(work) == nullptr; }},
        {"FilGet", [&] { return locked.FilGet(file) == nullptr; }},
        {"FilType", [&] { return locked.FilType(file).isEmpty(); }},
        {"FilName", [&] { return locked.FilName(file).isEmpty(); }},
        {"FilFolder", [&] { return locked.FilFolder(file).isEmpty(); }},
        {"FormatFileSizes", [&] { return locked.FormatFileSizes(10).isEmpty(); }},
        {"DrvFreeSpace", [&] { return locked.DrvFreeSpace("/") == -1; }},
        {"DrvGetName", [&] { return locked.DrvGetName("/").isEmpty(); }},
        {"FilGetSize", [&] { return locked.FilGetSize(file) == -1; }},
        {"FilGetModified", [&] { return locked.FilGetModified(file) == "Undetermined"; }},
        {"FilCopy", [&] { return !locked.FilCopy(file, path("copy.txt")) && !QFile::exists(path("copy.txt")); }},
        {"FilDelete", [&] { return !locked.FilDelete(file, true) && QFile::exists(file); }},
        {"FilAttributesGet", [&] { return !locked.FilAttributesGet(work, vbDirectory); }},
        {"FilAttributesSet",
         [&] { return !locked.FilAttributesSet(file, vbReadOnly) && !utx.FilAttributesGet(file, vbReadOnly); }},
        {"FilRename", [&] { return !locked.FilRename(file, path("moved.txt")) && QFile::exists(file); }},
        {"FilValidName", [&] { return !locked.FilValidName("a.txt"); }},
        {"FilInValidChars", [&] { return locked.FilInValidChars().isEmpty(); }},
        {"FilCreate", [&] { return !locked.FilCreate(path("new.txt"), "x") && !QFile::exists(path("new.txt")); }},
        {"FilCreateCSV",
         [&] {
             return !locked.FilCreateCSV(path("new.csv"), array, true, &delimiter) && delimiter.isEmpty()
                 && !QFile::exists(path("new.csv"));
         }},
        {"DrvIsReady", [&] { return !locked.DrvIsReady("/"); }},
        {"FilIsTextRTFDoc", [&] { return !locked.FilIsTextRTFDoc(file); }},
        {"FilValidFormat", [&] { return !locked.FilValidFormat(file); }},
        {"FolSystem", [&] { return locked.FolSystem(SF_User_Documents).isEmpty(); }},
        {"FilChanged", [&] { return !locked.FilChanged(file, path("missing.txt")); }},
        {"FilLoadtoRTF", [&] { return !locked.FilLoadtoRTF(file, &box) && box.Text().isEmpty(); }},
        {"FolGetTemp", [&] { return locked.FolGetTemp().isEmpty(); }},
        {"FilGetTemp", [&] { return locked.FilGetTemp(work).isEmpty() && QDir(work).entryList(QDir::Files).size() == 1; }},
        {"DrvRemoveableMedia", [&] { return !locked.DrvRemoveableMedia("/"); }},
        {"AryDimCount", [&] { return locked.AryDimCount(array) == 0; }},
        {"AryFindValue", [&] { return locked.AryFindValue(array, 1) == 0; }},
        {"AryValuesRemove", [&] { return !locked.AryValuesRemove(array, 1) && unchanged(); }},
        {"AryInvert", [&] { return !locked.AryInvert(array) && unchanged(); }},
        {"AryTransfer", [&] { return !locked.AryTransfer(array, target) && target.Array()(0).ToString() == "t"; }},
        {"ArySort", [&] { return !locked.ArySort(array) && unchanged(); }},
        {"StrCTLCharactersReplace", [&] { return locked.StrCTLCharactersReplace("{tab}").isEmpty(); }},
        {"NumFormat", [&] { return locked.NumFormat(1.5, 1).isEmpty(); }},
        {"NumFormatString", [&] { return locked.NumFormatString(2).isEmpty(); }},
        {"NumSetup", [&] { return locked.NumSetup("1.5").intCharTotal == 0; }},
        {"FormatGetWord", [&] { return locked.FormatGetWord("abc;").isEmpty(); }},
        {"StrGetFirstWord", [&] { return locked.StrGetFirstWord("a b").isEmpty(); }},
        {"StrNumberGet", [&] { return locked.StrNumberGet("a1", true).IsEmpty(); }},
        {"StatValue", [&] { return locked.StatValue(array, MG_Max) == 0; }},
        {"ValueVerify", [&] { return locked.ValueVerify(VT_Integer, 5, 1).IsEmpty(); }},
        {"StrNumeric", [&] { return !locked.StrNumeric("1"); }},
        {"strLineCurrent", [&] { return locked.strLineCurrent("ab", pos).isEmpty() && pos == 1; }},
        {"EnumRange answers 0", [&] { return locked.EnumRange(array) == 0; }},
    });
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
