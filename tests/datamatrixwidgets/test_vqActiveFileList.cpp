// The active file list: rows of matrix samples and picked files, the report-information
// columns, removal marks and the picked paths.

#include "DataMatrixWidgetTestSupport.h"

#include "vqActiveFileList.h"

#include "basMiscWindows.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

std::string s(const QString& text)
{
    return text.toStdString();
}

// Fills the matrix with samples and reads the list back through its tree widget. Rows come from
// two sources, the samples of gDataMatrix and the picked paths given to setSelection, and
// ActiveFileListUpdate brings both into the list.
class ActiveFileListTest : public DataMatrixWidgetTest {
protected:
    // File info 1 to 4 hold name, folder, size and date. The size is passed as text so that a test
    // can leave it empty, and report item 2 carries the id so that a value can be traced to its
    // sample.
    void addSample(const QString& id, const QString& name, const QString& size)
    {
        auto sample = std::make_shared<clsSample>();
        sample->setFileInfo(1, name);
        sample->setFileInfo(2, "/data");
        sample->setFileInfo(3, size);
        sample->setFileInfo(4, "2026-05-01 10:00");
        sample->setReportInfo(2, "Cav " + id);
        gDataMatrix->SampleAdd(sample, id);
    }
    static QStringList column(const vqActiveFileList& list, int c)
    {
        QStringList out;
        for (int i = 0; i < list.List()->topLevelItemCount(); ++i)
            out << list.List()->topLevelItem(i)->text(c);
        return out;
    }
};

