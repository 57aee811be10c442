/*
 * Gathers helpers that work on windows, list and combo controls, file choosers and settings, with
 * their bodies run inside vq::Trap or TrapOk so that a raised error ends in a fallback result.
 * Placement works in twips: Get writes a text, Set reads it and clamps it to the work area, and
 * Centre computes such a text and leaves the move to Set. The file, picture and folder choosers
 * build a request for the object browser hook, while the choosers for several files use Qt's file
 * dialog. Dialogs that are run here are armed with DialogTestHook just before exec().
 */
#include "basMiscWindows.h"

#include "DialogTestHook.h"
#include "ProgramPictures.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "Units.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basSettingsTable.h"
#include "basVelquor.h"
#include "clsUtilix.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// Builds the error label, for example "basMisc: MCHelpShow".
QString label(const char* procedure) { return QStringLiteral("basMisc: ") + QLatin1String(procedure); }

// The index of an option button in its control array: the "Index" property, else the
// number in its object name "name(n)".
bool optionIndex(const QObject* control, long* index)
{
    // The property wins over the name. Without it, an object named "optSize(2)" gives 2; a name
    // that does not end in a bracketed number gives false and leaves *index unset, so callers must
    // test the result.
    const QVariant prop = control->property("Index");
    if (prop.isValid()) {
        *index = prop.toLongLong();
        return true;
    }
    static const QRegularExpression indexed(QStringLiteral("\\((\\d+)\\)$"));
    const QRegularExpressionMatch m = indexed.match(control->objectName());
    if (!m.hasMatch())
        return false;
    *index = m.captured(1).toLong();
    return true;
}

} // namespace

QPixmap LoadResPicture(const QString& name, bool asIcon)
{
    Q_UNUSED(asIcon); // every picture is drawn at its own size, icon or not
    return vq::ProgramPicture(name);
}

// ---- window placement ------------------------------------------------------------------------

QString MCFormPositionGet(const QWidget* window)
{
    return vq::Trap(label("MCFormPositionGet"), QString(), [&] {
        if (!window)
            vq::Raise(vq::errObjectRequired);
        // The normal rectangle is the restored one even while the window is maximised or
        // minimised, which is why the state is kept as a separate fifth number.
        const WINDOWPLACEMENT placement = Utilix().WndPlacementGet(window);
        const RECT& r = placement.rcNormalPosition;
        const long left = std::lround(vq::PixelsToTwipsX(r.left));
        const long top = std::lround(vq::PixelsToTwipsY(r.top));
        const long right = std::lround(vq::PixelsToTwipsX(r.Right));
        const long bottom = std::lround(vq::PixelsToTwipsY(r.Bottom));
        const int state = placement.showCmd == 2 ? 1 : placement.showCmd == 3 ? 2 : 0; // minimised, maximised
        // Edges are converted to twips and rounded first, then subtracted. At 15 twips per pixel,
        // a window from 100 to 500 pixels across gives left 1500, right 7500 and so width 6000.
        return QStringLiteral("%1,%2,%3,%4,%5").arg(left).arg(top).arg(right - left).arg(bottom - top).arg(state);
    });
}

