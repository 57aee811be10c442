#pragma once
// clsUtilix: the program's toolbox of file, folder, drive, path, array, string, number,
// window, control, list-view, text-box, menu, picture, colour, font, printer, document, shell
// and registration functions.
//
// The object is created locked: until setPassword receives the Utilix lock value
// (VQ_UTILIX_LOCK) every member returns its failure value at once, except SysGetMetrics,
// WndUnLock, FilIsTextRTFDoc and StatValue2. Each member traps its own errors, logs them
// through Kestrin as "Utilix: <member>" and returns its failure value; nothing is thrown.
//
// Paths use "/" as separator. Drives are the mounted volumes (a drive's name is its mount
// point), the recycle bin is the desktop trash and the read-only attribute is the lack of
// write permission. Array arguments are Variants holding a one-dimensional VArray with any
// lower bound; elements compare as Variants with texts ignoring case.

#include "Variant.h"
#include "UtxFile.h"
#include "clsUtilixTypes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

class QComboBox;
class QFont;
class QTreeWidgetItem;
class QWidget;

namespace vq {
class ControlArray;
class FlexGrid;
class FlexGridView;
class ListView;
class PictureBox;
} // namespace vq

class clsUtilix {
public:
    clsUtilix();
    ~clsUtilix();
    clsUtilix(const clsUtilix&) = delete;
    clsUtilix& operator=(const clsUtilix&) = delete;

    // Write-only lock. A wrong value logs "Utilix: Password:  (0)" and changes nothing.
    void setPassword(long value);

    // ---- Files, folders, drives and paths -------------------------------------------------

    // Folder and name joined by exactly one "/"; an empty folder gives the name.
    QString PathBuild(const QString& strPath, const QString& strName);
    // Existence tests; with bolShowWarning a missing item shows the error dialog (not logged).
    bool DrvExists(const QString& strDrive, bool bolShowWarning = false);
    bool FolExists(const QString& strFolder, bool bolShowWarning = false);
    bool FilExists(const QString& strFileDetails, bool bolShowWarning = false);
    // The folder's files; nullptr when the folder does not exist.
    UtxFilesRef FilList(const QString& strFolder);
    // The file object of an existing file; nullptr (and a log line, 53) otherwise.
    UtxFileRef FilGet(const QString& strFile);
    // Extension without the point; the name part; the folder of a file.
    QString FilType(const QString& strFileDetails);
    QString FilName(const QString& strFileDetails, bool bolNoEXT = false);
    QString FilFolder(const QString& strFileDetails);
    // "1000 bytes", "0.98 KB", "1.5 KB  (1,536 bytes)", "Undetermined" ...
    QString FormatFileSizes(double dblNumberofBytes, bool bolIncludeOriginalSize = false);
    // Bytes available on the path's volume; -1 when it does not exist or is not ready.
    double DrvFreeSpace(const QString& strDrive);
    // The mount point of the volume that holds the path; "" for a relative path.
    QString DrvGetName(const QString& strPath);
    double FilGetSize(const QString& strFile);        // -1 when missing
    QString FilGetModified(const QString& strFile);   // "Undetermined" when missing
    bool FilCopy(const QString& strSourceFile, const QString& strDestinationFile);
    bool FilDelete(const QString& strFile, bool bolNoRecycleBin = false);
    bool FilAttributesGet(const QString& strFileDetails, std::int16_t intAttribute);
    bool FilAttributesSet(const QString& strFileDetails, std::int16_t intAttribute);
    // Refuses to replace an existing target (false) rather than overwrite it unasked.
    bool FilRename(const QString& strSourceFile, const QString& strDestinationFile);
    bool FilValidName(const QString& strFileName);
    // \/:*?<>| and the double quote; with bolFormat separated by blanks.
    QString FilInValidChars(bool bolFormat = false);
    // The text written as Windows-1252, no line break added.
    bool FilCreate(const QString& strFileDetails, const QString& strFileString = {}, bool bolOverwrite = false);
    // One CSV record set from an array of fields; a field that is exactly CR LF ends a record.
    // An empty (or missing) delimiter becomes "," and is handed back through strDeliminator.
    bool FilCreateCSV(const QString& strFile, const vq::Variant& varFields, bool bolOverwrite = false,
                      QString* strDeliminator = nullptr);
    bool DrvIsReady(const QString& strDrive, bool bolShowWarning = false);
    bool FilIsTextRTFDoc(const QString& strFile);
    bool FilValidFormat(const QString& strFile);
    // The place of a Windows special folder (enSystemFolder); "" when Linux has none.
    QString FolSystem(std::int32_t lngFolderID);
    bool FilChanged(const QString& strOriginalFile, const QString& strTestFile);
    // Loads a text or RTF file's plain text into a vq::RichTextBox; false for another object.
    bool FilLoadtoRTF(const QString& strFile, vq::Object* objRTFBox);
    // The program's temporary folder "<private temp>/Velquor", made unless bolDoNotCreate.
    QString FolGetTemp(bool bolDoNotCreate = false);
    // A new empty file "tmp<unique>.tmp" in the folder (the temporary folder when ""); "" on failure.
    QString FilGetTemp(const QString& strFolder);
    bool DrvRemoveableMedia(const QString& strPath);

