#pragma once
// Run-time errors with the numbers and texts the program's callers test for,
// and the one trap pattern every public procedure uses at its boundary.

#include <QString>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace vq {

// Error numbers the code relies on.
enum ErrNumber : long {
    errInvalidCall = 5,        // Invalid procedure call or argument
    errOverflow = 6,
    errSubscript = 9,          // Subscript out of range
    errArrayLocked = 10,
    errDivByZero = 11,
    errTypeMismatch = 13,
    errBadFileName = 52,
    errFileNotFound = 53,
    errBadFileMode = 54,
    errFileAlreadyOpen = 55,
    errIO = 57,
    errFileExists = 58,
    errDiskFull = 61,
    errDeviceUnavailable = 68,
    errPermissionDenied = 70,
    errDiskNotReady = 71,
    errRenameAcrossDrives = 74,
    errPathFileAccess = 75,
    errPathNotFound = 76,
    errObjectNotSet = 91,
    errInvalidUseOfNull = 94,
    errInvalidFormat = 321,
    errInvalidPropertyValue = 380,
    errKeyExists = 457,
    errObjectRequired = 424,
};

// The standard description of a run-time error number ("File not found" for 53 ...).
QString ErrorDescription(long number);

class RuntimeError : public std::exception {
public:
    explicit RuntimeError(long number, QString description = {});
    long Number() const { return m_number; }
    const QString& Description() const { return m_description; }
    const char* what() const noexcept override;

private:
    long m_number;
    QString m_description;
    QByteArray m_what;
};

// Raise a run-time error; an empty description takes the standard one.
[[noreturn]] void Raise(long number, const QString& description = {});

// Where trapped errors go: number, description and the procedure's label ("clsAxis: Value").
using ErrorSink = std::function<void(long number, const QString& description, const QString& label)>;

// The program-wide sink (the application core installs its error reporter here);
// without one, errors are written to stderr.
void SetErrorSink(ErrorSink sink);
void ReportError(long number, const QString& description, const QString& label);

// Run `body`; on a run-time error (or any std::exception) report it to `sink` with `label`
// and return `failValue`. Nothing is rethrown.
template <typename R, typename F>
R TrapTo(const ErrorSink& sink, const QString& label, R failValue, F&& body)
{
    try {
        return std::forward<F>(body)();
    } catch (const RuntimeError& e) {
        sink(e.Number(), e.Description(), label);
    } catch (const std::bad_alloc&) {
        sink(7, QStringLiteral("Out of memory"), label);
    } catch (const std::exception& e) {
        sink(errInvalidCall, QString::fromUtf8(e.what()), label);
    }
    return failValue;
}

// The same through the program-wide sink.
template <typename R, typename F>
R Trap(const QString& label, R failValue, F&& body)
{
    return TrapTo(ErrorSink(&ReportError), label, std::move(failValue), std::forward<F>(body));
}

// For procedures without a result: returns true on success (the stored numeric True is -1;
// callers that need the numeric flag use vbTrue below).
template <typename F>
bool TrapOk(const QString& label, F&& body)
{
    return Trap(label, false, [&] { std::forward<F>(body)(); return true; });
}

inline constexpr short vbTrue = -1;

// The trap labels of one module, prefix + procedure name, each built once: a procedure called
// for every value of a large grid would otherwise build its label text on every call.
class TrapLabels {
public:
    explicit TrapLabels(const char* prefix) : m_prefix(QString::fromLatin1(prefix)) {}
    const QString& Get(const char* procedure);

private:
    // Procedure names are literals: a small table by the name's address answers almost every
    // call; the labels themselves are kept by name.
    struct Slot {
        const char* name = nullptr;
        const QString* label = nullptr;
    };
    static constexpr std::size_t kSlots = 256;
    QString m_prefix;
    std::array<Slot, kSlots> m_slots{};
    std::unordered_map<std::string, QString> m_labels;
};
inline constexpr short vbFalse = 0;

} // namespace vq