bool MCFormPositionSet(QWidget* window, const QString& placement, bool setNormalWhenMaximised)
{
    return vq::Trap(label("MCFormPositionSet"), false, [&] {
        if (!window)
            vq::Raise(vq::errObjectRequired);
        const QStringList parts = placement.split(QLatin1Char(','));
        // All five parts are checked and converted before the window is touched, so a bad text
        // raises while the window still has its old place and state.
        if (parts.size() != 5)
            vq::Raise(vq::errTypeMismatch);
        long v[5];
        for (int i = 0; i < 5; ++i) {
            double number = 0;
            if (!vq::ParseNumber(parts[i], &number))
                vq::Raise(vq::errTypeMismatch);
            v[i] = std::lround(number);
        }
        long left = v[0], top = v[1], width = v[2], height = v[3];
        const long state = v[4];
        // This path ignores the rectangle in the text; the window's own current geometry stays its
        // normal one.
        if (state == 2 && !setNormalWhenMaximised) {
            window->setWindowState(Qt::WindowMaximized);
            return true;
        }
        // The work area less the window's frame (known once the window is on screen).
        RECT area = Utilix().ScrGetWorkArea();
        // setGeometry places the client area without the frame, so the work area is shrunk by the
        // frame's margins; otherwise the title bar or borders could end up outside it. Until the
        // window has a known frame both rectangles are equal and the margins are 0.
        const QRect frame = window->frameGeometry();
        const QRect client = window->geometry();
        area.left += std::lround(vq::PixelsToTwipsX(client.left() - frame.left()));
        area.top += std::lround(vq::PixelsToTwipsY(client.top() - frame.top()));
        area.Right -= std::lround(vq::PixelsToTwipsX(frame.right() - client.right()));
        area.Bottom -= std::lround(vq::PixelsToTwipsY(frame.bottom() - client.bottom()));
        // The size is cut before the position is moved. Because the width then fits the area,
        // pulling the right edge in cannot push the left edge out again. With an area from 0 to
        // 19200, a width of 6000 and a left of 15000, the right edge would be 21000, so left
        // becomes 13200.
        width = std::min(width, long(area.Right - area.left));
        height = std::min(height, long(area.Bottom - area.top));
        left = std::max(left, long(area.left));
        top = std::max(top, long(area.top));
        if (left + width > area.Right)
            left = area.Right - width;
        if (top + height > area.Bottom)
            top = area.Bottom - height;
        // The placement is the window's normal rectangle, as MCFormPositionGet reads it back.
        window->setWindowState(Qt::WindowNoState);
        window->setGeometry(qRound(vq::TwipsToPixelsX(left)), qRound(vq::TwipsToPixelsY(top)),
                            qRound(vq::TwipsToPixelsX(width)), qRound(vq::TwipsToPixelsY(height)));
        // Maximising comes after setGeometry so that the rectangle just set is the one the window
        // returns to when restored. State 1 is not handled here: a placement saved while minimised
        // comes back as a normal window.
        if (state == 2)
            window->setWindowState(Qt::WindowMaximized);
        return true;
    });
}

bool MCFormPositionCentre(QWidget* window, const QWidget* owner)
{
    return vq::Trap(label("MCFormPositionCentre"), false, [&] {
        if (!window)
            vq::Raise(vq::errObjectRequired);
        double refLeft, refTop, refWidth, refHeight;
        if (owner) {
            // The owner's rectangle is in pixels and is converted to twips; the work area used
            // without an owner is already in twips and is taken as it is.
            const QRect frame = owner->geometry();
            refLeft = vq::PixelsToTwipsX(frame.left());
            refTop = vq::PixelsToTwipsY(frame.top());
            refWidth = vq::PixelsToTwipsX(frame.width());
            refHeight = vq::PixelsToTwipsY(frame.height());
        } else {
            const RECT area = Utilix().ScrGetWorkArea();
            refLeft = area.left;
            refTop = area.top;
            refWidth = area.Right - area.left;
            refHeight = area.Bottom - area.top;
        }
        // A window not shown yet has no size of its own: centre it at the size showing it
        // would give it, or it keeps its placeholder size's corner and hangs off the owner.
        if (!window->isVisible() && !window->testAttribute(Qt::WA_Resized))
            window->adjustSize();
        const QRect frame = window->geometry();
        const long width = std::lround(vq::PixelsToTwipsX(frame.width()));
        const long height = std::lround(vq::PixelsToTwipsY(frame.height()));
        // Half the difference in size is added to the reference corner: an owner at 3000 with
        // width 9000 and a window of width 6000 give 3000 + 1500 = 4500. A window larger than its
        // owner gets a corner left of or above the owner's, which MCFormPositionSet then clamps to
        // the work area.
        const long left = std::lround(refLeft + (refWidth - width) / 2.0);
        const long top = std::lround(refTop + (refHeight - height) / 2.0);
        // A maximised window passes state 2 with setNormalWhenMaximised false, so
        // MCFormPositionSet keeps it maximised and the computed corner is not used.
        const int state = window->isMinimized() ? 1 : window->isMaximized() ? 2 : 0;
        return MCFormPositionSet(window, QStringLiteral("%1,%2,%3,%4,%5").arg(left).arg(top).arg(width).arg(height).arg(state),
                                 false);
    });
}