    // ---- Arrays, strings, numbers and values ----------------------------------------------

    // Upper bound; -1 for a non-array or an array without elements; 0 when locked.
    std::int32_t EnumRange(const vq::Variant& varArray);
    double AryDimCount(const vq::Variant& varArray);
    // First index whose element equals the value; -1 when none.
    double AryFindValue(const vq::Variant& varArray, const vq::Variant& varValue);
    bool AryValuesRemove(vq::Variant& varArray, const vq::Variant& varRemoveValue);
    bool AryInvert(vq::Variant& varArray);
    bool AryTransfer(const vq::Variant& varSourceArray, vq::Variant& varTargetArray, bool bolAddArray = false);
    // Ascending sort of varStartPoint..varEndPoint (Empty: the bounds); a sync array with as
    // many elements is reordered alongside, equal elements keeping their partners in order.
    bool ArySort(vq::Variant& varArray, const vq::Variant& varStartPoint = {}, const vq::Variant& varEndPoint = {},
                 vq::Variant* varSyncArray = nullptr);
    QString StrCTLCharactersReplace(const QString& strString);
    // Rounded to the places with halves to even, in the user's decimal symbol.
    QString NumFormat(const vq::Variant& varNumber, std::int16_t intDecimalPlaces);
    QString NumFormatString(std::int16_t intDecimalPlaces);
    tpNumericSetupGroup NumSetup(const QString& strNumber);
    // The word without the punctuation before and after it; the ")" that close a "(" of the
    // word stay ("f(x)." and "f(x.)" give "f(x)"). A word of punctuation alone comes back whole.
    QString FormatGetWord(const QString& strWord);
    QString StrGetFirstWord(const QString& strString);
    // The first run of "-", "." and digits: as text, or with bolReturnNumber as a Double.
    vq::Variant StrNumberGet(const QString& strString, bool bolReturnNumber = false);
    // The index of the representative value of repeated measurements. StatValue2's
    // MG_WorstCaseOT prefers the value furthest out of tolerance, then one on its limit.
    std::int32_t StatValue(const vq::Variant& varArray, enMeasGroupValue enMeasGroup,
                           const vq::Variant& varNominal = {});
    std::int32_t StatValue2(const vq::Variant& varArray, enMeasGroupValue enMeasGroup,
                            const vq::Variant& varNominal = {}, const vq::Variant& varTolMinus = {},
                            const vq::Variant& varTolPlus = {});
    // The value coerced to the type and tested against the bounds, else the default.
    vq::Variant ValueVerify(enValueTypeValue enType, const vq::Variant& varValue, const vq::Variant& varDefaultValue,
                            const vq::Variant& varLower = {}, const vq::Variant& varUpper = {});
    bool StrNumeric(const QString& strString);
    // The CR LF line holding the 1-based position; the position moves to the line's start.
    QString strLineCurrent(const QString& strString, std::int32_t& lngStartPos);

    // ---- Windows, controls, list views, text boxes, menus, scrolling, mouse and screen ----
    // A window handle is the widget itself (nullptr stands for handle 0). List views are
    // vq::ListView, control arrays vq::ControlArray, text boxes QLineEdit, QPlainTextEdit or
    // QTextEdit, flex grids vq::FlexGrid (or the vq::FlexGridView showing one).

