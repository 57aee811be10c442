#pragma once
// The data-sheet grid of a dimensional report: the All Data grid as the screen shows it (its
// texts, fonts, colours, alignments, merged titles and pictures), laid out page by page between
// the header's bottom and the footer's top. The column titles repeat on every page. Columns
// wider than the printable width are first narrowed a little (fonts with them), then printed in
// bands: every row of the first band of columns, then of the next, each band with the fixed
// columns at its left. Chart columns show the chart of the row's axis, drawn into an image.

#include "basExportPages.h"
#include "ReportServices.h"

#include <QString>

#include <vector>

class EADataSheetGrid : public EADataSheet {
public:
    // The source comes from the main window (EAServices().DataSheetSource) unless given.
    EADataSheetGrid() = default;
    explicit EADataSheetGrid(EADataSheetSource source) : m_source(std::move(source)), m_given(true) {}

    bool Initialize() override;
    bool Page(bool& complete) override;

    // Points per twip of the grid on the page (1/20 unless the columns had to be narrowed).
    double Scale() const { return m_scale; }

private:
    void cellDraw(int gridRow, int firstColumn, double x, double y, double width, double height, bool textShown);
    void rowDraw(int gridRow, double y, double height, const std::vector<int>* previousOnPage);
    void bandsMake(double available);

    EADataSheetSource m_source;
    bool m_given = false;
    std::vector<double> m_widths; // points, by position in m_source.columns
    double m_scale = 1.0 / 20;
    std::size_t m_next = 0;       // index into m_source.rows of the next body row
    std::vector<std::vector<int>> m_bands; // positions in m_source.columns, fixed columns first
    std::size_t m_band = 0;
};
