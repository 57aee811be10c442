#pragma once
// clsUtilix: the program's toolbox of file, folder, drive, path, array, string and number
// functions (window, control, picture, colour, font, printer and shell functions join it).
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
    QString FormatGetWord(const QString& strWord);
    QString StrGetFirstWord(const QString& strString);
    // The first run of "-", "." and digits: as text, or with bolReturnNumber as a Double.
    vq::Variant StrNumberGet(const QString& strString, bool bolReturnNumber = false);
    // The index of the representative value of repeated measurements.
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
    // ---- Pictures, colours, fonts, printers, documents, shell and programs ----------------
    // (their members follow here)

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
