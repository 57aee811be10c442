#pragma once
#include <QString>
#include <QStringList>

class QImage;
class QWidget;

namespace vqtest {
// The per-process sandbox folder that HOME and the XDG folders point into.
QString SandboxFolder();
// Writes `bytes` to `path` (creating folders); returns false on failure.
bool WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

// Saves what the widget shows as "<name>.png" in the build folder's "grabs" folder, to be
// looked at; returns the file's path.
QString GrabSave(QWidget* widget, const QString& name);
QString ImageSave(const QImage& image, const QString& name);

// The running test's own folder "<sandbox>/<suite>.<test>" (made when missing).
QString TestFolder();

// Makes `into` the error sink: each report is appended as "label|number|description", or as
// the label alone with labelsOnly. vq::SetErrorSink({}) removes it.
void ErrorSinkRecord(QStringList& into, bool labelsOnly = false);

// Makes a folder unwritable for as long as it lives: mode 0555 for an ordinary user, the
// immutable flag for root (whom permission bits do not stop). Locked() is false where
// neither works (root in a container without the flag).
class FolderLock {
public:
    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool Locked() const { return m_locked; }

private:
    bool immutable(bool on);
    QByteArray m_dir;
    bool m_locked = false;
};
} // namespace vqtest