    // Item count and highlighted count; 0 on any error, which is not reported.
    std::int32_t lsvItemCount(const vq::ListView* lsvListView);
    std::int32_t lsvItemSelectedCount(const vq::ListView* lsvListView);
    // The highlighted count (errors reported).
    std::int32_t lsvSelectedCount(const vq::ListView* lsvListView);
    std::int32_t lsvSelectedCheckBoxCount(const vq::ListView* lsvListView);
    // Whether an item has the key (ignoring case).
    bool lsvItemKeyExists(const vq::ListView* lsvListView, const QString& strKey);
    // The keys of all items / of the highlighted ones in list order, a text array from 0;
    // an array without bounds when there are none.
    vq::Variant lsvItemKeys(const vq::ListView* lsvListView);
    vq::Variant lsvItemSelectedKeys(const vq::ListView* lsvListView);
    // Highlights the item (in a single-selection list the others lose the highlight), makes it
    // the focused item and, unless bolDoNotMakeVisible, scrolls it into view.
    bool lsvItemSelect(QTreeWidgetItem* lstListItem, bool bolDoNotMakeVisible = false);
    bool lsvItemSelectAll(vq::ListView* lsvListView);
    bool lsvItemsDeselectAll(vq::ListView* lsvListView);
    bool lsvItemSelectionInvert(vq::ListView* lsvListView);
    bool lsvCheckBoxSelectAll(vq::ListView* lsvListView);
    bool lsvCheckBoxDeSelectAll(vq::ListView* lsvListView);
    // The text of the node's parent; "" for a root node.
    QString TvwNodeParentName(const QTreeWidgetItem* tvnNode);

    // Selects the first entry equal to the text (ignoring case): true; otherwise the first
    // entry (when there is one) and false.
    bool cboSelectedItemByText(QComboBox* objControl, const QString& strText);
    // The first index (lower to upper bound) whose option button is on; -1 when none.
    std::int16_t OptSelected(const vq::ControlArray& objControl);
    // Every member shown (hidden) / enabled (disabled) by the flag; false for an empty array.
    bool CtrlArrayHide(const vq::ControlArray& varControl, bool bolShow = false);
    bool CtrlArrayDisable(const vq::ControlArray& varControl, bool bolEnable = false);
    // Focuses the control when it is visible and enabled; false for no control.
    bool objFocusSet(QWidget* objOject);
    // The object name of the window's focus widget (without a control-array index); "" when none.
    QString ctrlActiveName(const QWidget* frmForm);
    // The first shown scrollable column and in it the first shown scrollable row become the
    // current cell; false when there is no such cell.
    bool msfCellSetFirstVisible(vq::FlexGrid* msfFlexGrid);
    bool msfCellSetFirstVisible(vq::FlexGridView* msfFlexGrid);

    bool TextBoxTextSelect(QWidget* txtTextBox);
    // Cut, copy, paste, insert strText, clear the selection or select all; another action
    // is reported (number 0) and gives false.
    bool TextBoxAction(QWidget* txtTextBox, enTextActionValue enTextAction, const QString& strText = QString());
    // Lines as the box shows them: wrapped lines count, as in the Windows edit control.
    // Errors are logged as "basControlSet: <member>".
    std::int32_t TextBoxLineCount(const QWidget* lngHandle);
    // The text of the 1-based shown line; "" for an empty line or one past the end.
    QString TextBoxLine(const QWidget* lngHandle, std::int32_t lngLine);
    // The 1-based shown line that holds the end of the selection.
    std::int32_t TextBoxCurrentLine(const QWidget* lngHandle);
    // Scrolls the box to its last line.
    bool TextBoxScrollEnd(QWidget* lngHandle);
    // The clipboard text as a comma list: the first of TAB, line break, "," and blank found is
    // the delimiter, the later ones become it; trailing delimiters and line breaks are dropped.
    QString CLPStringGetList();

