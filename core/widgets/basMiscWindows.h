#pragma once
// basMisc procedures that take a window or a control: window placement in twips, the
// program's pictures, image lists and picture combos, the settings read-back of a control,
// help, and the Excel-module question. Errors go to the sink as "basMisc: <name>".

#include "Dictionary.h"
#include "ServiceHooks.h"
#include "Variant.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <vector>

class QComboBox;
class QObject;
class QTreeWidget;
class QWidget;

// A picture of the program's resources by name ("CommandBar", "Copy_S", "Information_M",
// "Question_M", "Error_M" ...), drawn from the program's picture table (vq::ProgramPicture);
// a null pixmap for an unknown name.
QPixmap LoadResPicture(const QString& name, bool asIcon = false);

// ---- window placement: "left,top,width,height,state" in twips (state 0 normal, 1 minimised,
// 2 maximised), the rectangle being the window's normal (restored) one.

QString MCFormPositionGet(const QWidget* window);
// Restores a placement clamped into the screen's work area; state 2 maximises afterwards
// (with setNormalWhenMaximised false it only maximises). A text that is not five whole
// numbers fails (error 13 reported) and the window keeps its place.
bool MCFormPositionSet(QWidget* window, const QString& placement, bool setNormalWhenMaximised = false);
// Centres the window on its owner (the work area without one).
bool MCFormPositionCentre(QWidget* window, const QWidget* owner = nullptr);
// The loaded window with that native handle; nullptr when none.
QWidget* MCFormbyHandle(quintptr handle);

// Opens the program's help file with the desktop's viewer. The viewer's tabs (modes 1 to 3
// and 5) cannot be chosen from here; every mode opens the file.
bool MCHelpShow(long mode);

// ---- choosers: one file, one or several pictures, one folder, through the object browser.

// What a chooser asks of the object browser: FormType 1 Select File, 2 Select Folder, 5 Select
// Picture; a title instead of the mode's caption; the file to select or the folder to open in.
struct ObjectBrowserRequest {
    long FormType = 1;
    QString FormTitle;
    QString File;
    QString Folder;
    bool MultiSelectImages = false;
};
// What the browser gave back after it closed: ActionReturnEvent 11 after OK, else 4.
struct ObjectBrowserResult {
    long ActionReturnEvent = 4;
    QString File;
    QString Folder;
    QStringList FileAddList;
};

struct MCBrowseHooks : vq::HookTable {
    // Shows a new object browser modally over the owner with the request's properties. Unset:
    // the choosers report an error and give nothing.
    vq::Hook<ObjectBrowserResult(const ObjectBrowserRequest&, QWidget* owner)> ObjectBrowserShow{*this,
                                                                                                 "ObjectBrowserShow"};
};
MCBrowseHooks& MCBrowseServices();

// The chosen file's full path, "" when cancelled. With `picture` the browser picks pictures;
// with `multiPicture` as well several may be chosen: the result is the first and *addList
// receives all of them (untouched when cancelled).
QString MCBrowseFile(const QString& initialFile, bool picture, QWidget* owner, const QString& title = QString(),
                     bool multiPicture = false, QStringList* addList = nullptr);
// Several files of any kind in the desktop's file dialog: their full paths, none when cancelled.
QStringList MCBrowseFiles(const QString& initialFolder, QWidget* owner, const QString& title = QString());
// The chosen folder's full path, "" when cancelled.
QString MCBrowseFolder(const QString& initialFolder, QWidget* owner);
// The desktop's open-file dialog for several files ("Select Files" when the title is empty);
// true when at least one file was chosen, the list then holding their full paths.
bool MCBrowseFileDialog(QStringList& files, const QString& title, const QString& initialFolder, QWidget* owner);

// ---- pictures

// Adds the program's picture of that name to an image list (pictures under keys, in the order
// added) under the key (the name when empty); false for an empty name or an unknown picture.
bool MCImageListLoad(vq::Dictionary<QPixmap>& list, const QString& resourceName, const QString& key = QString(),
                     bool asIcon = false);
// Lets the user pick a picture, copies a supported one into ImagesFolder (asking before a
// replace) and returns its file name; "" when cancelled, unsupported or not copied.
QString MCImageAdd(QWidget* owner = nullptr);
// Optionally clears the combo, adds the first item when not empty, then every supported
// picture of ImagesFolder by file name.
bool MCImageCBOFill(QComboBox* combo, bool clear, const QString& firstItem = QString());

// ---- lists

// The width each column of a report list needs for its header and its texts (0 for a hidden one).
std::vector<int> MCListColumnNeeds(const QTreeWidget* list);
// Sizes the columns of a report list to their contents within the list's visible width: when
// they do not all fit, column `giving` (the one with the longest texts) narrows, down to its
// header's width, and its texts are shortened in the middle.
void MCListColumnsFit(QTreeWidget* list, int giving);

// ---- settings

// Reads a control's value (line edit or combo text, check box value 0/1/2, option button
// index) and stores it in setting id/element when it differs; numeric values follow the
// decimal-separator rules, wholeNumber rounds down. True (and newValue set) when stored.
bool MCSTChanged(QObject* control, long settingId, long element, vq::Variant& newValue, bool validate = false,
                 bool numeric = false, bool wholeNumber = false);

// ---- Excel conversion module

// Says whether the module is installed (unless quiet) or offers to install it. True.
bool MCExcelModuleInstalledStatus(bool quiet);
