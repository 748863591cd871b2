#pragma once

#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <deque>
#include <vector>

// One cell of a report row: its text, its image (-1 none) and its colours (colour-table
// entries, -1 none).
struct ReportCell {
    QString text;
    int image = -1;
    int background = -1;
    int textColor = -1;
};

// One row: a cell per defined column, the caller's item data and the state bits.
struct ReportRow {
    std::vector<ReportCell> cells;
    quintptr data = 0;
    int state = 0;
};

// The rows of a report in display order, split at a gap that follows the last insertion: rows
// before it in one run, rows after it in another. Inserting where the previous insertion was,
// or next to it, moves no other row, so a list filled from the top and child rows inserted
// while walking down the list cost the same as appending.
class ReportRows {
public:
    std::size_t size() const { return m_front.size() + m_back.size(); }
    ReportRow& operator[](std::size_t position);
    const ReportRow& operator[](std::size_t position) const;
    void insert(std::size_t position, ReportRow row);
    // Inserts the rows in their order before the row at the position.
    void insert(std::size_t position, std::vector<ReportRow>&& rows);
    void erase(std::size_t position);
    void clear();
    // Every row in one run, for work on the whole list (sorting, filtering).
    std::deque<ReportRow>& whole();

private:
    void moveGapTo(std::size_t position);

    std::deque<ReportRow> m_front;
    std::deque<ReportRow> m_back;
};