    // The drawing lock of one window at a time (updates off); nullptr releases it, as
    // WndUnLock does. False when another window holds the lock.
    bool WndLock(QWidget* lngWindowHandle, const QString& strWindowCaption = QString());
    bool WndUnLock();
    // Raises and activates the window; false for no window or a hidden one.
    bool WndSetActive(QWidget* lngWindowHandle);
    // The window's placement: show state (1 normal, 2 minimised, 3 maximised) and its normal
    // frame in screen pixels.
    WINDOWPLACEMENT WndPlacementGet(const QWidget* wndWindow);
    // The control's client rectangle (0, 0, width, height) in twips.
    RECT ObjGetWorkArea(const QWidget* objObject);
    // The primary screen's available area in twips.
    RECT ScrGetWorkArea();
    RECT RectGet(std::int32_t lngLeft, std::int32_t lngTop, std::int32_t lngRight = 0, std::int32_t lngBottom = 0);
    // The cursor position in screen pixels.
    POINTAPI CrsGetPosition();
    // A Windows system metric (SM_CXSCREEN 0, SM_CXVSCROLL 2, SM_CXICON 11, SM_CXHSCROLL 21 ...)
    // from the screen and the style; 0 for a metric without a counterpart. No lock test.
    std::int32_t SysGetMetrics(std::int32_t lngItem);
    // Captures the mouse for the widget (grabMouse) and returns it when the capture holds,
    // nullptr otherwise; nullptr as argument releases the capture.
    QWidget* MseCapture(QWidget* lngHandle = nullptr);
    QWidget* MseCaptureGetHandle();
    // Scrolls the widget's horizontal (sbHorMove) or vertical (sbVertMove) scroll bar by the
    // scroll code: 0 line up/left, 1 line down/right, 2 page up/left, 3 page down/right, 6 top, 7 bottom.
    bool ScrollMove(QWidget* lngHandle, enScrollBarValue enScrollBar, std::int32_t enDirection);
    // The scroll bar's range, page, position and track position (sbHorInfo, sbVertInfo).
    SCROLLINFO ScrollGetInfo(const QWidget* lngHandle, enScrollBarValue enScrollBar);
    // The text shortened with "..." to the control's width in its font (0: DT_PATH_ELLIPSIS).
    // A path keeps its whole file name and loses the middle of its folder. These two trap
    // nothing: errors are raised to the caller.
    QString PathEllipseGet(const QWidget* objControl, const QString& strText, std::int32_t enStringElipsesStyle = DT_None);
    // Shows the shortened text in a text box or label; the full text goes to its "Tag"
    // property and tool tip when it was shortened (else both are emptied). False for other controls.
    bool PathEllipseDraw(QWidget* objControl, const QString& strText, std::int32_t enStringElipsesStyle = DT_None,
                         bool bolDoNotSaveString = false, bool bolDoNotSetTooltip = false);
    // Shows a popup menu built from the rows at (lngX, lngY) twips of the owner's client area
    // and returns the chosen row's intID; 0 when nothing was chosen.
    std::int32_t MenuPopup(QWidget* objObject, std::int32_t lngX, std::int32_t lngY,
                           const std::vector<tpMNUStructureGroup>& tpMNUStructure);

    // ---- Pictures, colours, fonts, printers, documents, shell and programs ----------------

    // Loads the file as the box's picture and, unless bolNoStretch, stretches it over the box
    // (with bolShrinktoFit a picture larger than the box is always stretched). False for a
    // missing file or one that is no picture (not reported).
    bool picLoad(vq::PictureBox* picPictureBox, const QString& strPicture, bool bolNoStretch = false,
                 bool bolShrinktoFit = false);
    bool picClear(vq::PictureBox* picPictureBox);
    // Paints the source's picture (the box's own without a source) over the whole box.
    bool PicStretch(vq::PictureBox* picPictureBox, const vq::PictureBox* picAlternateSource = nullptr);
    // Fills the box with a gradient from one colour to the other, in pixels; true, or Empty for
    // another direction (reported).
    vq::Variant imgGradient(vq::PictureBox* objObject, std::int16_t intR1, std::int16_t intG1, std::int16_t intB1,
                            std::int16_t intR2, std::int16_t intG2, std::int16_t intB2,
                            enDirectionValue enDirection = diHorizontal);
    // Draws the text turned by intRotation degrees (anticlockwise) in the box's fore colour;
    // x (twips) and y (scale units; 0 scale height: the box's height in twips) become the
    // pixels drawn at and are handed back.
    bool txtDrawRotated(vq::PictureBox* objObject, const QFont& FontInfo, std::int16_t intRotation, const QString& strText,
                        std::int32_t& lngX, std::int32_t& lngY, std::int32_t lngScaleHeight = 0);
    // &HBBGGRR split into red, green and blue; with bolAbsoluteRatio each divided by 256.
    tpRGBColourGroup colLongtoRGB(std::int32_t lngColour, bool bolAbsoluteRatio = false);
    // The colour chooser on the initial colour: the chosen &HBBGGRR, -1 when cancelled. Up to 16
    // custom colours (an array of &HBBGGRR) are taken from varCustomColours and, after a choice,
    // written back; a longer array fails (reported, 0).
    std::int32_t colGetColour(QWidget* lngOwnerHandle = nullptr, std::int32_t lngInitialColour = 0,
                              vq::Variant* varCustomColours = nullptr);
    // The font chooser on the font; on OK the font takes the choice and true. The colour is
    // kept as given (the chooser has no colour).
    bool FontSelect(QFont* fnFont, std::int32_t* lngColour = nullptr, QWidget* lngOwnerHandle = nullptr);
    // Bold, italic, family, size, strikethrough, underline and weight copied to the target.
    bool fnFontSet(QFont& objTargetFont, const QFont& objSourceFont);
    // Whether a font family of that name is installed (ignoring case).
    bool FontExists(const QString& strFontName);
    // The default printer's name; "" when there is none.
    QString prtName();

