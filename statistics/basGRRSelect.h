#pragma once
// The gauge R&R selection's rules: building a study from the selected axes and the samples'
// report information (operator "INSPECTED BY" = item 15, trial "TRIAL" = item 28, part
// "SAMPLE" = item 1), pruning it to what an average-and-range study can use, and the choices
// offered for operators B and C, trials and parts.

#include <QString>
#include <QStringList>

class clsGRR;

inline constexpr long kGRRMinSamples = 20;
inline constexpr long kGRRMinParts = 5;
inline constexpr long kGRRMaxParts = 10;

// Builds the study; false with the warning to show when no study can be made of the data.
bool GRR_InfoSort(clsGRR& study, QString& warning);

// Operators other than A whose trials shared with A are at least two.
QStringList GRR_OperatorsB(const clsGRR& study, const QString& a);
// Operators other than A and B that share at least two trials with each of them.
QStringList GRR_OperatorsC(const clsGRR& study, const QString& a, const QString& b);
// The trials the study can use, at most three: those B shares with A, or with C chosen those
// C shares with B that A also has. Every trial returned is one of A's.
QStringList GRR_CommonTrials(const clsGRR& study, const QString& a, const QString& b, const QString& c);
// The smallest sample count over these operators' trials, at most 10 (0 when one is missing).
long GRR_PartCount(const clsGRR& study, const QStringList& operators, const QStringList& trials);
