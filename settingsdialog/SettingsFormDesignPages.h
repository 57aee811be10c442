#pragma once
// The pages under "Form Designs": the binding tables of General, Data Sheet, DS Options, DS
// Presentation, Header-Footer, Title & Notes and PPAP-FAI, and the page-region files
// ("containers") of the form design that the Header-Footer and Title & Notes pages add, copy,
// rename and delete in the form-designs folder.

#include "SettingsBinder.h"

#include <QString>
#include <QStringList>

#include <array>
#include <span>

struct FDPageTable {
    const char* key;
    std::span<const SettingBinding> bindings;
};

// Every form-design page, in the order they are written.
std::span<const FDPageTable> FDPageTables();

inline constexpr long kFDRegions = 7;      // regions 0..6 have a combo
inline constexpr long kFDSupplementary = 4; // regions 0..3 have a supplementary combo

// The label of a region's combo ("All data header:" ...).
QString FDRegionLabel(long region);

// The container names of the regions as the two pages show them ("" for "[None]"), and the
// operations on their files. The files change at once; the settings that name a file that is
// renamed or deleted follow it at once too, since Cancel cannot bring the file back.
class FDContainers {
public:
    std::array<QString, kFDRegions> name;
    std::array<QString, kFDSupplementary> supplementary;

    // Reads settings 4 and 24 (a name not in the folder shows "[None]").
    void Read();
    // Stores 4 and 24.
    void Write() const;

    // The names without extension of the region's files, in name order.
    static QStringList Names(long region);
    static QString Path(long region, const QString& fileName);

    // A name that may be given to a new or renamed file of the region: not empty, not "[None]",
    // no separators or "..", a valid file name and not yet taken (told with a box unless quiet).
    static bool NameUsable(long region, const QString& fileName, bool quiet = false);

    // Add: creates the empty file; false (nothing done) for an empty or "[None]" name.
    bool Add(long region, const QString& fileName);
    // Copy of the region's file to the first free "name(n)"; the copy's name, or "".
    QString Copy(long region);
    bool Rename(long region, const QString& newName);
    bool Delete(long region);

private:
    void follow(long region, const QString& oldName, const QString& newName);
};
