#pragma once

#include "Dialogs/Controls/PropertyPage.h"
#include "Settings/APrefDialog.h"

#include <QHash>
#include <array>
#include <span>

class AOracleIconListBox;
class CColorBtn;
class CFontCombo;
class CLabel;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// One page of the options dialog: "General" (template 240), "Fonts and Colors" (241) or "Editor"
// (239). The page edits a working copy of the options; only OK copies its own section back into
// the current options and writes the preference file.
class APropertyPage : public PropertyPage {
    Q_OBJECT

public:
    // The caption id is unused: the page's template names its tab.
    APropertyPage(int templateId, int captionId);

    void OnInitDialog() override;
    void OnOK() override;

    // General page
    void InitializeGeneral();
    void ReadGeneral();
    void OnCheckChild();

    // Fonts and Colors page
    void InitializeFontsAndColors();
    void ReadFontsAndColors();

    // Editor page
    void InitializeEditor();
    void ReadEditor();
    void OnIndentInsertTabs();
    void OnIndentInsertSpaces();
    void OnRadioNo();
    void OnRadioAnsi();
    void OnRadioGnu();
    void OnRadioAuto();
    void OnRadioDos();
    void OnRadioUnix();
    void OnRadioMac();
    void OnSelectAll();
    void OnUnSelectAll();
    void ShowRadioGroupOne();
    void ShowRadioGroupTwo();
    void ShowRadioGroupThree();

    // A check box or radio button that stands for one option.
    struct OptionButton {
        int id;
        int option;
    };

private:
    static inline const QString on = QStringLiteral("1");
    static inline const QString off = QStringLiteral("0");

    void BuildGeneral();
    void BuildFontsAndColors();
    void BuildEditor();
    void InitGeneralPage();
    void InitFontsAndColorsPage();
    void WarnAboutGeneralChanges(const APrefDialog& current);

    // Controls named by their id.
    QCheckBox* AddCheck(int id, const QString& text);
    QRadioButton* AddRadio(QButtonGroup* group, int id, const QString& text);
    QPushButton* AddPushButton(int id, const QString& text);
    QAbstractButton* Button(int id) const;

    void ShowFlags(std::span<const OptionButton> flags);
    void ReadFlags(std::span<const OptionButton> flags);
    void ShowRadioGroup(std::span<const OptionButton> group);
    void ReadRadioGroup(std::span<const OptionButton> group);
    void StoreRadioChoice(std::span<const OptionButton> group, int clickedId);
    void SetAllSourceTypes(bool checked);

    std::array<CColorBtn*, 6> m_colorButtons{};
    CFontCombo* m_outputFont = nullptr;
    CFontCombo* m_editorFont = nullptr;
    CLabel* m_note = nullptr;
    AOracleIconListBox* m_preferredDatabase = nullptr;
    APrefDialog m_options;
    int m_templateId;

    QLineEdit* m_dateFormat = nullptr;
    QLineEdit* m_tabSize = nullptr;
    QComboBox* m_outputHeight = nullptr;
    QComboBox* m_editorHeight = nullptr;
    QHash<int, QAbstractButton*> m_buttons;
};
