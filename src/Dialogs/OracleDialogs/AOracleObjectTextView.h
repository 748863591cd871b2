#pragma once

#include "Editor/CSampleView.h"

#include <QPoint>
#include <QPointer>
#include <QString>

// The editor pane of an Oracle object form: the trigger body under the trigger form (or alone),
// the query under the view form. It colours Oracle SQL, offers only the text commands in its
// context menu, leaves the editor's execute and browse commands alone, and takes Save object
// as the form's save. Its text goes to the server whole, or only the selection when there is one.
class AOracleObjectTextView : public CSampleView {
    Q_OBJECT
public:
    explicit AOracleObjectTextView(CSampleDoc* document, QWidget* parent = nullptr);

    // The ordered ends of the selection, equal when nothing is selected; positions are
    // (character in the line, line), both from 0.
    void GetTheSelection(QPoint& start, QPoint& end);
    int GetTheLineCount() const { return GetLineCount(); }
    int GetTheLineLength(int line) const { return GetLineLength(line); }
    // The text between the positions, lines joined by CR LF.
    QString GetTheText(QPoint start, QPoint end) const;
    // The selection, or the whole text when nothing is selected; lines joined by CR LF.
    QString WholeTextOrSelection() { return TextToRun(); }

    // The pane shows the text as loaded, not modified; a text that arrived cut is shown
    // read-only, and the save refuses it.
    void ReplaceText(const QString& text, bool cut);
    void ShowCutText(bool cut);
    bool IsTextCut() const { return m_cut; }
    bool IsTextModified();
    // The text is what the server holds now.
    void MarkSaved();

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

protected:
    // Save object in this pane.
    virtual void SaveObject() = 0;
    // The form whose save the pane's is; it is grey while its save waits for the server.
    void SetSavingForm(QWidget* form) { m_savingForm = form; }

private:
    bool m_cut = false;
    QPointer<QWidget> m_savingForm;
};
