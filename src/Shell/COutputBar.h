#pragma once

#include "Shell/OutputLines.h"

#include <QDockWidget>
#include <QFont>
#include <functional>
#include <optional>

class COutputEdit;
class QTabWidget;

// The output window: a docking bar with two sheet tabs, "Output" and "Find in files/project".
// Each line of the output page keeps the columns and links of the object it concerns; a double
// click on a line with an error place reopens that object through the dispatcher. The sheets are
// made when the window is first shown or its pages are first asked for: a start keeps the window
// hidden, and its lines' store is all it needs until then.
class COutputBar : public QDockWidget {
    Q_OBJECT
public:
    // Opens the object of a line; true when an editor was activated or opened.
    using Dispatcher = std::function<bool(const OutputLineFields&)>;

    explicit COutputBar(QWidget* parent = nullptr);

    void AppendLine(const OutputLine& line);
    // Empties the text and the line fields together, shown or hidden.
    void ClearLines();
    // The output font from the options (face name and size in points). A hidden window takes it
    // when it is next shown: laying its text out anew loads the font, which a start that keeps
    // the window hidden does not need.
    void SetNewFont(const QString& face, int points);

    void SetDispatcher(Dispatcher dispatcher) { m_dispatcher = std::move(dispatcher); }
    // The double click on a row of the output page.
    void OnLButtonDblClk(int row);

    COutputEdit* GetOutputEdit();
    COutputEdit* GetFindEdit();
    QTabWidget* GetSheets();
    const OutputLines& GetLines() const { return m_lines; }

    void setVisible(bool visible) override;

signals:
    void clearRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Makes the sheets and their pages, once.
    void BuildSheets();

    QTabWidget* m_sheets = nullptr;
    COutputEdit* m_output = nullptr;
    COutputEdit* m_find = nullptr;
    OutputLines m_lines;
    Dispatcher m_dispatcher;
    // The font set while the window was hidden, until it shows.
    std::optional<QFont> m_hiddenFont;
};
