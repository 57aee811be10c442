#pragma once
// The Windows special folders the program uses, mapped to their Linux places
// (XDG user folders through QStandardPaths).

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

// The program's private temporary folder (created mode 0700 under the user's runtime or
// temporary location, never through a symbolic link, one per running instance).
QString PrivateTempFolder();

// The public documents folder of the program, "<documents>/Velquor 5" (created when missing);
// "" when it cannot be made.
QString PublicDocumentsFolder();

} // namespace vq
