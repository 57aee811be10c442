// clsUtilix: combo boxes, option-button and control arrays, focus, tree nodes, flex grids and
// the shortening of texts to a control's width.

#include "clsUtilix.h"

#include "clsUtilixMember.h"
#include "ControlArray.h"
#include "FlexGrid.h"
#include "FlexGridView.h"
#include "ImageCombo.h"
#include "ListView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTreeWidgetItem>

namespace {

const QString kEllipsis = QStringLiteral("...");

// The largest k in [0, n] for which fits(k) holds, fits being true for 0..k and false after.
template <typename Fits>
qsizetype largestFitting(qsizetype n, Fits&& fits)
{
    qsizetype lo = 0, hi = n;
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

// Cut positions must not split a surrogate pair.
qsizetype safeCut(const QString& text, qsizetype k)
{
    return (k > 0 && k < text.size() && text[k - 1].isHighSurrogate()) ? k - 1 : k;
}

QString elideEnd(const QFontMetrics& fm, const QString& text, int width)
{
    const qsizetype k = largestFitting(text.size(), [&](qsizetype n) {
        return fm.horizontalAdvance(text.left(n) + kEllipsis) <= width;
    });
    return text.left(safeCut(text, k)) + kEllipsis;
}

// Whole words first; a first word too long for the width is cut as with the end ellipsis.
QString elideWords(const QFontMetrics& fm, const QString& text, int width)
{
    QString best;
    for (qsizetype i = text.indexOf(u' '); i > 0; i = text.indexOf(u' ', i + 1)) {
        const QString words = text.left(i).trimmed();
        if (fm.horizontalAdvance(words + kEllipsis) > width)
            break;
        best = words + kEllipsis;
    }
    return best.isEmpty() ? elideEnd(fm, text, width) : best;
}

// The beginning of the folder, "..." and the whole file name ("/home/u/.../report.vqm").
// The file name is never cut, even when it alone is wider than the space.
QString elidePath(const QFontMetrics& fm, const QString& text, int width)
{
    const qsizetype sep = std::max(text.lastIndexOf(u'/'), text.lastIndexOf(u'\\'));
    if (sep < 0)
        return elideEnd(fm, text, width);
    const QString folder = text.left(sep);
    const QString tail = text.mid(sep);
    const qsizetype k = largestFitting(folder.size(), [&](qsizetype n) {
        return fm.horizontalAdvance(folder.left(n) + kEllipsis + tail) <= width;
    });
    return folder.left(safeCut(folder, k)) + kEllipsis + tail;
}

// The width a text may take in the control, in pixels.
int ellipsisWidth(clsUtilix& utx, const QWidget* control)
{
    if (const auto* combo = qobject_cast<const vq::ImageCombo*>(control)) {
        int width = combo->contentsRect().width() - utx.SysGetMetrics(11);
        if (combo->count() > 9)
            width -= utx.SysGetMetrics(21);
        return width;
    }
    if (const auto* list = qobject_cast<const vq::ListView*>(control)) {
        const int icon = list->iconSize().isValid() ? list->iconSize().width() : utx.SysGetMetrics(49);
        return list->viewport()->width() - icon;
    }
    return utx::RoundInt(0.97 * control->width());
}

bool setControlText(QWidget* control, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(control))
        line->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->setPlainText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else
        return false;
    return true;
}

} // namespace

bool clsUtilix::cboSelectedItemByText(QComboBox* objControl, const QString& strText)
{
    return Member("cboSelectedItemByText", false, [&] {
        if (!objControl)
            vq::Raise(vq::errObjectRequired);
        for (int i = 0; i < objControl->count(); ++i) {
            if (objControl->itemText(i).compare(strText, Qt::CaseInsensitive) == 0) {
                objControl->setCurrentIndex(i);
                return true;
            }
        }
        if (objControl->count() > 0)
            objControl->setCurrentIndex(0);
        return false;
    });
}

std::int16_t clsUtilix::OptSelected(const vq::ControlArray& objControl)
{
    return Member("OptSelected", std::int16_t(0), [&] {
        for (const long index : objControl.Indexes()) {
            const auto* option = qobject_cast<const QAbstractButton*>(objControl.Item(index));
            if (option && option->isChecked())
                return static_cast<std::int16_t>(index);
        }
        return std::int16_t(-1);
    });
}

