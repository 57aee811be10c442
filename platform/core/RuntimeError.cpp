/*
 * Turns run-time error numbers into standard texts and exceptions, and carries trapped errors to
 * one process-wide sink. Raise throws a RuntimeError; the Trap templates catch it at a procedure's
 * boundary and hand number, text and label to ReportError, which calls the installed sink or
 * writes to stderr. The sink is shared state behind a mutex, while TrapLabels caches the label
 * texts.
 */
#include "RuntimeError.h"

#include <QHash>
#include <cstdio>
#include <mutex>

namespace vq {

QString ErrorDescription(long number)
{
    static const QHash<long, QString> texts = {
        {3, "Return without GoSub"},
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {7, "Out of memory"},
        {9, "Subscript out of range"},
        {10, "This array is fixed or temporarily locked"},
        {11, "Division by zero"},
        {13, "Type mismatch"},
        {28, "Out of stack space"},
        {52, "Bad file name or number"},
        {53, "File not found"},
        {54, "Bad file mode"},
        {55, "File already open"},
        {57, "Device I/O error"},
        {58, "File already exists"},
        {61, "Disk full"},
        {62, "Input past end of file"},
        {67, "Too many files"},
        {68, "Device unavailable"},
        {70, "Permission denied"},
        {71, "Disk not ready"},
        {74, "Can't rename with different drive"},
        {75, "Path/File access error"},
        {76, "Path not found"},
        {91, "Object variable or With block variable not set"},
        {94, "Invalid use of Null"},
        {321, "Invalid file format"},
        {380, "Invalid property value"},
        {424, "Object required"},
        {438, "Object doesn't support this property or method"},
        {457, "This key is already associated with an element of this collection"},
    };
    const auto it = texts.constFind(number);
    return it != texts.constEnd() ? *it : QStringLiteral("Application-defined or object-defined error");
}

// m_what is built from m_description, so the members must stay declared in this order; what()
// points into m_what, so its text lives only as long as the exception.
RuntimeError::RuntimeError(long number, QString description)
    : m_number(number)
    , m_description(description.isEmpty() ? ErrorDescription(number) : std::move(description))
    , m_what(m_description.toUtf8())
{
}

const char* RuntimeError::what() const noexcept { return m_what.constData(); }

void Raise(long number, const QString& description) { throw RuntimeError(number, description); }

namespace {
std::mutex sinkMutex;
ErrorSink& sinkSlot()
{
    static ErrorSink sink;
    return sink;
}
} // namespace

void SetErrorSink(ErrorSink sink)
{
    std::lock_guard lock(sinkMutex);
    sinkSlot() = std::move(sink);
}

void ReportError(long number, const QString& description, const QString& label)
{
    // The sink is copied under the lock and called after its release, so a sink that itself calls
    // ReportError or SetErrorSink does not deadlock on sinkMutex.
    ErrorSink sink;
    {
        std::lock_guard lock(sinkMutex);
        sink = sinkSlot();
    }
    if (sink) {
        sink(number, description, label);
        return;
    }
    std::fprintf(stderr, "%s: %s (%ld)\n", qPrintable(label), qPrintable(description), number);
}

} // namespace vq

const QString& vq::TrapLabels::Get(const char* procedure)
{
    // The address without its low three bits, modulo 256, picks the slot: 0x1000 and 0x1800 both
    // give 0 and evict each other, which costs only a lookup by name. A hit compares addresses, so
    // the text behind a pointer must not change.
    Slot& slot = m_slots[(reinterpret_cast<std::uintptr_t>(procedure) >> 3) % kSlots];
    if (slot.name == procedure)
        return *slot.label;
    auto it = m_labels.find(procedure);
    if (it == m_labels.end())
        it = m_labels.emplace(procedure, m_prefix + QLatin1StringView(procedure)).first;
    // Elements of an unordered_map keep their address when it grows, so the stored label pointer
    // stays valid.
    slot = {procedure, &it->second};
    return it->second;
}
