// Damaged session files: cut short, a byte changed, numbers out of range. Each either opens
// complete or says what is wrong and what it kept; none opens silently short.

#include "DataMatrixFileTestSupport.h"

#include <QFile>

namespace {

// Damages copies of a saved session and checks that nothing is lost without a message. In each
// test saveSession comes first: it fills saved with the file's bytes and complete with the counts
// that belong to them. open then clears the global matrices, writes the bytes it is given, opens
// them and returns counts taken afresh. The verdict rests on those counts, on the messages
// collected in shown and on errors, which must stay empty.
std::string s(const QString& text)
{
    return text.toStdString();
}

// The defaults matter: Counts{} is what a refused file must leave behind, and the defaulted
// comparison checks all four numbers at once.
struct Counts {
    long samples = 0, features = 0, values = 0, specFeatures = 0;
    bool operator==(const Counts&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Counts
// for a failed comparison to print the numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Counts& c)
{
    return os << c.samples << " samples / " << c.features << " features / " << c.values << " values / "
              << c.specFeatures << " spec features";
}

class DamageTest : public DataMatrixFileTest {
protected:
    static Counts counts()
    {
        Counts c{gDataMatrix->SampleCount(false), gDataMatrix->FeatureCount(), 0, gSpecMatrix->FeatureCount()};
        for (const QString& fid : gDataMatrix->FeatureKeys())
            for (const QString& aid : gDataMatrix->Feature(fid)->AxisKeys())
                c.values += gDataMatrix->Feature(fid)->Axis(aid)->ActualCount();
        return c;
    }
    // Opens the bytes as a session file: the counts it came back with and what it showed.
    Counts open(const QByteArray& bytes)
    {
        // Starts from nothing, so data and messages left by the previous copy cannot be counted as
        // this one's.
        DIMXClear(false);
        DISXClear(false);
        gProgramState().DataChanged = gProgramState().SpecChanged = false;
        shown.clear();
        const QString file = path("damaged.vqm");
        EXPECT_TRUE(vqtest::WriteFile(file, bytes));
        DIMXOpen(file, false, false);
        return counts();
    }
    void saveSession()
    {
        buildPlainSession();
        ASSERT_TRUE(DIMXSave(path("session.vqm"), false));
        saved = vqtest::ReadFile(path("session.vqm"));
        complete = counts();
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments. The messages expected further down follow from these numbers: losing one of
        // the 6 values gives "5 measured values".
        ASSERT_EQ(complete, (Counts{2, 2, 6, 1}));
    }
    // A copy either opens complete and silent, or shows a message.
    void expectCompleteOrReported(const QByteArray& bytes, const std::string& what)
    {
        const Counts read = open(bytes);
        if (shown.isEmpty()) {
            EXPECT_EQ(read, complete) << what << " opened short without a message";
        }
        EXPECT_TRUE(errors.isEmpty()) << what << ": " << s(errors.join("\n"));
        errors.clear();
    }
    QByteArray saved;
    Counts complete;
};

TEST_F(DamageTest, ACopyCutShortOpensCompleteOrSaysWhatItLost)
{
    saveSession();
    // Every cut within a few bytes of a line end, and every ninth byte elsewhere.
    for (qsizetype cut = 0; cut < saved.size(); ++cut) {
        const qsizetype lineEnd = saved.indexOf('\n', cut);
        // Skips a cut unless it is a multiple of 9, lies at most 2 bytes before a line feed, or
        // directly follows one. With a line feed at 100, the cuts 98, 99, 100 and 101 are all
        // tried, so the file ends inside the line ending, just before it and just after it.
        if (cut % 9 != 0 && (lineEnd < 0 || lineEnd - cut > 2) && saved.lastIndexOf('\n', cut) != cut - 1)
            continue;
        expectCompleteOrReported(saved.left(cut), "cut at " + std::to_string(cut));
    }
}

TEST_F(DamageTest, ACopyWithAByteChangedOpensCompleteOrSaysWhatItLost)
{
    saveSession();
    for (qsizetype at = 0; at < saved.size(); at += 7)
        for (const char replacement : {'x', '\t', '\n'}) {
            if (saved[at] == replacement)
                continue;
            QByteArray changed = saved;
            changed[at] = replacement;
            expectCompleteOrReported(changed, "byte " + std::to_string(at) + " -> " + std::to_string(int(replacement)));
        }
}

TEST_F(DamageTest, TheMessageNamesWhatIsWrongAndWhatWasKept)
{
    saveSession();
    const struct {
        const char* what;
        QByteArray from, to;
        const char* message;
    } cases[] = {
        {"a damaged tag joins two values", "\t~\tAC:\r\nID2\t1.01", "\t~\tAC;\r\nID2\t1.01",
         "a damaged record (line 12).\r\n\r\nKept: 2 samples, 2 features, 5 measured values, 1 specification feature."},
        {"an unknown sample ID", "\r\nID2\t5.01\t", "\r\nID7\t5.01\t",
         "measured values name a sample the file does not hold (line 16); 1 of 6 measured values could not be kept."
         "\r\n\r\nKept: 2 samples, 2 features, 5 measured values, 1 specification feature."},
        {"a header count", "V2.2\t2\t0\t2\t", "V2.2\t2\t0\t3\t",
         "the header declares 3 features, the file holds 2.\r\n\r\nKept: 2 samples, 2 features, 6 measured values, "
         "1 specification feature."},
    };
    for (const auto& c : cases) {
        QByteArray bytes = saved;
        // replace changes every match, so the pattern must occur exactly once for the case to make
        // just the damage it names.
        ASSERT_EQ(bytes.count(c.from), 1) << c.what;
        bytes.replace(c.from, c.to);
        open(bytes);
        ASSERT_EQ(shown.size(), 1) << c.what;
        EXPECT_EQ(s(shown[0]), s("Damaged File|The file is damaged: " + QString(c.message) + "\r\n\r\n" +
                                 path("damaged.vqm")))
            << c.what;
        // The damaged file is open as any other: what it kept is the session.
        EXPECT_EQ(gProgramState().SessionFile, path("damaged.vqm")) << c.what;
    }
}

TEST_F(DamageTest, NumbersBeyondAnyRealOneMakeAnInvalidFile)
{
    saveSession();
    // The feature record of "Hole" and the axis record of "X" in the saved file.
    const QByteArray feature = saved.mid(saved.indexOf("HOLE"), saved.indexOf("FT:") - saved.indexOf("HOLE"));
    const QByteArray axis = saved.mid(saved.indexOf("X,1.000000"), saved.indexOf("AX:") - saved.indexOf("X,1.000000"));
    // Replaces the tab-separated field k, counted from 0, and leaves the rest of the record as it
    // was; k must lie within the record.
    const auto field = [](const QByteArray& record, int k, const QByteArray& value) {
        QList<QByteArray> fields = record.split('\t');
        fields[k] = value;
        return fields.join('\t');
    };
    // 1e300 is far beyond any integer type. In the last case field 9 gets 9e18, just under the
    // signed 64-bit limit of about 9.22e18, next to 1e301 in field 6.
    const struct {
        const char* what;
        QByteArray from, to;
    } cases[] = {
        {"manual-entry number", "V2.2\t2\t0\t2\t0\t", "V2.2\t2\t0\t2\t1e300\t"},
        {"feature occurrence", feature, field(feature, 1, "1e300")},
        {"axis occurrence", axis, field(axis, 1, "1e300")},
        {"section line count", feature, field(field(feature, 6, "1e301"), 9, "9e18")},
    };
    for (const auto& c : cases) {
        QByteArray bytes = saved;
        ASSERT_EQ(bytes.count(c.from), 1) << c.what;
        bytes.replace(c.from, c.to);
        const Counts read = open(bytes);
        EXPECT_EQ(s(shown.join("\n")), s("Invalid Data|Can not open file.  No valid data found in file:\r\n\r\n" +
                                         path("damaged.vqm")))
            << c.what;
        // Unlike the damaged files above, nothing is kept: all four counts must be 0.
        EXPECT_EQ(read, Counts{}) << c.what;
        EXPECT_TRUE(errors.isEmpty()) << c.what << ": " << s(errors.join("\n"));
    }
}

} // namespace
