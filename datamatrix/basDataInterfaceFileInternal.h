#pragma once
// Shared between the writer and the reader of the session file and the job-information file:
// the session lock's raw calls and the handling of the two kinds of failure the file procedures
// tell apart (70, the file in use by another program, and any other error).

#include "RuntimeError.h"
#include "Variant.h"
#include "basDataInterfaceInternal.h"

#include <QString>

#include <functional>
#include <vector>

class clsDataMatrix;

namespace difile {

using di::Busy;

// The trap of the file procedures. Error 70 (the file in use by another program) runs inUse
// when one is given; any other error is reported under label and runs failed. Both give false;
// otherwise the body's own result.
template <typename F>
bool FileTrap(const QString& label, F&& body, const std::function<void()>& inUse, const std::function<void()>& failed)
{
    bool error = false, denied = false;
    const auto sink = [&](long number, const QString& description, const QString& where) {
        error = true;
        denied = number == vq::errPermissionDenied && inUse;
        if (!denied)
            vq::ReportError(number, description, where);
    };
    const bool result = vq::TrapTo(vq::ErrorSink(sink), label, false, std::forward<F>(body));
    if (!error)
        return result;
    if (denied)
        inUse();
    else if (failed)
        failed();
    return false;
}

// The two failure boxes of a save: "File in Use" for the path, and the unknown error.
void SaveInUseShow(const QString& path);
void SaveFailedShow();

// Why a file could not be written or read, for the message the user sees.
enum class Failure { InUse, Denied, PathMissing, DiskFull, Invalid };
// The kind of a failed write from its error number (errno).
Failure WriteFailure(int error);
// The message of a failed save or open of the file.
void SaveFailureShow(const QString& path, Failure failure);
void OpenFailedShow(const QString& path, Failure failure);

// The pictures of a save: new ones are written under temporary names and the slots point at
// their final names before the session file is written; only after it is written are the old
// files removed and the new ones renamed (commit); after a failed write the new ones are
// removed and the slots put back (rollback), so the old file keeps its pictures.
struct ImagePlan {
    struct Saved {
        long slot;
        QString temporary, final;
        vq::Variant before;
    };
    std::vector<Saved> saved;
    std::vector<QString> stale;
    bool ok = true; // every picture to be saved was written
};
ImagePlan ImagesPrepare(const QString& matrixPath);
bool ImagesCommit(ImagePlan& plan);
void ImagesRollback(ImagePlan& plan);

// Takes the session lock on the file: 0 when held, 70 when another process holds a lock on
// it (or it cannot be opened for lack of permission), another error number otherwise.
long LockTake(const QString& path);
// Tests whether a file could be read or replaced now: 0, or 70 when another process locks it.
long LockProbe(const QString& path, bool exclusive);

// ---- the written form of a value --------------------------------------------------------------
//
// A value is written as it is, a TAB as "[TAB]", an unset value as "~". Three kinds of text
// would not come back from that form, so they are written in the extended form, which a file
// marks with the version kMatrixFileVersionExtended. "[~]" stands for nothing: it follows a
// value that is literally "~", a line of a value that would read as a record tag, and the "["
// of a literal "[TAB]" or "[~]". An older reader reads all of these as plain text.

// The record tags ("HD:", "FT:", "SAC:" ...); None for any other field.
enum class Tag { None, HD, DM, SM, SMR, FT, AX, AC, PL, IM, SDM, SSM, SSMR, SFT, SAX, SAC, SPL, SIM };
Tag TagOf(QStringView field);
inline bool IsRecordTag(QStringView field) { return TagOf(field) != Tag::None; }
// The written form of a text value; sets *extended when it needs the extended reading.
QString ValueWritten(const QString& text, bool* extended);
// The text of a field: "[TAB]" gives TAB; with extended also "[~]" gives nothing.
QString ValueRead(QStringView field, bool extended);

// The number of distinct PPAP item numbers (AxisInfo 30) of a matrix, as the header holds it.
long PPAPItemCount(const clsDataMatrix& matrix);

// Marks the session path that a ".vdm" open leads to ("" clears it): saving to it asks before
// an existing file of that name is replaced.
void ConvertedSessionSet(const QString& path);

} // namespace difile
