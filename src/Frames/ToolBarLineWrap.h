#pragma once

#include <QObject>

class QMainWindow;
class QToolBar;

// Keeps a bar on the line of the bars docked before it while the line has room for them all, and
// gives it a line of its own below them while it has not, as docked bars do in a narrow window:
// the bar is then shown whole rather than cut behind its extension button. It looks again when the
// window is resized and when the bar's contents change their size.
class ToolBarLineWrap : public QObject {
    Q_OBJECT
public:
    // Lives as long as the bar.
    ToolBarLineWrap(QMainWindow& body, QToolBar& bar);

    bool OnOwnLine() const { return m_ownLine; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Update();

    QMainWindow& m_body;
    QToolBar& m_bar;
    bool m_ownLine = false;
};
