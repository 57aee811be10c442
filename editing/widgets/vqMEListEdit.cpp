#include "vqMEListEdit.h"

#include "MEDataList.h"
#include "RuntimeError.h"
#include "basDataInterface.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTreeView>

namespace {

QString label(const char* procedure) { return QStringLiteral("vqLsvEdit: ") + QLatin1StringView(procedure); }

constexpr int kNameColumn = 3;
constexpr int kValueColumn = 4;

} // namespace

vqMEListEdit::vqMEListEdit(QWidget* parent) : QWidget(parent), m_txtEdit(new QLineEdit(this))
{
    setObjectName(QStringLiteral("vqMEListEdit"));
    m_txtEdit->setObjectName(QStringLiteral("txtEdit"));
    m_txtEdit->setFrame(false);
    m_txtEdit->setStyleSheet(QStringLiteral("QLineEdit { background: #FBF79D; border: none; }"));
    m_txtEdit->installEventFilter(this);
    hide();
}

vqMEListEdit::~vqMEListEdit() { hook(false); }

void vqMEListEdit::setlsvListView(QTreeView* view, MEDataList* list)
{
    m_view = view;
    m_list = list;
    if (view)
        setParent(view->viewport());
    hide();
}

QString vqMEListEdit::Text() const { return m_txtEdit->text(); }

bool vqMEListEdit::EB_TextEditPos(int direction)
{
    const int count = m_list->Count();
    int row = m_list->Find(m_key);
    switch (direction) {
    case edStart: {
        const std::vector<int> selected = m_list->SelectedRows();
        const QModelIndex current = m_list->Selection().currentIndex();
        row = current.isValid() ? current.row() : (selected.empty() ? -1 : selected.front());
        m_column = m_shift ? kNameColumn : kValueColumn;
        break;
    }
    case edForward:
        if (m_column == kNameColumn)
            m_column = kValueColumn;
        else {
            m_column = kNameColumn;
            ++row;
        }
        break;
    case edBackward:
        if (m_column == kValueColumn)
            m_column = kNameColumn;
        else {
            m_column = kValueColumn;
            --row;
        }
        break;
    case edUp: --row; break;
    case edDown: ++row; break;
    default: vq::Raise(vq::errInvalidCall, QStringLiteral("Unknown move direction."));
    }
    if (row < 0 || row >= count)
        return false;
    const int previous = m_list->Find(m_key);
    if (previous != row) {
        m_list->Select(previous, false);
        m_list->Select(row, true);
    }
    m_list->Selection().setCurrentIndex(m_list->index(row, 0), QItemSelectionModel::NoUpdate);
    m_key = m_list->Row(row).key;
    if (m_view)
        m_view->scrollTo(m_list->index(row, m_column - 1));
    return true;
}

