#pragma once
// Records and enumerations of the Utilix interface. The records keep the field order and
// widths callers have always passed by value.

#include <QString>
#include <cstdint>

struct RECT {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
};

struct POINTAPI {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// The Windows layout: 28 bytes.
struct SCROLLINFO {
    std::uint32_t cbSize = 0;
    std::uint32_t fMask = 0;
    std::int32_t nMin = 0;
    std::int32_t nMax = 0;
    std::uint32_t nPage = 0;
    std::int32_t nPos = 0;
    std::int32_t nTrackPos = 0;
};

// The Windows layout: 44 bytes.
struct WINDOWPLACEMENT {
    std::uint32_t Length = 0;
    std::uint32_t flags = 0;
    std::uint32_t showCmd = 0;
    POINTAPI ptMinPosition;
    POINTAPI ptMaxPosition;
    RECT rcNormalPosition;
};

struct tpNumericSetupGroup {
    std::int16_t intCharAfter = 0;
    std::int16_t intCharBefore = 0;
    std::int16_t intCharTotal = 0;
};

struct tpMNUStructureGroup {
    std::int32_t intID = 0;
    QString strParent;
    QString strText;
    bool bolCheckBox = false;
    bool bolDisabled = false;
    bool bolHide = false;
};

struct tpRGBColourGroup {
    double dblRed = 0;
    double dblGreen = 0;
    double dblBlue = 0;
};

// PlatformID of the record on Linux; no Windows platform uses it (0 Win32s, 1 Windows 9x, 2 NT).
inline constexpr std::int32_t kPlatformLinux = 4;

struct tpWinVersionGroup {
    std::int32_t PlatformID = 0;
    QString VersionName;
    QString VersionNo;
    QString ServicePack;
    QString BuildNo;
};

enum enMeasGroupValue : std::int32_t {
    MG_None = 0,
    MG_BestCase = 1,
    MG_WorstCase = 2,
    MG_Min = 3,
    MG_Max = 4,
    MG_RangeBW = 5,
    MG_RangeMM = 6,
    MG_WorstCaseOT = 7,
};

enum enValueTypeValue : std::int32_t {
    VT_None = 0,
    VT_String = 1,
    VT_Boolen = 2,
    VT_Integer = 3,
    VT_Long = 4,
    VT_Single = 5,
    VT_Double = 6,
};

// The text-drawing flags of those names.
enum enStringElipsesTypeValue : std::int32_t {
    DT_None = 0,
    DT_WORDBREAK = 16,
    DT_PATH_ELLIPSIS = 16384,
    DT_END_ELLIPSIS = 32768,
    DT_WORD_ELLIPSIS = 262144,
};

enum enDirectionValue : std::int32_t {
    diHorizontal = 0,
    diVertical = 1,
    diSphere = 2,
    diAngle = 3,
};

// Scroll-bar kinds and the horizontal and vertical scroll messages.
enum enScrollBarValue : std::int32_t {
    sbHorInfo = 0,
    sbVertInfo = 1,
    sbHorMove = 276,
    sbVertMove = 277,
};

enum enScrollDirectionsValue : std::int32_t {
    sbdPageLeft = 2,
    sbdPageRight = 3,
};

enum enTextActionValue : std::int32_t {
    TA_Cut = 1,
    TA_Copy = 2,
    TA_Paste = 3,
    TA_Insert = 4,
    TA_Clear = 5,
    TA_SelectAll = 6,
};

// The Windows special-folder numbers.
enum enSystemFolder : std::int32_t {
    SF_User_Desktop = 0,
    SF_User_StartMenu_Programs = 2,
    SF_User_Documents = 5,
    SF_User_Favorites = 6,
    SF_User_Startup = 7,
    SF_User_Recent = 8,
    SF_User_SentTo = 9,
    SF_User_Start_Menu = 11,
    SF_MY_Computer = 16,
    SF_User_Network_Neighborhood = 19,
    SF_OS_Fonts = 20,
    SF_User_Templates = 21,
    SF_AllUsers_StartMenu = 22,
    SF_AllUsers_Programs = 23,
    SF_AllUsers_Programs_Startup = 24,
    SF_AllUsers_Desktop = 25,
    SF_User_ApplicationData = 26,
    SF_User_Printhood = 27,
    SF_User_LocalApplicationData = 28,
    SF_AllUsers_Favorites = 31,
    SF_User_TemporaryInternetFiles = 32,
    SF_User_Cookies = 33,
    SF_User_History = 34,
    SF_AllUsers_ApplicationData = 35,
    SF_OS = 36,
    SF_OS_System = 37,
    SF_OS_ProgramFiles = 38,
    SF_OS_ProgramCommonFiles = 43,
    SF_AllUsers_Templates = 45,
    SF_AllUsers_Documents = 46,
};

// File attribute bits of the run time (FilAttributesGet/FilAttributesSet). On Linux read-only
// means no write permission and hidden a name that starts with "."; the others are ignored.
enum VbFileAttribute : std::int16_t {
    vbNormal = 0,
    vbReadOnly = 1,
    vbHidden = 2,
    vbSystem = 4,
    vbDirectory = 16,
    vbArchive = 32,
};