TEST_F(ActiveFileListTest, SamplesThenPickedFilesWithReportColumnsAndSizes)
{
    // An item whose name comes back empty gets no column. Naming items 2 and 9 therefore adds two
    // columns to the five fixed ones, which makes the 7 checked below.
    DIServices().ReportItemName = [](long item) {
        return item == 2 ? QString("Cavity") : item == 9 ? QString("Revision") : QString();
    };
    addSample("ID1", "a.txt", "2048");
    // The empty size must show as "N/A".
    addSample("ID2", "b.txt", "");
    ASSERT_TRUE(vqtest::WriteFile(path("picked.txt"), QByteArray(1000, 'x')));

    vqActiveFileList list;
    // The picked paths are set before the update that builds the rows; they follow the samples in
    // the list.
    list.setSelection({path("picked.txt")});
    ASSERT_TRUE(list.ActiveFileListUpdate());
    EXPECT_EQ(column(list, 1), QStringList({"a.txt", "b.txt", "picked.txt"}));
    EXPECT_EQ(column(list, 0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(s(column(list, 2)[1]), "N/A");
    EXPECT_EQ(s(column(list, 2)[2]), s(gUtilix->FormatFileSizes(1000)));
    ASSERT_EQ(list.List()->columnCount(), 7);
    EXPECT_EQ(s(list.List()->headerItem()->text(5)), "Cavity");
    // Logical index 5 stays the same when the header moves the section; visualIndex gives the
    // place on screen. That is why the cell texts are still read from column 5.
    EXPECT_EQ(list.List()->header()->visualIndex(5), 1); // item 2 shows right after "File"
    EXPECT_EQ(s(column(list, 5)[0]), "Cav ID1");
    EXPECT_EQ(list.Selection(), QStringList({path("picked.txt")}));
    EXPECT_EQ(list.Count(), 3);
    // With true, Count gives the selected rows, none so far.
    EXPECT_EQ(list.Count(true), 0);
}

// As it shows: the file names that tell samples apart whole, the folder giving way, and a
// sample marked for removal shown apart from the others by its picture.
TEST_F(ActiveFileListTest, NamesShowWholeAndTheRemovalMarkIsSeen)
{
    DIServices().ReportItemName = [](long item) { return item == 2 ? QString("Cavity") : QString(); };
    // The two names differ only in their last digit, so a cut-off name would make the samples look
    // alike.
    addSample("ID1", "Bracket 4711 CMM run 2026-12-31 cavity 1.txt", "2048");
    addSample("ID2", "Bracket 4711 CMM run 2026-12-31 cavity 2.txt", "2048");
    // The long folder on one sample forces the layout to choose which column is shortened.
    gDataMatrix->Sample("ID1")->setFileInfo(2, "/srv/inspection/reports/2026/december/line 4/cmm-2");
    QWidget window;
    window.resize(560, 180);
    // The window is the parent and deletes the list, so the raw pointer needs no delete.
    auto* list = new vqActiveFileList(&window);
    list->setGeometry(window.rect());
    window.show();
    ASSERT_TRUE(list->ActiveFileListUpdate());
    list->List()->topLevelItem(1)->setSelected(true);
    ASSERT_TRUE(list->SelectionRemove());
    // Passing true clears the selection, so both rows are drawn unselected when their pictures are
    // compared.
    list->SelectAll(true);
    // Lets pending layout and paint events run before widths and the scroll bar are measured.
    QApplication::processEvents();
    vqtest::GrabSave(&window, "vqActiveFileList");

    QTreeWidget* view = list->List();
    const std::vector<int> needs = MCListColumnNeeds(view);
    EXPECT_GE(view->columnWidth(1), needs[1]) << "the file name is whole";
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << "every column is in view";
    const QImage active = view->topLevelItem(0)->icon(0).pixmap(16).toImage();
    const QImage marked = view->topLevelItem(1)->icon(0).pixmap(16).toImage();
    // Both pictures are checked for null first, because a missing one would also differ from the
    // other and let the last check pass.
    EXPECT_FALSE(active.isNull());
    EXPECT_FALSE(marked.isNull());
    EXPECT_NE(active, marked);
}

TEST_F(ActiveFileListTest, RemovingDropsPickedFilesAndMarksSamples)
{
    addSample("ID1", "a.txt", "10");
    addSample("ID2", "b.txt", "10");
    ASSERT_TRUE(vqtest::WriteFile(path("picked.txt"), "x"));
    vqActiveFileList list;
    list.setSelection({path("picked.txt")});
    list.ActiveFileListUpdate();
    // Rows 0 and 2 are sample ID1 and the picked file, one of each kind that removal treats
    // differently.
    list.List()->topLevelItem(0)->setSelected(true);
    list.List()->topLevelItem(2)->setSelected(true);
    // NoUpdate makes the row current without touching the selection; a plain setCurrentItem could
    // drop row 2 from it.
    list.List()->setCurrentItem(list.List()->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
    EXPECT_EQ(s(list.SelectedItem()), "a.txt");
    ASSERT_TRUE(list.SelectionRemove());
    // Three rows become two: the picked file is gone, while ID1 keeps its row and just carries the
    // mark.
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.Selection().isEmpty());
    EXPECT_EQ(list.RemoveCount(), 1);
    EXPECT_TRUE(gDataMatrix->Sample("ID1")->Remove());
    EXPECT_FALSE(gDataMatrix->Sample("ID2")->Remove());

    // Restoring takes the marks off the samples but does not bring the picked file back, so
    // selecting everything below gives 2.
    ASSERT_TRUE(list.RemoveRestore());
    EXPECT_EQ(list.RemoveCount(), 0);
    EXPECT_FALSE(gDataMatrix->Sample("ID1")->Remove());
    // The argument means clear: false selects the rows, true deselects them.
    ASSERT_TRUE(list.SelectAll(false));
    EXPECT_EQ(list.Count(true), 2);
    ASSERT_TRUE(list.SelectAll(true));
    EXPECT_EQ(list.Count(true), 0);
}

TEST_F(ActiveFileListTest, AnEmptyMatrixGivesNoReportColumnsEvenAfterSamplesArrive)
{
    DIServices().ReportItemName = [](long item) { return item == 1 ? QString("Sample") : QString(); };
    vqActiveFileList list;
    // The first update runs on an empty matrix and leaves the five fixed columns.
    ASSERT_TRUE(list.ActiveFileListUpdate());
    EXPECT_EQ(list.List()->columnCount(), 5);
    addSample("ID1", "a.txt", "10");
    // The sample now gets its row, but the later update adds no column for item 1 although the
    // hook names it.
    ASSERT_TRUE(list.ActiveFileListUpdate());
    EXPECT_EQ(list.List()->columnCount(), 5);
    EXPECT_EQ(list.Count(), 1);
}

} // namespace