void vqMEListEdit::place()
{
    if (!m_view)
        return;
    const int row = m_list->Find(m_key);
    const QRect cell = m_view->visualRect(m_list->index(row, m_column - 1));
    const int viewWidth = m_view->viewport()->width();
    int width = cell.width();
    if (cell.right() > viewWidth)
        width = std::max(10, viewWidth - cell.left());
    setGeometry(cell.left(), cell.top(), width, cell.height());
    m_txtEdit->setGeometry(0, 0, width, cell.height());
    m_txtEdit->setAlignment(m_column == kValueColumn ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    m_txtEdit->setFont(m_view->font());
}

bool vqMEListEdit::EB_TextEdit(int direction)
{
    return vq::Trap(label("EB_TextEdit"), false, [&] {
        if (!m_list || !EB_TextEditPos(direction)) {
            // The cell was stored before the move: the edit only ends.
            hook(false);
            hide();
            if (m_view)
                m_view->setFocus();
            return false;
        }
        const MERow& row = m_list->Row(m_list->Find(m_key));
        m_startText = row.SubItem(m_column - 1).trimmed();
        place();
        m_txtEdit->setText(m_startText);
        hook(true);
        show();
        raise();
        m_txtEdit->setFocus();
        m_txtEdit->selectAll();
        return true;
    });
}

bool vqMEListEdit::EB_TextEditEnd(bool exit, bool focusList)
{
    return vq::TrapOk(label("EB_TextEditEnd"), [&] {
        if (m_ending)
            return;
        m_ending = true;
        const int r = m_list ? m_list->Find(m_key) : -1;
        if (r >= 0 && isVisible()) {
            const QString text = m_txtEdit->text().trimmed();
            if (text.compare(m_startText, Qt::CaseInsensitive) != 0) {
                MERow row = m_list->Row(r);
                QString shown = text;
                if (m_column == kValueColumn) {
                    row.tag = text;
                    if (DIDTValueType(text) == 1)
                        shown = DIDTValueFormat(text, true, false, m_dpString, true).ToString();
                }
                row.setSubItem(m_column - 1, shown.isEmpty() ? QStringLiteral(" ") : shown);
                m_list->setRow(r, row);
                m_startText = text;
                if (m_column == kValueColumn)
                    emit EditComplete(row.key);
            }
        }
        if (exit) {
            hook(false);
            hide();
            if (focusList && m_view)
                m_view->setFocus();
        }
        m_ending = false;
    });
}

bool vqMEListEdit::EB_TextEditMove(int direction)
{
    EB_TextEditEnd(false, false);
    m_txtEdit->clear();
    QCoreApplication::processEvents();
    return EB_TextEdit(direction);
}

bool vqMEListEdit::EB_KeyBoardFunctions(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: EB_TextEditEnd(true, true); return true;
    case Qt::Key_Escape:
        m_txtEdit->setText(m_startText);
        m_txtEdit->selectAll();
        return true;
    case Qt::Key_Up: EB_TextEditMove(edUp); return true;
    case Qt::Key_Down: EB_TextEditMove(edDown); return true;
    case Qt::Key_Tab: EB_TextEditMove(modifiers & Qt::ShiftModifier ? edBackward : edForward); return true;
    case Qt::Key_Backtab: EB_TextEditMove(edBackward); return true;
    default: return false;
    }
}

// Anything that moves the cells under the editor ends the edit through the list's focus.
void vqMEListEdit::hook(bool on)
{
    if (!m_view || on == m_hooked)
        return;
    m_hooked = on;
    QObject* watched[] = {m_view, m_view->viewport(), m_view->header()};
    for (QObject* w : watched) {
        if (on)
            w->installEventFilter(this);
        else
            w->removeEventFilter(this);
    }
    if (on) {
        auto toList = [this] {
            if (isVisible() && m_view)
                m_view->setFocus();
        };
        m_scrollV = connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, toList);
        m_scrollH = connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, this, toList);
        m_appState = connect(qApp, &QGuiApplication::applicationStateChanged, this, [toList](Qt::ApplicationState s) {
            if (s != Qt::ApplicationActive)
                toList();
        });
    } else {
        disconnect(m_scrollV);
        disconnect(m_scrollH);
        disconnect(m_appState);
    }
}

bool vqMEListEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtEdit) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (EB_KeyBoardFunctions(key->key(), key->modifiers()))
                return true;
        } else if (event->type() == QEvent::ShortcutOverride) {
            const int k = static_cast<QKeyEvent*>(event)->key();
            if (k == Qt::Key_Escape || k == Qt::Key_Return || k == Qt::Key_Enter) {
                event->accept();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && isVisible() && !m_ending) {
            EB_TextEditEnd(true, false);
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
        if (watched == m_view->header() || (watched == m_view->viewport() && event->type() == QEvent::Wheel))
            m_view->setFocus();
        break;
    case QEvent::Resize:
        if (watched == m_view)
            m_view->setFocus();
        break;
    default: break;
    }
    return false;
}
