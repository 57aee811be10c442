/*
 * Lists the samples of the global data matrix and the paths stored by setSelection as rows of one
 * tree widget, with each row's state kept in its item data. ActiveFileListUpdate rebuilds the rows
 * from both sources, so paths handed to setSelection show up only after it runs. The kind stored
 * under roleIcon decides how a row is counted, removed or restored, and roleKey leads a matrix row
 * back to its sample. Removing a matrix row only flags its sample, while a picked row is deleted
 * outright.
 */
#include "vqActiveFileList.h"

#include "DataMatrixGlobals.h"
#include "RuntimeError.h"
#include "Units.h"
#include "basDataInterfaceMerge.h"
#include "clsDataMatrix.h"
#include "clsSample.h"

#include "basMiscWindows.h"
#include "basVelquor.h"
#include "clsUtilix.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// kFixedColumns is both the number of fixed columns and the index of the first report column, so
// new fixed columns belong before it.
enum Column { colFile = 0, colName, colSize, colModified, colFolder, kFixedColumns };
// roleKey holds the sample id on matrix rows and "ADD" plus the row number on picked rows.
// roleFolder is filled on picked rows only.
enum Role { roleKey = Qt::UserRole, roleIcon, roleFolder };

// Each string serves as the row's state and as the picture name given to LoadResPicture, so
// changing one affects both.
const QString kSelected = QStringLiteral("Selected");
const QString kActive = QStringLiteral("Active");
const QString kActiveRemove = QStringLiteral("ActiveRemove");

QString label(const char* name)
{
    return QStringLiteral("vqFeatureList: ") + QLatin1String(name);
}

// FileInfo 3 as shown: the formatted size, "N/A" when none is known.
QString sizeText(const QString& bytes)
{
    // Read only after ParseNumber reports success; blank text returns before that.
    double value;
    if (bytes.trimmed().isEmpty() || !vq::ParseNumber(bytes, &value))
        return QStringLiteral("N/A");
    return Utilix().FormatFileSizes(value);
}

} // namespace

vqActiveFileList::vqActiveFileList(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("vqActiveFileList"));
    m_lsvActiveFiles = new QTreeWidget(this);
    m_lsvActiveFiles->setObjectName(QStringLiteral("lsvActiveFiles"));
    m_lsvActiveFiles->setRootIsDecorated(false);
    m_lsvActiveFiles->setUniformRowHeights(true);
    m_lsvActiveFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Sorting stays off so that matrix rows precede picked files and the row numbers run upwards.
    m_lsvActiveFiles->setSortingEnabled(false);
    m_lsvActiveFiles->setHeaderLabels(
        {QStringLiteral("File"), QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Modified"),
         QStringLiteral("Folder")});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_lsvActiveFiles);
    // An item view receives its mouse events on the viewport, so a filter on the tree widget
    // itself would miss them.
    m_lsvActiveFiles->viewport()->installEventFilter(this);
    m_lsvActiveFiles->viewport()->setMouseTracking(true);
}

vqActiveFileList::~vqActiveFileList() = default;

long vqActiveFileList::Count(bool selected) const
{
    return vq::Trap(label("Count"), 0L, [&] {
        return static_cast<long>(selected ? m_lsvActiveFiles->selectedItems().size()
                                          : m_lsvActiveFiles->topLevelItemCount());
    });
}

long vqActiveFileList::RemoveCount() const
{
    return vq::Trap(label("RemoveCount"), 0L, [&] {
        long count = 0;
        // Counts the marks shown in the rows without asking the samples, so a flag set elsewhere
        // counts only after the next update.
        for (int i = 0; i < m_lsvActiveFiles->topLevelItemCount(); ++i)
            if (m_lsvActiveFiles->topLevelItem(i)->data(colFile, roleIcon).toString() == kActiveRemove)
                ++count;
        return count;
    });
}

QStringList vqActiveFileList::Selection() const
{
    return vq::Trap(label("Selection"), QStringList(), [&] {
        QStringList paths;
        for (int i = 0; i < m_lsvActiveFiles->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = m_lsvActiveFiles->topLevelItem(i);
            // The path is rebuilt from the row, not taken from m_selection, so files dropped by
            // SelectionRemove are absent here. m_selection still holds them; to keep them out of
            // the next update, pass this result back through setSelection.
            if (item->data(colFile, roleIcon).toString() == kSelected)
                paths << Utilix().PathBuild(item->data(colFile, roleFolder).toString(), item->text(colName));
        }
        return paths;
    });
}

