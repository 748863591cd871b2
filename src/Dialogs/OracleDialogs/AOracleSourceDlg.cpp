#include "Dialogs/OracleDialogs/AOracleSourceDlg.h"

#include "DBUtilities/StoredUnitTemplate.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "Tree/HandOverState.h"
#include "platform/AppContext.h"
#include "platform/MessageBox.h"
#include "platform/OutputWindow.h"
#include "platform/Strings.h"
#include "platform/gui/ControlName.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int TemplateNotRead = 9251;

struct RadioRow {
    int id;
    const char* text;
};

constexpr RadioRow radios[] = {
    {330, QT_TRANSLATE_NOOP("AOracleSourceDlg", "&Procedure")},
    {334, QT_TRANSLATE_NOOP("AOracleSourceDlg", "&Function")},
    {331, QT_TRANSLATE_NOOP("AOracleSourceDlg", "Package &specification")},
    {335, QT_TRANSLATE_NOOP("AOracleSourceDlg", "Package &body")},
    {332, QT_TRANSLATE_NOOP("AOracleSourceDlg", "&Type specification")},
    {333, QT_TRANSLATE_NOOP("AOracleSourceDlg", "T&ype body")},
};

} // namespace

AOracleSourceDlg::AOracleSourceDlg(QWidget* parent) : ADialog(DialogId, parent), m_name(new QLineEdit) {
    setWindowTitle(tr("Stored Unit Type"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("New stored unit name")));
    m_name->setObjectName(ControlName::Of(NameId));
    // The control writes in upper case, as the dictionary stores plain names.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int cursor = m_name->cursorPosition();
        m_name->setText(text.toUpper());
        m_name->setCursorPosition(cursor);
    });
    layout->addWidget(m_name);
    auto* group = new QGroupBox(tr("Stored program type"));
    auto* groupLayout = new QVBoxLayout(group);
    for (const RadioRow& row : radios) {
        auto* radio = new QRadioButton(tr(row.text));
        radio->setObjectName(ControlName::Of(row.id));
        groupLayout->addWidget(radio);
    }
    layout->addWidget(group);
    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(tr("&Ok"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &AOracleSourceDlg::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void AOracleSourceDlg::SetType(int elementType) {
    m_type = elementType;
    OnInitDialog();
}

void AOracleSourceDlg::OnInitDialog() {
    const StoredUnitTemplate::Kind* kind = StoredUnitTemplate::KindOf(m_type);
    if (kind == nullptr) {
        MessageBox::showMessage(tr("Fatal Error in OnInitDialog (AOracleSourceDlg)"));
        return;
    }
    if (auto* radio = qobject_cast<QRadioButton*>(ControlName::Find(this, kind->radioId)); radio != nullptr) {
        radio->setChecked(true);
    }
}

void AOracleSourceDlg::OnOK() {
    const StoredUnitTemplate::Kind* kind = StoredUnitTemplate::KindOf(m_type);
    if (kind == nullptr) {
        MessageBox::showMessage(tr("Fatal Error in OnOK (AOracleSourceDlg)"));
        return;
    }
    CWorkBar* workBar = CWorkBar::Instance();
    ATreeElement* node = workBar != nullptr ? workBar->GetSelectedElement() : nullptr;
    const QString* schema = node != nullptr ? node->GetSchema() : nullptr;
    const QString name = m_name->text();
    const StoredUnitTemplate::Text built = StoredUnitTemplate::Build(
        *kind, AppContext::GetTemplateDir(), schema != nullptr ? *schema : QString(), name);
    m_text = built.text;
    if (!built.found) {
        if (OutputWindow* output = workBar != nullptr ? workBar->GetOutputWindow() : nullptr;
            output != nullptr) {
            output->ShowOutputLineText(Strings::fill(Strings::load(TemplateNotRead), {built.path}));
        }
    }
    if (HandOverState* state = HandOverState::Application(); state != nullptr) {
        state->SetIntoBox(name);
    }
    accept();
}
