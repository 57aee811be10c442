#pragma once
// The session file of the program (".vqm"): both matrices in one tab-separated text file in
// Windows-1252 with CR LF line ends, saved, opened, merged and asked for; the pictures of the
// data matrix saved beside it; and the job-information file "VQ_JobInfo.txt" of the outside
// program.
//
// Record layout: each value followed by one TAB, the record's tag last ("FT:", "AX:" ...). An
// unset value is written "~", a TAB inside a text "[TAB]"; line breaks inside a value are
// written as they are, so such a record spans several lines. A file that holds text
// Windows-1252 lacks is written as UTF-8 with a byte-order mark; reading honours the mark.
//
// While a session file is open the program holds an advisory lock on it (flock, exclusive):
// another instance of the program cannot open, save or lock it until the next save, open or
// clear of the data matrix releases it.
//
// Every procedure traps its own errors and returns false or "" after one.

#include "ServiceHooks.h"

#include <QString>

#include <functional>

class clsDataMatrix;

// ---- services of the windows and of other readers -----------------------------------------
struct DIFileHooks : vq::HookTable {
    // The file-action dialog frmLoadSave: folder and proposed name (no extension), form type
    // 1 Save As, 2 Open, 3 Merge; returns its ActionReturnType (11 when a file was chosen) and
    // the chosen full path in file. Unset: nothing can be chosen (4).
    vq::Hook<long(const QString& folder, const QString& name, long formType, QString& file)> LoadSaveDialog{*this, "LoadSaveDialog"};
    // Readers of the XML matrix file and of the older ".vdm" file into a private matrix.
    // Unset: such a file holds no data this program can read.
    vq::Hook<bool(const QString& path, clsDataMatrix& matrix)> OpenXML{*this, "OpenXML"};
    vq::Hook<bool(const QString& path, clsDataMatrix& matrix)> OpenPPAP{*this, "OpenPPAP"};
};
DIFileHooks& DIFileServices();

// ---- the session file --------------------------------------------------------------------------

// Writes both matrices to the path; asks for a file with saveAs, an empty path or a missing
// folder. True when the file was written.
bool DIMXSave(const QString& path, bool saveAs);
// Opens a matrix file (replacing the matrices, or with merge adding its samples to the data
// matrix). False when nothing was done.
bool DIMXOpen(const QString& path, bool askFile, bool merge);
// "Do you want to save the current data?": true when the caller may go on.
bool DIMXSaveQuery();
// The number of distinct PPAP item numbers (axis information 30) of the data matrix.
long DIPPAPItemCount();
// The file dialog in front of save, open and merge: the chosen full path, "" when cancelled.
QString DIMXOpenSaveDialog(const QString& path, bool save, bool merge);

// The session file lock: taken on the named file, released by the next save, open or clear.
// DIMXFileLock gives false with error 70 when another process holds a lock on it.
bool DIMXFileLock(const QString& path);
void DIMXFileClose();
QString DIMXFileLocked(); // the path held, "" when none
// True when another process (or another open of this one) holds a lock on the file, so it can
// be neither read nor replaced now.
bool DIMXFileInUse(const QString& path);

// ---- pictures and job information ------------------------------------------------------------

// The image file of slot n of a matrix file, without extension: "<folder>/<name>(IMnn)".
QString DIMXImageFileBase(const QString& matrixPath, long slot);
// Copies the matrix's pictures beside the matrix file and points the slots at the copies.
bool DIMXSaveImages(const QString& matrixPath);
// Writes "VQ_JobInfo.txt" into the folder, with the feature list when withFeatures.
bool DIMXSaveCIFile(const QString& folder, bool withFeatures);

// The version the writer puts into the header; a file whose values need the extended form of
// the written values (a literal "~", a line that reads as a record tag, a literal "[TAB]")
// carries the extended version, the newest one this program reads.
inline const QString kMatrixFileVersion = QStringLiteral("V2.2");
inline const QString kMatrixFileVersionExtended = QStringLiteral("V2.3");