void vqActiveFileList::setSelection(const QStringList& paths)
{
    m_selection = paths;
}

QString vqActiveFileList::SelectedItem() const
{
    return vq::Trap(label("SelectedItem"), QString(), [&] {
        const QTreeWidgetItem* item = m_lsvActiveFiles->currentItem();
        return item ? item->text(colName) : QString();
    });
}

void vqActiveFileList::columnsInitialize()
{
    // One-time guard: without it each update would append the same report items to m_reportColumns
    // and the headers again.
    if (m_lsvActiveFiles->property("Tag").toString() == QLatin1String("Initialized"))
        return;
    m_lsvActiveFiles->setProperty("Tag", QStringLiteral("Initialized"));
    if (!gDataMatrix || gDataMatrix->SampleCount(false) == 0)
        return;
    // setHeaderLabels replaces the labels from the first column on, so the existing ones are
    // collected first.
    QStringList headers;
    for (int c = 0; c < m_lsvActiveFiles->columnCount(); ++c)
        headers << m_lsvActiveFiles->headerItem()->text(c);
    // Items without a name get no column, so item number and column differ. If items 1 and 3 are
    // named but 2 is not, item 3 has index 1 and sits in column 5 + 1 = 6.
    for (long item = 1; item <= 28; ++item) {
        const QString name = DIReportItemName(item);
        if (name.isEmpty())
            continue;
        m_reportColumns << item;
        headers << name;
    }
    m_lsvActiveFiles->setHeaderLabels(headers);
    // Items 1, 2 and 3 show right after "File".
    QHeaderView* header = m_lsvActiveFiles->header();
    // The position advances only for items that are present, which leaves no gap. moveSection
    // changes the visual order alone: with all three present, logical columns 5, 6 and 7 appear at
    // 1, 2 and 3 and Name moves to 4, while cells are still filled by logical column.
    int position = 1;
    for (long item : {1L, 2L, 3L}) {
        const int index = static_cast<int>(m_reportColumns.indexOf(item));
        if (index < 0)
            continue;
        const int column = kFixedColumns + index;
        header->moveSection(header->visualIndex(column), position++);
        m_lsvActiveFiles->setColumnWidth(column, qRound(vq::TwipsToPixelsX(1000)));
    }
}

// Writes state and picture together so the icon seen and the kind read by the other methods cannot
// drift apart. Change a row's kind only through here.
void vqActiveFileList::iconSet(QTreeWidgetItem* item, const QString& kind)
{
    item->setData(colFile, roleIcon, kind);
    item->setIcon(colFile, QIcon(LoadResPicture(kind, true)));
}

