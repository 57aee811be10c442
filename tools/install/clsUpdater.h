#pragma once
// The update run of Install without its window: where the package and the program folder
// are, their versions, and the run that copies the package into the program folder.
//
// A run never leaves a half-updated program folder: the whole package is checked against its
// manifest first, every file is staged in a folder inside the program folder (so putting it
// in place is a rename on one filesystem), each file replaced is moved aside first, and on
// any failure the files moved aside come back and the new files and folders are removed
// before the failure is reported. Nothing from the package is run.

#include "basUpdateFiles.h"
#include "basUpdateVersion.h"
#include "clsUpdateManifest.h"

#include <QString>

#include <functional>

class clsUpdater {
public:
    // Progress colours (RGB whole numbers).
    static constexpr long ColourStep = 0;
    static constexpr long ColourFailure = 255;
    static constexpr long ColourSuccess = 49152;

    using LineSink = std::function<void(const QString& text, long colour)>;

    // `installFolder`: the folder of Install itself, which holds "Velquor Update".
    explicit clsUpdater(const QString& installFolder);
    virtual ~clsUpdater() = default;

    QString InstallFolder() const { return m_installFolder; }
    QString PackageFolder() const;
    // The package holds the program file and its version can be read.
    bool PackageFound() const;
    UpdateVersion PackageVersion() const;

    // A program folder: it holds the program file with a readable version.
    static bool ProgramFolderConfirmed(const QString& folder);
    // The program folder to offer: the given folder (an argument), else Install's own folder,
    // when confirmed; empty when neither is.
    QString ProgramFolderLocate(const QString& argument) const;
    void SetProgramFolder(const QString& folder) { m_programFolder = folder; }
    QString ProgramFolder() const { return m_programFolder; }
    UpdateVersion InstalledVersion() const;
    // The installed version against the package's: -1 older, 0 the same, 1 newer.
    int InstalledCompared() const;

    // A copy of the program is running (it holds the running-program lock).
    static bool ProgramRunning();

    // Runs the update into ProgramFolder(), reporting each step to `sink`; `yield` runs between
    // files (the window lets its messages run). True when the update was put in place whole.
    bool Run(const LineSink& sink, const std::function<void()>& yield = {});

protected:
    // Moves a file into its place (a rename on one filesystem). Overridden by tests to fail.
    virtual bool renameFile(const QString& from, const QString& to);

private:
    struct Planned;
    struct Placed;
    struct RunState;
    bool plan(RunState& run);
    bool stage(RunState& run);
    bool apply(RunState& run);
    bool place(RunState& run, const QString& staged, const QString& target);
    bool targetFolderMake(RunState& run, const QString& folder);
    void restore(RunState& run);

    QString m_installFolder;
    QString m_programFolder;
};
