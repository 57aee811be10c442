// Versions as the updater reads, compares and shows them.
#include "TestSupport.h"
#include "basUpdateVersion.h"
#include "vqBuildConfig.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

// Checks how versions are ordered, written as text and read from the bytes of a file, with a small
// builder for valid versions of three numbers. The reading test compares its results through
// UPVersionCompare, so it leans on the order proved by the first test.
UpdateVersion v(long major, long minor, long revision) { return {true, major, minor, revision}; }

TEST(UpdateVersion, ComparesMajorThenMinorThenRevisionAsNumbers)
{
    struct Case {
        UpdateVersion a, b;
        int expected;
    };
    // The results are exactly -1, 0 or 1. A higher part decides alone: 4.9.99 is below 5.0.0
    // although its minor and revision are larger.
    const Case cases[] = {
        {v(5, 0, 0), v(5, 0, 0), 0},   {v(5, 0, 1), v(5, 0, 0), 1},  {v(5, 0, 0), v(5, 0, 1), -1},
        {v(5, 1, 0), v(5, 0, 9), 1},   {v(4, 9, 99), v(5, 0, 0), -1}, {v(6, 0, 0), v(5, 99, 99), 1},
        {v(5, 10, 0), v(5, 9, 0), 1},  // 10 > 9 as numbers, not as text
        {v(5, 2, 10), v(5, 2, 9), 1},  {v(5, 2, 9), v(5, 2, 10), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UPVersionCompare(c.a, c.b), c.expected)
            << c.a.Major << "." << c.a.Minor << "." << c.a.Revision << " vs " << c.b.Major << "." << c.b.Minor << "."
            << c.b.Revision;
}

TEST(UpdateVersion, ShowsMajorMinorAndATwoDigitRevision)
{
    // Two digits are a minimum, not a limit: 7 becomes 07, while 123 keeps its three digits.
    EXPECT_EQ(UPVersionText(v(5, 0, 0)), "5.0.00");
    EXPECT_EQ(UPVersionText(v(5, 1, 7)), "5.1.07");
    EXPECT_EQ(UPVersionText(v(5, 12, 34)), "5.12.34");
    EXPECT_EQ(UPVersionText(v(5, 2, 123)), "5.2.123");
}

TEST(UpdateVersion, ReadsTheMarkOfAProgramFileWithoutRunningIt)
{
    const QDir dir(vqtest::SandboxFolder());
    struct Case {
        const char* name;
        QByteArray bytes;
        bool valid;
        long major, minor, revision;
    };
    // The zero byte that ends a mark is added as a char, since a string literal would be cut off
    // there. "unterminated" holds three good numbers and is still refused for want of that byte.
    const Case cases[] = {
        {"plain", QByteArray("head VelquorFileVersion=5.2.17") + '\0' + "tail", true, 5, 2, 17},
        // A bare tag (a reader's own copy) before the real mark is passed over.
        {"tag first", QByteArray("VelquorFileVersion=") + '\0' + "x VelquorFileVersion=4.9.3" + '\0', true, 4, 9, 3},
        {"no mark", "just some bytes", false, 0, 0, 0},
        {"two parts", QByteArray("VelquorFileVersion=5.2") + '\0', false, 0, 0, 0},
        {"unterminated", "VelquorFileVersion=5.2.1", false, 0, 0, 0},
        {"letters", QByteArray("VelquorFileVersion=5.x.1") + '\0', false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString("mark-%1").arg(c.name));
        ASSERT_TRUE(vqtest::WriteFile(path, c.bytes));
        const UpdateVersion read = vq::ProgramFileVersionRead(path);
        EXPECT_EQ(read.Valid, c.valid) << c.name;
        // The numbers of the refused cases are only fillers and are not compared.
        if (c.valid) {
            EXPECT_EQ(UPVersionCompare(read, v(c.major, c.minor, c.revision)), 0) << c.name;
        }
    }
    // A file that cannot be found gives an invalid version, the same answer as a file without a
    // mark.
    EXPECT_FALSE(vq::ProgramFileVersionRead(dir.filePath("missing")).Valid);

    // The built program carries the project's version.
    const UpdateVersion built = vq::ProgramFileVersionRead(QDir(VQ_UPDATE_KIT).filePath("Velquor Update/Velquor"));
    ASSERT_TRUE(built.Valid);
    EXPECT_EQ(UPVersionCompare(built, v(VQ_VERSION_MAJOR, VQ_VERSION_MINOR, VQ_VERSION_PATCH)), 0);
}

} // namespace