bool vqActiveFileList::ActiveFileListUpdate()
{
    return vq::TrapOk(label("ActiveFileListUpdate"), [&] {
        // Must come before the rows are filled, because m_reportColumns tells which report items
        // to fetch.
        columnsInitialize();
        // Deletes every item, so pointers to earlier rows become invalid. Removal marks survive
        // because they are read from the samples again.
        m_lsvActiveFiles->clear();
        long row = 0;
        if (gDataMatrix) {
            const vq::Variant ids = gDataMatrix->SampleEnum(false);
            if (ids.IsArray()) {
                for (const vq::Variant& id : ids.Array().Data()) {
                    const std::shared_ptr<clsSample> sample = gDataMatrix->Sample(id.ToString());
                    auto* item = new QTreeWidgetItem(m_lsvActiveFiles);
                    item->setData(colFile, roleKey, id.ToString());
                    item->setText(colFile, QString::number(++row));
                    iconSet(item, sample->Remove() ? kActiveRemove : kActive);
                    item->setText(colName, sample->FileInfo(1));
                    item->setText(colSize, sizeText(sample->FileInfo(3)));
                    item->setText(colModified, sample->FileInfo(4));
                    item->setText(colFolder, sample->FileInfo(2));
                    for (int c = 0; c < m_reportColumns.size(); ++c) {
                        const vq::Variant info = sample->ReportInfo(m_reportColumns[c]);
                        // The condition covers both tests: an empty or a null value leaves the
                        // cell blank.
                        item->setText(kFixedColumns + c, info.IsEmpty() || info.IsNull() ? QString() : info.ToString());
                    }
                }
            }
        }
        clsUtilix& utx = Utilix();
        for (const QString& path : m_selection) {
            auto* item = new QTreeWidgetItem(m_lsvActiveFiles);
            ++row;
            // Numbering runs on from the matrix rows: after three samples the first picked file is
            // row 4 with key "ADD4".
            item->setData(colFile, roleKey, QStringLiteral("ADD") + QString::number(row));
            item->setData(colFile, roleFolder, utx.FilFolder(path));
            item->setText(colFile, QString::number(row));
            iconSet(item, kSelected);
            item->setText(colName, utx.FilName(path));
            const double size = utx.FilGetSize(path);
            // Only a negative size means unknown; an empty file still shows a formatted size.
            item->setText(colSize, size < 0 ? QStringLiteral("N/A") : utx.FormatFileSizes(size));
            item->setText(colModified, utx.FilGetModified(path));
            item->setText(colFolder, utx.FilFolder(path));
        }
        m_lsvActiveFiles->clearSelection();
        MCListColumnsFit(m_lsvActiveFiles, colFolder);
    });
}

void vqActiveFileList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_lsvActiveFiles->topLevelItemCount() > 0)
        MCListColumnsFit(m_lsvActiveFiles, colFolder);
}

bool vqActiveFileList::SelectAll(bool deselectAll)
{
    return vq::TrapOk(label("SelectAll"), [&] {
        if (deselectAll)
            m_lsvActiveFiles->clearSelection();
        else
            m_lsvActiveFiles->selectAll();
    });
}

bool vqActiveFileList::SelectionRemove()
{
    return vq::TrapOk(label("SelectionRemove"), [&] {
        // The list is a copy, so deleting rows inside the loop does not disturb the iteration.
        const QList<QTreeWidgetItem*> items = m_lsvActiveFiles->selectedItems();
        for (QTreeWidgetItem* item : items) {
            const QString kind = item->data(colFile, roleIcon).toString();
            if (kind == kSelected) {
                delete item;
                continue;
            }
            // An active row becomes marked and a marked one active again.
            const bool remove = kind == kActive;
            iconSet(item, remove ? kActiveRemove : kActive);
            // The sample must carry the mark too, since the next update chooses the icon from
            // Remove().
            if (const std::shared_ptr<clsSample> sample = gDataMatrix->Sample(item->data(colFile, roleKey).toString()))
                sample->setRemove(remove);
        }
    });
}

bool vqActiveFileList::RemoveRestore()
{
    return vq::TrapOk(label("RemoveRestore"), [&] {
        for (int i = 0; i < m_lsvActiveFiles->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = m_lsvActiveFiles->topLevelItem(i);
            // Goes by the mark and ignores highlighting; picked files are passed over.
            if (item->data(colFile, roleIcon).toString() != kActiveRemove)
                continue;
            iconSet(item, kActive);
            if (const std::shared_ptr<clsSample> sample = gDataMatrix->Sample(item->data(colFile, roleKey).toString()))
                sample->setRemove(false);
        }
    });
}

// The count is taken after the signal, so a highlight changed by a connected slot is already
// included and does not raise a second signal on the next mouse move.
void vqActiveFileList::raiseSelectionChange()
{
    emit SelectionChange();
    m_lastSelectedCount = Count(true);
}

bool vqActiveFileList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lsvActiveFiles->viewport()) {
        // A release always signals, because clicking another row changes the highlight while the
        // count stays at 1. A move signals only when the count differs, as when a drag grows from
        // one row to three, or after an update cleared the highlight.
        if (event->type() == QEvent::MouseButtonRelease)
            raiseSelectionChange();
        else if (event->type() == QEvent::MouseMove && Count(true) != m_lastSelectedCount)
            raiseSelectionChange();
    }
    // The event is passed on, so the list still does its own selecting.
    return QWidget::eventFilter(watched, event);
}
