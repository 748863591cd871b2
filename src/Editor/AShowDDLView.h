#pragma once

#include "Editor/CSampleView.h"

class AFormView;

// The read-only view of a tabbed form's "Show DDL" tab: an SQL editor on a document of its own,
// which gives it the editor font of the options. Each time it shows, it asks the form of the
// first tab for the statements a save would run, in display form, and shows them coloured by the
// form's edit type. Copy and Select All from its context menu; Save object saves the form.
class AShowDDLView : public CSampleView {
    Q_OBJECT
public:
    explicit AShowDDLView(QWidget* parent = nullptr);
    ~AShowDDLView() override;

    // Asks the form again and shows its statements, once the tree's listings on the form's
    // connection let it.
    void ShowTheDDL();

    void OnInitialUpdate() override;
    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

protected:
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The form of the first tab, or null.
    AFormView* Form();
    // The form's statements, or an empty text without a form.
    void Fill(AFormView* form);
};
