// Default column widths that leave room for the column labels in the desktop's label font.
#pragma once

class wxGrid;

// Widens every column that is narrower than its label (drawn in the grid's label
// font, 2 pixels in from each edge of its header) to show the whole label with a
// little space. Wider columns keep their widths. Fixed pixel widths are too narrow
// for labels in the larger fonts some desktops use.
void WidenColumnsToTheirLabels(wxGrid& grid);
