#pragma once

#include <QDialog>
#include <utility>
#include <vector>

// The base of the program's dialogs that offer help. F1 opens the dialog's general help topic,
// Shift+F1 the What's-This mode, in which a click on a control opens the topic GetHelpIDs gives
// for the control's id (its object name).
class ADialog : public QDialog {
    Q_OBJECT

public:
    ADialog(int dialogId, QWidget* parent = nullptr);

    // 0 until set: the contents.
    void SetGeneralHelpID(int id);
    int GetGeneralHelpID() const;

    // Pairs of control id and help topic; the base gives none.
    virtual std::vector<std::pair<int, int>> GetHelpIDs() const { return {}; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
};
