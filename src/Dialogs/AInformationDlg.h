#pragma once

#include "Dialogs/Controls/ADialog.h"

#include <QString>

class ACheckBox;
class CLabel;

// A notice with the choice "Never show this message again ...". The choice is kept per notice id
// under "Software\Korvane\HiddenDialogs" ("Dialog_<id>" = "hidden"), so a notice the user hid
// never shows again.
class AInformationDlg : public ADialog {
    Q_OBJECT
public:
    enum Control { MessageLabel = 1513, NeverShow = 1394 };

    explicit AInformationDlg(QWidget* parent = nullptr);

    void SetText(const QString& text, int noticeId);
    // 1 when the notice is to be shown, 0 when the user hid it.
    static int CheckResourceId(int noticeId);
    // Stores the choice for the notice id; a failed write stores nothing and says nothing.
    void SaveDialogAsNeverShow();

    CLabel* GetMessageLabel() const { return m_label; }
    ACheckBox* GetCheckBox() const { return m_neverShow; }

public slots:
    // Stores the choice when the box is ticked, then ends with OK. Escape and the close box end
    // without storing anything.
    void accept() override;

private:
    CLabel* m_label;
    ACheckBox* m_neverShow;
    QString m_text;
    int m_noticeId = 0;
};