QWidget* MCFormbyHandle(quintptr handle)
{
    return vq::Trap(label("MCFormbyHandle"), static_cast<QWidget*>(nullptr), [&]() -> QWidget* {
        // Zero must be refused first, because a widget with no native window yet reports 0 from
        // internalWinId() and would match.
        if (handle == 0)
            return nullptr;
        // internalWinId() only reads the handle; winId() would create a native window for widgets
        // that have none.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->internalWinId() == handle)
                return w;
        return nullptr;
    });
}

bool MCHelpShow(long mode)
{
    return vq::Trap(label("MCHelpShow"), false, [&] {
        Q_UNUSED(mode);
        const QString file = VQHelpFile();
        // A help file that is not set or not on disk gives false without an error report.
        // Otherwise the result is whether the desktop accepted the request to open it.
        if (file.isEmpty() || !QFileInfo::exists(file))
            return false;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    });
}

// ---- pictures --------------------------------------------------------------------------------

bool MCImageListLoad(vq::Dictionary<QPixmap>& list, const QString& resourceName, const QString& key, bool asIcon)
{
    return vq::Trap(label("MCImageListLoad"), false, [&] {
        // An empty name is a quiet false, while a name without a picture raises and so is reported
        // before the fallback false is returned.
        if (resourceName.isEmpty())
            return false;
        const QPixmap picture = LoadResPicture(resourceName, asIcon);
        if (picture.isNull())
            vq::Raise(vq::errInvalidCall, QStringLiteral("Resource not found: ") + resourceName);
        list.Add(key.isEmpty() ? resourceName : key, picture);
        return true;
    });
}

