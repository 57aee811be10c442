#pragma once
// The Windows special folders the program uses, mapped to their Linux places
// (XDG user folders through QStandardPaths):
//   desktop (0, 0x10, 0x19)            the XDG desktop folder
//   documents (5, 0x2e)                the XDG documents folder (there are no public documents)
//   music 0x0d, videos 0x0e, pictures 0x27   the XDG music, videos and pictures folders
//   fonts 0x14                         the user's font folder (~/.local/share/fonts)
//   app data (0x1a, 0x1c)              the program's per-user data folder (QStandardPaths::AppDataLocation)
//   programs, start menu (2, 0x0b)     the user's application-entry folder (~/.local/share/applications)
//   startup 7                          the XDG autostart folder (~/.config/autostart)
//   temporary internet files 0x20      the user's cache folder (~/.cache)
//   profile 0x28                       the home folder
// Any other id (Windows, system, program files, all-users places, favorites, recent, ...) has
// no Linux place and gives "".

#include <QString>

namespace vq {

// Windows CSIDL numbers the callers pass.
enum SpecialFolderId : int {
    CSIDL_DESKTOP = 0x0000,
    CSIDL_PROGRAMS = 0x0002,
    CSIDL_PERSONAL = 0x0005,        // My Documents
    CSIDL_FAVORITES = 0x0006,
    CSIDL_STARTUP = 0x0007,
    CSIDL_RECENT = 0x0008,
    CSIDL_STARTMENU = 0x000b,
    CSIDL_MYMUSIC = 0x000d,
    CSIDL_MYVIDEO = 0x000e,
    CSIDL_DESKTOPDIRECTORY = 0x0010,
    CSIDL_FONTS = 0x0014,
    CSIDL_TEMPLATES = 0x0015,
    CSIDL_COMMON_STARTMENU = 0x0016,
    CSIDL_COMMON_PROGRAMS = 0x0017,
    CSIDL_COMMON_DESKTOPDIRECTORY = 0x0019,
    CSIDL_APPDATA = 0x001a,
    CSIDL_LOCAL_APPDATA = 0x001c,
    CSIDL_INTERNET_CACHE = 0x0020,
    CSIDL_COMMON_APPDATA = 0x0023,
    CSIDL_WINDOWS = 0x0024,
    CSIDL_SYSTEM = 0x0025,
    CSIDL_PROGRAM_FILES = 0x0026,
    CSIDL_MYPICTURES = 0x0027,
    CSIDL_PROFILE = 0x0028,
    CSIDL_COMMON_DOCUMENTS = 0x002e, // public documents: holds "Velquor 5" with the error log
};

// The folder for a CSIDL id, without a trailing separator; "" for an id with no Linux place.
// With `create`, the folder is made when missing.
QString SpecialFolderPath(int csidl, bool create = false);

// The program's private temporary folder, one per running instance: "<base>/velquor-<uid>/<pid>"
// with <base> the user's runtime folder (XDG_RUNTIME_DIR) or else the temporary folder. Both
// levels are made mode 0700 and used only when they are real folders (no symbolic link) owned
// by the user; otherwise a fresh folder "<base>/velquor-<uid>-<pid>-XXXXXX" is made instead.
// Created again when missing; "" when no folder can be made.
QString PrivateTempFolder();

// Start-up clean-up: deletes this instance's private temporary folder with everything in it,
// and the folders left by instances that no longer run (their process id is gone from /proc).
// Folders of running instances and of other users are never touched. True when everything
// that was to go is gone.
bool PrivateTempFolderClear();

// The public documents folder of the program, "<documents>/Velquor 5" (created when missing);
// "" when it cannot be made.
QString PublicDocumentsFolder();

} // namespace vq
