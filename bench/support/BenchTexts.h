#pragma once
// Measured values as an import stores them and the grids show them: 4,096 short number texts
// with "." ("12.3456", "-0.0125"), shared by the benchmarks that fill many cells.

#include <QString>

#include <vector>

namespace vqbench {

inline const std::vector<QString>& NumberTexts()
{
    static const std::vector<QString> texts = [] {
        std::vector<QString> t;
        t.reserve(4096);
        for (int i = 0; i < 4096; ++i) {
            const double v = ((i * 7919) % 20000 - 10000) / (i % 3 == 0 ? 1000.0 : 100.0);
            t.push_back(QString::number(v, 'f', i % 3 == 0 ? 4 : 3));
        }
        return t;
    }();
    return texts;
}

} // namespace vqbench
