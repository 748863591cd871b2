#include "Settings/OptionsDialog/APropertyPage.h"

#include "Settings/OptionsDialog/OptionsPageIds.h"
#include "Settings/Preferences/APreferences.h"
#include "platform/AppContext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

QString pageCaption(int templateId) {
    switch (templateId) {
    case OptionsPage::GeneralTemplate:
        return APropertyPage::tr("General");
    case OptionsPage::FontsAndColorsTemplate:
        return APropertyPage::tr("Fonts and Colors");
    case OptionsPage::EditorTemplate:
        return APropertyPage::tr("Editor");
    }
    return {};
}

} // namespace

APropertyPage::APropertyPage(int templateId, int /*captionId*/) : m_templateId(templateId) {
    setWindowTitle(pageCaption(templateId));
    switch (m_templateId) {
    case OptionsPage::GeneralTemplate:
        BuildGeneral();
        break;
    case OptionsPage::FontsAndColorsTemplate:
        BuildFontsAndColors();
        break;
    case OptionsPage::EditorTemplate:
        BuildEditor();
        break;
    default:
        Q_ASSERT_X(false, "APropertyPage", "unknown options page template");
    }
}

void APropertyPage::OnInitDialog() {
    APreferences* store = AppContext::GetPreferences();
    Q_ASSERT(store);
    if (!store)
        return;
    const APrefDialog& current = store->GetOptionBuffer();
    switch (m_templateId) {
    case OptionsPage::GeneralTemplate:
        current.CopyGeneral(m_options);
        InitGeneralPage();
        break;
    case OptionsPage::FontsAndColorsTemplate:
        current.CopyColorsAndFonts(m_options);
        InitFontsAndColorsPage();
        break;
    case OptionsPage::EditorTemplate:
        current.CopyEditor(m_options);
        InitializeEditor();
        break;
    }
}

void APropertyPage::OnOK() {
    APreferences* store = AppContext::GetPreferences();
    Q_ASSERT(store);
    if (!store)
        return;
    APrefDialog& current = store->GetOptionBuffer();
    switch (m_templateId) {
    case OptionsPage::GeneralTemplate:
        ReadGeneral();
        WarnAboutGeneralChanges(current);
        current.CopyBackGeneral(m_options);
        break;
    case OptionsPage::FontsAndColorsTemplate:
        ReadFontsAndColors();
        current.CopyBackColorsAndFonts(m_options);
        break;
    case OptionsPage::EditorTemplate:
        ReadEditor();
        current.CopyBackEditor(m_options);
        break;
    default:
        return;
    }
    store->SavePreference();
    store->ActivatePreferences();
}

QCheckBox* APropertyPage::AddCheck(int id, const QString& text) {
    auto* box = new QCheckBox(text, this);
    box->setObjectName(QStringLiteral("check%1").arg(id));
    m_buttons.insert(id, box);
    return box;
}

QRadioButton* APropertyPage::AddRadio(QButtonGroup* group, int id, const QString& text) {
    auto* radio = new QRadioButton(text, this);
    radio->setObjectName(QStringLiteral("radio%1").arg(id));
    group->addButton(radio, id);
    m_buttons.insert(id, radio);
    return radio;
}

QPushButton* APropertyPage::AddPushButton(int id, const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QStringLiteral("button%1").arg(id));
    m_buttons.insert(id, button);
    return button;
}

QAbstractButton* APropertyPage::Button(int id) const {
    QAbstractButton* button = m_buttons.value(id);
    Q_ASSERT_X(button, "APropertyPage::Button", "no such control on this page");
    return button;
}

void APropertyPage::ShowFlags(std::span<const OptionButton> flags) {
    for (const OptionButton& flag : flags)
        Button(flag.id)->setChecked(m_options[flag.option] == on);
}

void APropertyPage::ReadFlags(std::span<const OptionButton> flags) {
    for (const OptionButton& flag : flags)
        m_options[flag.option] = Button(flag.id)->isChecked() ? on : off;
}

// The first member whose option is "1" is checked, which unchecks the others of its exclusive
// group; when none is "1" the buttons stay as they are.
void APropertyPage::ShowRadioGroup(std::span<const OptionButton> group) {
    for (const OptionButton& member : group) {
        if (m_options[member.option] == on) {
            Button(member.id)->setChecked(true);
            return;
        }
    }
}

void APropertyPage::ReadRadioGroup(std::span<const OptionButton> group) {
    for (const OptionButton& member : group) {
        if (Button(member.id)->isChecked()) {
            StoreRadioChoice(group, member.id);
            return;
        }
    }
}

void APropertyPage::StoreRadioChoice(std::span<const OptionButton> group, int clickedId) {
    for (const OptionButton& member : group)
        m_options[member.option] = member.id == clickedId ? on : off;
}
