#pragma once

#include "Frames/AChildFrm.h"

#include <functional>

class QSplitter;

// The frame of the SQL editor: its views sit in a splitter of up to two rows and two columns.
// The first pane holds the view the frame was made with; a further pane gets a new view of the
// same document from the view maker.
class CChildFrame : public AChildFrm {
    Q_OBJECT
public:
    static constexpr int MaxRows = 2;
    static constexpr int MaxColumns = 2;
    static constexpr int MinimumPane = 30;

    using ViewMaker = std::function<QWidget*()>;

    explicit CChildFrame(QWidget* parent = nullptr);

    // Makes the splitter with the first view in its first pane.
    bool OnCreateClient(QWidget* firstView, ViewMaker maker);
    // Shows the given number of rows and columns (1 or 2 each), making views for new panes.
    // Panes beyond the count are closed, the first pane stays.
    void SplitPanes(int rows, int columns);
    int GetRowCount() const;
    int GetColumnCount() const;
    // The view of a pane, or null.
    QWidget* GetPane(int row, int column) const;
    QSplitter* GetSplitter() const { return m_splitter; }
    // The pane that has the focus, else the first pane.
    QWidget* GetActiveView() const override;

private:
    QSplitter* Row(int row) const;

    QSplitter* m_splitter = nullptr;
    ViewMaker m_maker;
};
