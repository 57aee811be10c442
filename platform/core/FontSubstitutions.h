#pragma once
// The font names the program's files store are Windows fonts. They stay as stored; Qt is told
// once, at start-up, which installed font stands in for each of them.

namespace vq {

// "Arial" and "MS Sans Serif" are drawn with Liberation Sans (metric-compatible with Arial),
// the GD&T symbol font "VQGDT" with Symbola, which covers every GD&T symbol the program writes.
void FontSubstitutionsInstall();

// The program's font: the dialogs are laid out in twips for "MS Sans Serif" 8 pt, so every
// window takes that font (through its stand-in) instead of the desktop's default. Needs the
// application object.
void ProgramFontSet();

} // namespace vq
