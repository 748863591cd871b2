#pragma once

#include <QSplitter>

// A splitter whose rows can be hidden and shown again: a shown row gets back the height it had
// when it was hidden, the other rows share the rest.
class ASplitterWnd : public QSplitter {
    Q_OBJECT
public:
    explicit ASplitterWnd(Qt::Orientation orientation, QWidget* parent = nullptr);

    void HidePane(int row);
    void ShowPane(int row);
    bool IsPaneShown(int row) const;
    // The height of the row now, or the one it gets back when it is shown again.
    int GetRowHeight(int row) const;
    void SetRowHeight(int row, int height);

private:
    QList<int> m_kept;
};