    // Opens the address or file with the desktop's handler; an executable file is started.
    bool WebPageOpen(const QString& strAddress);
    bool DocOpen(const QString& strDocument);
    // Prints a PDF on the default printer (every page fitted to the page); other documents are
    // opened with the desktop's handler. False when there is no printer or nothing was printed.
    bool DocPrint(const QString& strDocument);
    // Starts the program with the parameters split into arguments as a command line splits them
    // ("..." groups blanks); nothing goes through a shell. A document is opened instead.
    bool ProgramOpen(const QString& strProgram, const QString& strParameters = QString());
    // Always true: the program never runs inside a development host's interpreter.
    bool ProgramIsCompiled();
    // Fills the record with the Linux system: PlatformID kPlatformLinux, VersionName the
    // distribution's name, VersionNo the kernel's major.minor, BuildNo its patch number and
    // ServicePack the kernel's full version. Returns "".
    QString OSGetWinVersion(tpWinVersionGroup& tpWinVersion);
    // Waits the seconds; with bolPauseSystem the thread sleeps, otherwise events are processed.
    bool Pause(float sinPauseTime, bool bolPauseSystem = false);
    // Registers (unregisters) a component library through its own entry point DllRegisterServer
    // (DllUnregisterServer), run in a child process given 10 s; true when the entry reported success.
    bool FilDLLRegister(const QString& strDLLFile, bool bolUnregister = false);

private:
    // Error relay to Kestrin: a new clsErrorControl per call, unlocked, one ErrorMsg.
    bool ErrorRelay(long lngErrorNumber, const QString& strErrorDescription, const QString& strRoutineName,
                    bool bolShowUserInterface = false, bool bolDoNotLog = false, const QString& strMsg = {},
                    const QString& strMsgTitle = {}, const QString& strAdditionalInfo = {},
                    bool bolResolveError = false);

    // A member's body: the lock test, then `body` with its errors relayed under
    // "Utilix: <member>" and `fail` returned.
    template <typename R, typename F> R Member(const char* member, R fail, F&& body);
    // The same without the lock test.
    template <typename R, typename F> R MemberUnlocked(const char* member, R fail, F&& body);
    // With the lock test, errors relayed under a label of its own.
    template <typename R, typename F> R MemberLabelled(const QString& label, R fail, F&& body);
    // With the lock test, errors swallowed without a report.
    template <typename R, typename F> R MemberQuiet(R fail, F&& body);

    // A Variant holding an array with bounds.
    static bool AryInitialized(const vq::Variant& varArray);
    // Text to ANSI bytes: a fresh array takes all bytes, a sized one is filled (NUL padded).
    static bool StrToBytes(QByteArray& bytArray, const QString& strText);
    static QString BytesToStr(const QByteArray& bytArray);

    // Shared by StatValue and StatValue2.
    std::int32_t StatIndex(const vq::Variant& varArray, enMeasGroupValue enMeasGroup, const vq::Variant& varNominal,
                           const vq::Variant& varTolMinus, const vq::Variant& varTolPlus, bool bolAllowOT);

    bool m_unlocked = false;
    // NumFormat's mask cache: the mask and the places it was built for ("-1" until first use).
    QString m_numFormatMask = QStringLiteral("-1");
    std::int16_t m_numFormatPlaces = 0;
};