bool clsUtilix::CtrlArrayHide(const vq::ControlArray& varControl, bool bolShow)
{
    return Member("CtrlArrayHide", false, [&] {
        if (varControl.Count() == 0)
            return false;
        for (const long index : varControl.Indexes())
            varControl.Item(index)->setVisible(bolShow);
        return true;
    });
}

bool clsUtilix::CtrlArrayDisable(const vq::ControlArray& varControl, bool bolEnable)
{
    return Member("CtrlArrayDisable", false, [&] {
        if (varControl.Count() == 0)
            return false;
        for (const long index : varControl.Indexes())
            varControl.Item(index)->setEnabled(bolEnable);
        return true;
    });
}

bool clsUtilix::objFocusSet(QWidget* objOject)
{
    return Member("objFocusSet", false, [&] {
        if (!objOject)
            return false;
        if (objOject->isVisible() && objOject->isEnabled())
            objOject->setFocus();
        return true;
    });
}

QString clsUtilix::ctrlActiveName(const QWidget* frmForm)
{
    return Member("ctrlActiveName", QString(), [&] {
        if (!frmForm)
            vq::Raise(vq::errObjectRequired);
        const QWidget* active = frmForm->focusWidget();
        if (!active || active == frmForm)
            return QString();
        // A member of a control array is named "name(index)"; its name is the part before.
        static const QRegularExpression index(QStringLiteral("\\(\\d+\\)$"));
        return active->objectName().remove(index);
    });
}

QString clsUtilix::TvwNodeParentName(const QTreeWidgetItem* tvnNode)
{
    return Member("TvwNodeParentName", QString(), [&] {
        utx::Required(tvnNode);
        const QTreeWidgetItem* parent = tvnNode->parent();
        return parent ? parent->text(0) : QString();
    });
}

bool clsUtilix::msfCellSetFirstVisible(vq::FlexGrid* msfFlexGrid)
{
    return Member("msfCellSetFirstVisible", false, [&] {
        utx::Required(msfFlexGrid);
        vq::FlexGrid& grid = *msfFlexGrid;
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
            if (grid.ColWidth(col) <= 0)
                continue;
            for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
                if (grid.RowHeight(row) > 0) {
                    grid.setRow(row);
                    grid.setCol(col);
                    return true;
                }
            }
            return false;
        }
        return false;
    });
}

bool clsUtilix::msfCellSetFirstVisible(vq::FlexGridView* msfFlexGrid)
{
    return msfCellSetFirstVisible(msfFlexGrid ? &msfFlexGrid->Grid() : static_cast<vq::FlexGrid*>(nullptr));
}

QString clsUtilix::PathEllipseGet(const QWidget* objControl, const QString& strText, std::int32_t enStringElipsesStyle)
{
    if (!m_unlocked)
        return QString();
    utx::Required(objControl);
    const std::int32_t style = enStringElipsesStyle == DT_None ? DT_PATH_ELLIPSIS : enStringElipsesStyle;
    const QFontMetrics fm(objControl->font());
    const int width = ellipsisWidth(*this, objControl);
    if (fm.horizontalAdvance(strText) <= width)
        return strText;
    if (style & DT_PATH_ELLIPSIS)
        return elidePath(fm, strText, width);
    if (style & DT_END_ELLIPSIS)
        return elideEnd(fm, strText, width);
    if (style & DT_WORD_ELLIPSIS)
        return elideWords(fm, strText, width);
    return strText;
}

bool clsUtilix::PathEllipseDraw(QWidget* objControl, const QString& strText, std::int32_t enStringElipsesStyle,
                                bool bolDoNotSaveString, bool bolDoNotSetTooltip)
{
    if (!m_unlocked)
        return false;
    const bool textBox = qobject_cast<QLineEdit*>(objControl) || qobject_cast<QPlainTextEdit*>(objControl)
        || qobject_cast<QTextEdit*>(objControl);
    if (!textBox && !qobject_cast<QLabel*>(objControl))
        return false;
    const QString shortText = PathEllipseGet(objControl, strText, enStringElipsesStyle);
    setControlText(objControl, shortText);
    const QString full = shortText != strText ? strText : QString();
    if (!bolDoNotSaveString || full.isEmpty())
        objControl->setProperty("Tag", full);
    if (!bolDoNotSetTooltip || full.isEmpty())
        objControl->setToolTip(full);
    return true;
}
