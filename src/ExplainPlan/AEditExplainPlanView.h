#pragma once

#include "Editor/CSampleView.h"

#include <functional>

// The statement pane of the explain plan window, coloured as Oracle SQL. Execute (F9) and Start
// SQL explain the selection, or the whole text when nothing is selected; Alt+F9 explains the line
// the selection starts on. The window's form makes the plan: the pane hands it the text. The
// pane ends no transaction and saves no object.
class AEditExplainPlanView : public CSampleView {
    Q_OBJECT
public:
    using Explain = std::function<void(const QString& statement)>;
    using Offered = std::function<bool()>;

    explicit AEditExplainPlanView(CSampleDoc* document, QWidget* parent = nullptr);

    void SetExplain(Explain explain) { m_explain = std::move(explain); }
    // Whether the form takes a statement now: not while it makes a plan.
    void SetExplainOffered(Offered offered) { m_offered = std::move(offered); }
    // The selection, or the whole text; lines joined by CR LF.
    QString ExplainedSelection() { return TextToRun(); }
    // The whole line the selection starts on.
    QString ExplainedLine();

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

private:
    void ExplainText(const QString& text);

    Explain m_explain;
    Offered m_offered;
};