namespace {

// Runs the desktop's file dialog for several files modally: the chosen paths, none when cancelled.
QStringList browseFiles(QWidget* owner, const QString& title, const QString& start)
{
    QFileDialog dialog(owner, title);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    // Without a start folder the dialog keeps its own default directory.
    if (!start.isEmpty())
        dialog.setDirectory(start);
    DialogTestHook::Arm(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace

MCBrowseHooks& MCBrowseServices() { return vq::HookTableNamed<MCBrowseHooks>("MCBrowseServices"); }

namespace {

ObjectBrowserResult objectBrowserShow(const ObjectBrowserRequest& request, QWidget* owner)
{
    // There is no trap here: the error for an unset hook passes up to the trap of the calling
    // chooser, which reports it under that chooser's name and returns its empty result.
    const auto& show = MCBrowseServices().ObjectBrowserShow;
    if (!show)
        vq::Raise(vq::errInvalidCall, QStringLiteral("The object browser is not available."));
    return show(request, owner);
}

} // namespace

QString MCBrowseFile(const QString& initialFile, bool picture, QWidget* owner, const QString& title, bool multiPicture,
                     QStringList* addList)
{
    return vq::Trap(label("MCBrowseFile"), QString(), [&] {
        ObjectBrowserRequest request;
        request.FormType = picture ? 5 : 1;
        request.FormTitle = title;
        request.File = initialFile;
        request.MultiSelectImages = multiPicture;
        const ObjectBrowserResult result = objectBrowserShow(request, owner);
        // An answer other than 11 counts as cancelled. The check stands before the list is copied,
        // so a cancelled browser leaves *addList alone.
        if (result.ActionReturnEvent != 11)
            return QString();
        if (multiPicture && addList)
            *addList = result.FileAddList;
        return result.File;
    });
}

QStringList MCBrowseFiles(const QString& initialFolder, QWidget* owner, const QString& title)
{
    return vq::Trap(label("MCBrowseFiles"), QStringList(), [&] {
        return browseFiles(owner, title.isEmpty() ? QStringLiteral("Select Files") : title, initialFolder);
    });
}

QString MCBrowseFolder(const QString& initialFolder, QWidget* owner)
{
    return vq::Trap(label("MCBrowseFolder"), QString(), [&] {
        ObjectBrowserRequest request;
        request.FormType = 2;
        request.Folder = initialFolder;
        const ObjectBrowserResult result = objectBrowserShow(request, owner);
        return result.ActionReturnEvent == 11 ? result.Folder : QString();
    });
}

bool MCBrowseFileDialog(QStringList& files, const QString& title, const QString& initialFolder, QWidget* owner)
{
    return vq::Trap(label("MCBrowseFileDialog"), false, [&] {
        // An error inside MCBrowseFiles is trapped there and arrives here as an empty list, the
        // same as a cancel. The caller's list is replaced only after this check, so its old
        // contents survive both cases.
        const QStringList chosen = MCBrowseFiles(initialFolder, owner, title);
        if (chosen.isEmpty())
            return false;
        files = chosen;
        return true;
    });
}

QString MCImageAdd(QWidget* owner)
{
    return vq::Trap(label("MCImageAdd"), QString(), [&] {
        const QString path = MCBrowseFile(QString(), true, owner);
        // The empty path is tested first, so a cancelled chooser does not reach the support check.
        if (path.isEmpty() || !MCImageSupported(path, true, owner))
            return QString();
        clsUtilix& utx = Utilix();
        const QString name = utx.FilName(path);
        const QString target = utx.PathBuild(gProgramState().ImagesFolder, name);
        // The copy must succeed before the name is given out, since the result is a bare file name
        // that is looked up in ImagesFolder and not the path the user picked.
        if (!MCFileAction(faCopy, path, target))
            return QString();
        return name;
    });
}

bool MCImageCBOFill(QComboBox* combo, bool clear, const QString& firstItem)
{
    return vq::Trap(label("MCImageCBOFill"), false, [&] {
        if (!combo)
            vq::Raise(vq::errObjectRequired);
        // Without clear, the first item and the pictures are appended to what the combo already
        // holds.
        if (clear)
            combo->clear();
        if (!firstItem.isEmpty())
            combo->addItem(firstItem);
        // When there is no file list the loop is skipped and the result is still true, with the
        // combo holding just the first item if one was given.
        if (const UtxFilesRef files = Utilix().FilList(gProgramState().ImagesFolder))
            for (const UtxFileRef& file : *files)
                if (MCImageSupported(file->Path()))
                    combo->addItem(file->Name());
        return true;
    });
}

// ---- lists ------------------------------------------------------------------------------------

std::vector<int> MCListColumnNeeds(const QTreeWidget* list)
{
    // A column needs the larger of its contents and its header, plus the air: texts of 80 pixels
    // under a header of 50 give 86. Hidden columns keep 0, so the result can be indexed by column
    // number and summed directly.
    const QHeaderView* header = list->header();
    const QAbstractItemView* view = list; // the tree hides the view's public measure
    constexpr int air = 6;                // between a column's text and the next column
    std::vector<int> needs(static_cast<std::size_t>(list->columnCount()), 0);
    for (int c = 0; c < list->columnCount(); ++c)
        if (!list->isColumnHidden(c))
            needs[c] = std::max(view->sizeHintForColumn(c), header->sectionSizeHint(c)) + air;
    return needs;
}

void MCListColumnsFit(QTreeWidget* list, int giving)
{
    vq::TrapOk(label("MCListColumnsFit"), [&] {
        if (!list)
            vq::Raise(vq::errObjectRequired);
        const std::vector<int> needs = MCListColumnNeeds(list);
        int total = 0;
        for (int need : needs)
            total += need;
        // The width inside the frame, less the scroll bar the rows will need.
        int available = list->width() - 2 * list->frameWidth();
        const int rows = list->topLevelItemCount();
        // The scroll bar is predicted from the rows, as it may not be showing yet. The first row's
        // height stands for all of them and only top-level items are counted. With 30 rows of 18
        // pixels, 540 is compared with the list's height less header and frame; if that is 374,
        // the bar's width is taken off.
        const int rowHeight = rows > 0 ? static_cast<const QAbstractItemView*>(list)->sizeHintForRow(0) : 0;
        if (rows * rowHeight > list->height() - list->header()->sizeHint().height() - 2 * list->frameWidth())
            available -= list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
        list->setTextElideMode(Qt::ElideMiddle);
        for (int c = 0; c < list->columnCount(); ++c) {
            if (list->isColumnHidden(c))
                continue;
            int width = needs[c];
            // Only the giving column absorbs the shortfall. With a total of 500, 420 available and
            // a need of 200, it gets 200 - 80 = 120, but not less than its header; the others keep
            // their full need, so the columns can still be wider than the list once that floor is
            // reached. An index that matches no visible column narrows nothing.
            if (c == giving && total > available)
                width = std::max(list->header()->sectionSizeHint(c), width - (total - available));
            list->setColumnWidth(c, width);
        }
    });
}

// ---- settings --------------------------------------------------------------------------------

bool MCSTChanged(QObject* control, long settingId, long element, vq::Variant& newValue, bool validate, bool numeric,
                 bool wholeNumber)
{
    return vq::Trap(label("MCSTChanged"), false, [&] {
        vq::Variant value;
        QString text;
        bool isText = false;
        // The casts pick the reading by control type. A null control fails them all, as does an
        // unsupported type, and ends in the plain false below.
        if (auto* line = qobject_cast<QLineEdit*>(control)) {
            text = line->text();
            isText = true;
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            text = combo->currentText();
            isText = true;
        } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
            value = static_cast<int>(check->checkState() == Qt::Checked ? 1 : check->checkState() == Qt::Unchecked ? 0 : 2);
        } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
            long index = 0;
            // An option button whose index cannot be found stores nothing. Its checked state is
            // not looked at, so the index is taken even from a button that is not selected.
            if (!optionIndex(option, &index))
                return false;
            value = static_cast<int>(index);
        } else {
            return false;
        }

        if (numeric) {
            // A check box or option value goes through its text form here, so after this step the
            // value is a double for any control. With wholeNumber, 7.9 becomes 7 and -2.5 becomes
            // -3, because floor goes towards minus infinity.
            double number = MCEntryNumber(isText ? text : value.ToString());
            if (wholeNumber)
                number = std::floor(number);
            value = number;
        } else if (isText) {
            value = text;
        }

        // The comparison is made after the numeric conversion, so an entry that differs only in
        // the way it is written does not count as a change. False therefore means unchanged as
        // well as refused, and newValue is untouched in both cases.
        if (value.Equals(INIValueGet(settingId, element)))
            return false;
        // newValue is assigned after this call succeeds, so the caller never sees a value that was
        // not accepted by INIValueSet.
        if (!INIValueSet(settingId, value, element, QString(), validate))
            return false;
        newValue = value;
        return true;
    });
}

// ---- Excel conversion module -----------------------------------------------------------------

bool MCExcelModuleInstalledStatus(bool quiet)
{
    return vq::Trap(label("MCExcelModuleInstalledStatus"), false, [&] {
        const QString title = QStringLiteral("Velquor Dovrane");
        if (MCExcelModuleExists()) {
            // quiet silences just this message; the question further down is asked even with quiet
            // set.
            if (!quiet) {
                QMessageBox box(QMessageBox::NoIcon, title, QStringLiteral("Excel Convert Module is Installed."),
                                QMessageBox::Ok);
                DialogTestHook::Arm(box, box.text());
                box.exec();
            }
            return true;
        }
        QMessageBox box(QMessageBox::NoIcon, title,
                        QStringLiteral("Excel Convert Module is not installed.  Do you want to install it?"),
                        QMessageBox::Yes | QMessageBox::No);
        // Arming must come before exec(), which does not return until the box is closed; the box's
        // text is passed so that the test record shows which question was asked.
        DialogTestHook::Arm(box, box.text());
        if (box.exec() == QMessageBox::Yes) {
            const QString folder = gProgramState().ProgramFolder;
            // The current directory is set to the program folder before the batch file there is
            // started, so that relative paths are resolved against that folder.
            QDir::setCurrent(folder);
            PathSetToApp();
            Utilix().ProgramOpen(Utilix().PathBuild(folder, QStringLiteral("DllRegister.bat")));
            Utilix().Pause(2);
        }
        // The result is true after No as well as after Yes, so it does not tell whether the module
        // is installed; false comes only from a trapped error.
        return true;
    });
}
