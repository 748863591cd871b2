/*
 * Keeps the rows in two deques on either side of a movable gap. Positions below the front's size
 * are in front, the rest in back: with 3 rows in front, position 5 is back row 2. Changes move the
 * gap first, at one move per row passed.
 */
#include "Dialogs/Controls/ReportCtrl/ReportRows.h"

ReportRow& ReportRows::operator[](std::size_t position) {
    return position < m_front.size() ? m_front[position] : m_back[position - m_front.size()];
}

const ReportRow& ReportRows::operator[](std::size_t position) const {
    return position < m_front.size() ? m_front[position] : m_back[position - m_front.size()];
}

void ReportRows::moveGapTo(std::size_t position) {
    while (m_front.size() > position) {
        m_back.push_front(std::move(m_front.back()));
        m_front.pop_back();
    }
    // Stops at an empty back run, so inserting past the end appends.
    while (m_front.size() < position && !m_back.empty()) {
        m_front.push_back(std::move(m_back.front()));
        m_back.pop_front();
    }
}

void ReportRows::insert(std::size_t position, ReportRow row) {
    moveGapTo(position);
    m_front.push_back(std::move(row));
}

void ReportRows::insert(std::size_t position, std::vector<ReportRow>&& rows) {
    moveGapTo(position);
    for (ReportRow& row : rows) {
        m_front.push_back(std::move(row));
    }
}

void ReportRows::erase(std::size_t position) {
    moveGapTo(position);
    // The row to go now leads the back run; the position must exist.
    m_back.pop_front();
}

void ReportRows::clear() {
    m_front.clear();
    m_back.clear();
}

std::deque<ReportRow>& ReportRows::whole() {
    moveGapTo(size());
    return m_front;
}
