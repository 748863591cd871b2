#pragma once

#include "Dialogs/Controls/ADialog.h"

#include <QString>

class QLineEdit;

// "Stored Unit Type": the name of a new stored unit of the kind the tree node gave. On OK the
// unit's first text is built from the kind's keyword, the selected node's schema, the name and
// the kind's template; the name goes into the name mailbox for the new editor.
class AOracleSourceDlg : public ADialog {
    Q_OBJECT
public:
    static constexpr int DialogId = 336;
    static constexpr int NameId = 329;

    explicit AOracleSourceDlg(QWidget* parent = nullptr);

    // The kind, by the element type code of the unit or its folder; before exec.
    void SetType(int elementType);
    // The text built on OK.
    const QString& GetTextBuffer() const { return m_text; }

    void OnInitDialog();
    void OnOK();

private:
    int m_type = 0;
    QString m_text;
    QLineEdit* m_name;
};
