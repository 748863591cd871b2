/*
 * Keeps views in nested splitters: a vertical one whose children are horizontal ones, one for each
 * row of panes. OnCreateClient builds the first pane and has to come before SplitPanes, which adds
 * or deletes views to reach the wanted size. Counts are read from the splitters themselves, so
 * there is no second record to maintain.
 */
#include "Frames/CChildFrame.h"

#include <QSplitter>
#include <algorithm>

CChildFrame::CChildFrame(QWidget* parent) : AChildFrm(parent) {
    setObjectName(QStringLiteral("CChildFrame"));
}

bool CChildFrame::OnCreateClient(QWidget* firstView, ViewMaker maker) {
    if (firstView == nullptr || m_splitter != nullptr) {
        return false;
    }
    m_maker = std::move(maker);
    m_splitter = new QSplitter(Qt::Vertical);
    m_splitter->setObjectName(QStringLiteral("EditorSplitter"));
    m_splitter->setChildrenCollapsible(false);
    auto* row = new QSplitter(Qt::Horizontal, m_splitter);
    row->setChildrenCollapsible(false);
    firstView->setMinimumSize(MinimumPane, MinimumPane);
    row->addWidget(firstView);
    SetClient(m_splitter);
    return true;
}

// Null before the splitter exists or for an index out of range, which lets callers pass on
// unchecked rows.
QSplitter* CChildFrame::Row(int row) const {
    if (m_splitter == nullptr || row < 0 || row >= m_splitter->count()) {
        return nullptr;
    }
    return qobject_cast<QSplitter*>(m_splitter->widget(row));
}

int CChildFrame::GetRowCount() const {
    return m_splitter != nullptr ? m_splitter->count() : 0;
}

int CChildFrame::GetColumnCount() const {
    QSplitter* first = Row(0);
    return first != nullptr ? first->count() : 0;
}

QWidget* CChildFrame::GetPane(int row, int column) const {
    QSplitter* line = Row(row);
    if (line == nullptr || column < 0 || column >= line->count()) {
        return nullptr;
    }
    return line->widget(column);
}

void CChildFrame::SplitPanes(int rows, int columns) {
    if (m_splitter == nullptr) {
        return;
    }
    rows = std::clamp(rows, 1, MaxRows);
    columns = std::clamp(columns, 1, MaxColumns);
    // Deleting a child takes it out of its splitter at once, so the count drops and the loop ends.
    // Working from the end spares the first pane.
    while (m_splitter->count() > rows) {
        delete m_splitter->widget(m_splitter->count() - 1);
    }
    while (m_splitter->count() < rows) {
        auto* line = new QSplitter(Qt::Horizontal, m_splitter);
        line->setChildrenCollapsible(false);
    }
    for (int r = 0; r < rows; ++r) {
        QSplitter* line = Row(r);
        while (line->count() > columns) {
            delete line->widget(line->count() - 1);
        }
        // Going from 1 by 1 to 2 by 2 calls the maker three times: once for the first row, twice
        // for the new one.
        while (line->count() < columns) {
            QWidget* view = m_maker ? m_maker() : nullptr;
            if (view == nullptr) {
                // Without this exit a maker that returns null would keep the loop running forever.
                break;
            }
            view->setMinimumSize(MinimumPane, MinimumPane);
            line->addWidget(view);
        }
    }
    // A row whose views could not be made is no pane at all.
    for (int r = m_splitter->count() - 1; r > 0; --r) {
        // Walking backwards keeps the indexes of the rows still to be checked valid after a
        // deletion.
        if (Row(r)->count() == 0) {
            delete Row(r);
        }
    }
}

QWidget* CChildFrame::GetActiveView() const {
    for (int r = 0; r < GetRowCount(); ++r) {
        for (int c = 0; Row(r) != nullptr && c < Row(r)->count(); ++c) {
            QWidget* pane = GetPane(r, c);
            if (focusWidget() != nullptr && (pane == focusWidget() || pane->isAncestorOf(focusWidget()))) {
                return pane;
            }
        }
    }
    return GetPane(0, 0);
}
