// The report line engine: cursor moves over the report text, line classification by the
// template, the measurement start and the report head.
#include "ImportTestSupport.h"

namespace {

// Cursors are 1-based character positions, and a move sets its cursor to the first character of
// the line it returns. A cursor of 0 means there is no such line, which an empty string alone
// can't tell, since a blank line is returned as an empty string too.
TEST_F(ImportEngineTest, CursorMovesReturnWholeLinesAndEndAtZero)
{
    ASSERT_TRUE(loadTemplate());
    enum Op { Current, Down, Up };
    // In "L1|L2|L3" with CR LF between the lines, L1 starts at 1, its CR and LF are 3 and 4, L2
    // starts at 5 and L3 at 9. Position 10 is the last character and 11 is already outside.
    const struct { const char* text; Op op; long cursor; long count; const char* line; long after; } cases[] = {
        {"L1\r\nL2\r\nL3", Current, 10, 0, "L3", 9},   // the last line keeps its last character
        {"L1\r\nL2\r\nL3", Current, 1, 0, "L1", 1},
        {"L1\r\nL2\r\nL3", Current, 3, 0, "L1", 1},    // a CR belongs to the line it ends
        {"L1\r\nL2\r\nL3", Current, 4, 0, "L1", 1},    // so does its LF
        {"L1\r\nL2\r\nL3", Current, 11, 0, "", 0},     // beyond the text
        {"L1\r\nL2\r\nL3", Current, -1, 0, "", 0},
        {"A\r\nB", Current, 4, 0, "B", 4},
        {"L1\r\nL2\r\nL3", Down, 1, 0, "L2", 5},
        {"L1\r\nL2\r\nL3", Down, 5, 0, "L3", 9},
        {"L1\r\nL2\r\nL3", Down, 9, 0, "", 0},
        {"L1\r\n\r\nL3", Down, 5, 0, "L3", 7},         // from an empty line
        {"L1\r\nL2\r\n", Down, 5, 0, "", 0},           // a final line break ends the text
        {"L1\r\nL2\r\nL3", Up, 9, 1, "L2", 5},         // the line above keeps its last character
        {"L1\r\nL2\r\nL3", Up, 10, 1, "L2", 5},
        {"L1\r\nL2\r\nL3", Up, 9, 2, "L1\r\nL2", 1},
        {"L1\r\nL2\r\nL3", Up, 9, 7, "L1\r\nL2", 1},   // the top stops the climb
        {"L1\r\nL2\r\nL3", Up, 9, 0, "L2", 5},         // a count outside 1..99 is 1
        {"L1\r\nL2\r\nL3", Up, 9, 100, "L2", 5},
        {"L1\r\nL2\r\nL3", Up, 2, 1, "", 0},
        {"L1\r\n\r\nL3", Up, 7, 1, "", 5},             // an empty line above
        {"", Current, 1, 0, "", 0},
        {"", Down, 1, 0, "", 0},
        {"", Up, 3, 1, "", 0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(engine.AR_DSInitialize(c.text));
        // The moves write to both arguments, so they get copies; the case keeps its own values for
        // the message and for the count check below.
        long cursor = c.cursor;
        long count = c.count;
        const QString line = c.op == Current ? engine.AR_LineCurrent(cursor)
                             : c.op == Down  ? engine.AR_LineDown(cursor)
                                             : engine.AR_LineUp(cursor, count);
        const std::string what = QString("%1 op %2 at %3").arg(QString(c.text).replace("\r\n", "|")).arg(c.op).arg(c.cursor).toStdString();
        EXPECT_EQ(line, QString(c.line)) << what;
        EXPECT_EQ(cursor, c.after) << what;
        // An out-of-range count is also corrected in the caller's variable: 0 and 100 both come
        // back as 1.
        if (c.op == Up && (c.count < 1 || c.count > 99)) {
            EXPECT_EQ(count, 1) << what;
        }
    }
}

TEST_F(ImportEngineTest, LineMatchComparesTrimmedStartsAndEmptyOnlyWithEmpty)
{
    // Blanks around the line don't count, so "  ~ skip" starts with "~". An empty keyword would be
    // the start of any text, so it is matched against blank lines alone. A line shorter than the
    // keyword, such as "PAG", fails.
    const struct { const char* line; const char* keyword; long length; bool match; } cases[] = {
        {"", "", 0, true},
        {"   ", "", 0, true},      // "{Blankline}" names exactly the blank lines
        {"text", "", 0, false},
        {"", "~", 1, false},
        {"  ~ skip", "~", 1, true},
        {"PAGE 2", "PAGE", 4, true},
        {"PAG", "PAGE", 4, false},
        {"pAGE", "PAGE", -1, false}, // the callers pass upper-cased lines
        {"PAGE", "PAGE", -1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clsAddRemoveFiles::AR_LineMatch(c.line, c.keyword, c.length), c.match) << c.line << " / " << c.keyword;
}

TEST_F(ImportEngineTest, LinesAreClassifiedInOrderWithThePageDividerCounter)
{
    // Page Dividers Lines=3 counts the divider itself and the two lines after it. An entry in
    // braces may stand anywhere in the line, while one without braces must start it: "the END
    // REPORT line" ends the report, "The End of Measurement" doesn't.
    ASSERT_TRUE(loadTemplate("[Main]\r\nPage Dividers=Page,{PAGE#}\r\nPage Dividers Lines=3\r\n"
                             "EOF Marker={END REPORT},End of Measurement\r\n[Axes List]\r\nAxis3=X,Y,Z\r\n"));
    // The rows depend on their order, because the engine carries the divider counter from call to
    // call. "Page 2 of 5" uses up itself, "CIR1" and "X    1", although the last would otherwise
    // be an axis line; "CIR2" is then judged on its own. Inserting or removing a row shifts the
    // expected kinds after it.
    const struct { const char* line; long kind; } cases[] = {
        {"", LT_FeatureDivider},  // the default divider names the blank line
        {"=====", LT_StripChars},
        {" - - - ", LT_StripChars},
        {"--x--", LT_Text},
        {"Page 2 of 5", LT_PageDivider},
        {"CIR1", LT_PageDivider},
        {"X    1", LT_PageDivider},
        {"CIR2", LT_Text},      // the third line after the divider
        {"Report   page 7", LT_PageDivider}, // "{PAGE#}": "PAGE" and a digit, blanks ignored
        {"", LT_PageDivider},
        {"", LT_PageDivider},
        {"page one", LT_PageDivider},        // starts with the entry "Page"
        {"~", LT_PageDivider},
        {"x", LT_PageDivider},
        {"~ skipped", LT_SkipLine},
        {"AX  NOMINAL  +TOL  -TOL  MEAS  DEV", LT_MeasHeader},
        {"X     1.0   1.1", LT_Axis},
        {"X 1.0", LT_Text},     // an axis label is followed by two blanks or a tab
        {"Y\t1.0", LT_Axis},
        {"XY    1.0", LT_Text},
        {"the END REPORT line", LT_EOFMarker},
        {"End of Measurement", LT_EOFMarker},
        {"The End of Measurement", LT_Text},
    };
    for (const auto& c : cases) {
        long kind = -1, index = -2;
        EXPECT_EQ(engine.AR_LineType(c.line, false, kind, index, 1), c.kind) << c.line;
    }
    // The counter started by "page one" has run out by now, so this axis line is judged by its
    // content. The outputs tell which axis it is: Z is in the entry Axis3, giving kind 3, at the
    // zero-based place 2 of X,Y,Z.
    long kind = 0, index = -1;
    EXPECT_EQ(engine.AR_LineType("Z  2", false, kind, index, 1), LT_Axis);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(index, 2);
    // Without the blank line as a feature divider a blank line is a blank line.
    ASSERT_TRUE(loadTemplate("[Main]\r\nFeature Dividers=----\r\nStrip Line Chars=*\r\n"));
    // Strip Line Chars is set to * because the default set takes in dashes, as " - - - " showed
    // above; a line of dashes can then be nothing but the divider. The divider is matched as a
    // start, so "-----x" fits too.
    EXPECT_EQ(engine.AR_LineType("   ", false, kind, index, 1), LT_BlankLine);
    EXPECT_EQ(engine.AR_LineType("----", false, kind, index, 1), LT_FeatureDivider);
    EXPECT_EQ(engine.AR_LineType("-----x", false, kind, index, 1), LT_FeatureDivider);
}

TEST_F(ImportEngineTest, TextLinesTakeTheLongestMarkerAndLoseIt)
{
    ASSERT_TRUE(loadTemplate());
    // Markers overlap: ">> section note" also starts with ">", and ".ME" with ".". Taking the
    // shorter one would give the wrong kind and leave part of the marker in the text. Blanks
    // around the text go with the marker, but a blank line comes back unchanged.
    const struct { const char* line; long kind; const char* stripped; } cases[] = {
        {".ME slot,1,0.1,0.1,1.05", TL_MEAxis, "slot,1,0.1,0.1,1.05"},
        {" .Characteristic A ", TL_Characteristic, "Characteristic A"},
        {"!note", TL_Note, "note"},
        {">> section note", TL_SectionNote, "section note"},
        {"> title", TL_SectionTitle, "title"},
        {"CIR1 - CIRCLE", TL_Feature, "CIR1 - CIRCLE"}, // no marker: the "{None}" kind
        {"   ", TL_None, "   "},
    };
    for (const auto& c : cases) {
        // With true as the second argument the call cuts the marker out of this string, so it
        // needs a copy it can write to.
        QString line = c.line;
        EXPECT_EQ(engine.AR_LineTypeText(line, true), c.kind) << c.line;
        EXPECT_EQ(line, QString(c.stripped)) << c.line;
    }
}

TEST_F(ImportEngineTest, StringSplitKeepsQuotedDelimiters)
{
    // The last two arguments remove commas and dots from unquoted text: 1, 0 turns "1,000.5" into
    // "1000.5", and 0, 1 turns "a.b" into "ab". Quotes are dropped once they have protected a
    // delimiter. Blank input gives an empty list, not a list with one empty string.
    long compare = 0;
    EXPECT_EQ(clsAddRemoveFiles::AR_StringSplit("a,\"b,c\",d", ",", -1, compare, 0, 0), QStringList({"a", "b,c", "d"}));
    EXPECT_EQ(clsAddRemoveFiles::AR_StringSplit("1,000.5;\"x;y\"", ";", -1, compare, 1, 0), QStringList({"1000.5", "x;y"}));
    EXPECT_EQ(clsAddRemoveFiles::AR_StringSplit("a.b,c", ",", -1, compare, 0, 1), QStringList({"ab", "c"}));
    EXPECT_TRUE(clsAddRemoveFiles::AR_StringSplit("  ", ",", -1, compare, 0, 0).isEmpty());
}

TEST_F(ImportEngineTest, BalloonItemsAndManualEntryBalloons)
{
    ASSERT_TRUE(loadTemplate());
    // With true the line is replaced by the contents of its brackets, one to a line, and the words
    // outside them are lost; with false it is left alone. A number without brackets, as in "Bore
    // 12", is no item and gives 0.
    QString line = "Bore [Item 12] [Item 13, ME]";
    EXPECT_EQ(engine.AR_LineBPItemType(line, true), 2);
    EXPECT_EQ(line, "Item 12\r\nItem 13, ME");
    line = "Bore [Item 12]";
    EXPECT_EQ(engine.AR_LineBPItemType(line, false), 1);
    EXPECT_EQ(line, "Bore [Item 12]");
    line = "Bore 12";
    EXPECT_EQ(engine.AR_LineBPItemType(line, true), 0);
}

// 34 head lines, a blank line 35, four feature lines and the first axis line at 40.
QStringList reportWithAxisAtLine40()
{
    QStringList lines;
    for (int i = 1; i <= 34; ++i)
        lines << QString("Head line %1").arg(i);
    lines << "" << "CIR1" << "circle" << "AX  NOMINAL  MEAS" << "more";
    lines << "X     1.0   1.1" << "" << "End of Measurement";
    return lines;
}

long cursorOfLine(const QStringList& lines, int lineNumber)
{
    long cursor = 1;
    for (int i = 0; i < lineNumber - 1; ++i)
        cursor += static_cast<long>(lines[i].size()) + 2;
    return cursor;
}

TEST_F(ImportEngineTest, MeasurementStartIsTheLineBelowTheDividerAboveTheFirstAxis)
{
    const QStringList lines = reportWithAxisAtLine40();
    const struct { const char* ini; int line; } cases[] = {
        {"[Main]\r\nMS Find Type=1\r\n", 36},
        {"[Main]\r\nMS Find Type=0\r\n", 36},
        {"[Main]\r\nMS Find Type=2\r\nMS Find Text={Head line 3}\r\nMS Bom Occurences=2\r\n", 34},
        {"[Main]\r\nMS Find Type=3\r\nMS Go Up=2\r\n", 38},
        {"[Main]\r\nMS Find Type=2\r\nMS Find Text=nothing like it\r\n", 1}, // the top
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(loadTemplate(QByteArray(c.ini) + "[Axes List]\r\nAxis3=X,Y,Z\r\n"));
        setLines(lines);
        EXPECT_EQ(engine.AR_DSMeasStart(1), cursorOfLine(lines, c.line)) << c.ini;
    }
}

TEST_F(ImportEngineTest, ReportHeadGivesSampleInformationNotesAndTheColumnMap)
{
    ASSERT_TRUE(loadTemplate("[Axes List]\r\nAxis3=X,Y,Z\r\n"));
    setLines({"PART NAME : BRACKET-100", "Operator: J. Miller", "!First article", "> Section A", "",
              "CIR1", "AX    NOMINAL   MEAS", "X     10.0      10.1", ""});
    const long start = engine.AR_DSTPGetInfo();
    EXPECT_EQ(start, cursorOfLine({"PART NAME : BRACKET-100", "Operator: J. Miller", "!First article", "> Section A", ""}, 6));
    const auto staged = engine.StagedSample();
    // No head line carries an ID, so the sample gets a generated one.
    EXPECT_EQ(staged->SampleID(), "ID1");
    EXPECT_EQ(staged->Sample()->ReportInfo(15).ToString(), "J. Miller");
    // The label goes up to the colon and the blanks around the value are trimmed, so "PART NAME :
    // " leaves no trace in the value.
    EXPECT_EQ(staged->Sample()->ReportInfo(8).ToString(), "BRACKET-100");
    // The two marked lines end up in different places: the "!" note belongs to the matrix, the ">"
    // title to the sample. Both lose their marker.
    EXPECT_EQ(engine.PrivateMatrix()->NoteInfo(1).ToString(), "First article");
    EXPECT_EQ(staged->SampleInfo(0).ToString(), "Section A");
    EXPECT_TRUE(engine.Warnings().isEmpty());
}

TEST_F(ImportEngineTest, WarningsAreGroupedUnderTheirFile)
{
    ASSERT_TRUE(loadTemplate("[Axes List]\r\nAxis3=X,Y,Z\r\n"));
    setLines({"nothing", "to measure"});
    // A report without an axis line has no measurement start; the call returns 0 and adds the
    // first of the warnings expected below.
    EXPECT_EQ(engine.AR_DSTPGetInfo(), 0);
    engine.AR_MsgWarning("second");
    engine.AR_MsgWarning(" .end\r\n");
    engine.setHeading("next.txt");
    engine.AR_MsgWarning("third");
    // The " .end" message leaves nothing in the expected text. A new heading is set off by a blank
    // line, and warnings under one heading follow each other line by line.
    EXPECT_EQ(engine.Warnings(), "report.txt:\r\nNo measurement data found.\r\nsecond\r\n\r\nnext.txt:\r\nthird");
}

TEST_F(ImportEngineTest, PreparationNormalisesLineEndsAndAppliesReplaceRules)
{
    ASSERT_TRUE(loadTemplate("[Main]\r\nAdvanced CR=1\r\n[Replace Table]\r\nRI1=CHR(9),{space}{space},-1,0,1\r\n"
                             "RI2=mm,MM,1,0,1\r\nRI3=x,y,-1,1,0\r\n"));
    // LF, CR CR LF and a lone CR each become one CR LF, and the trailing blanks go. In the rules
    // the third field limits the replacements: -1 replaces each tab, 1 changes just the first
    // "mm". RI3, with 1,0 at its end, leaves the x as it is.
    ASSERT_TRUE(engine.AR_DSInitialize("a\tb\nmm mm\r\r\nc\rx   "));
    EXPECT_EQ(engine.ReportText(), "a  b\r\nMM mm\r\nc\r\nx");
}

} // namespace
