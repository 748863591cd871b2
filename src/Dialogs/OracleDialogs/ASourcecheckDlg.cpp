#include "Dialogs/OracleDialogs/ASourcecheckDlg.h"

#include "Dialogs/OracleDialogs/ASourcecheck.h"
#include "platform/gui/ControlName.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

struct SwitchRow {
    int id;
    const char* text;
    void (ASourcecheck::*set)(int);
};

// In the order of the check's switches; the groups take 3, 2 and 5 of them.
constexpr SwitchRow switches[ASourcecheckDlg::SwitchCount] = {
    {1013, QT_TRANSLATE_NOOP("ASourcecheckDlg", "Variable bounce check"),
     &ASourcecheck::SetVariableBounceCheck},
    {1029, QT_TRANSLATE_NOOP("ASourcecheckDlg", "Variable not initialized"),
     &ASourcecheck::SetVariableNotInitialized},
    {1025, QT_TRANSLATE_NOOP("ASourcecheckDlg", "Unused variables"), &ASourcecheck::SetVariableUnused},
    {1021, QT_TRANSLATE_NOOP("ASourcecheckDlg", "Cursor open/close check"), &ASourcecheck::SetDmlCursorOpen},
    {1030, QT_TRANSLATE_NOOP("ASourcecheckDlg", "Insert with not nulls"), &ASourcecheck::SetDmlInsertNulls},
    {1026, QT_TRANSLATE_NOOP("ASourcecheckDlg", "Check optimizer hints"),
     &ASourcecheck::SetGlobalOptimizerHints},
    {1022, QT_TRANSLATE_NOOP("ASourcecheckDlg", "Endless loops"), &ASourcecheck::SetGlobalEndlessLoops},
    {1028, QT_TRANSLATE_NOOP("ASourcecheckDlg", "Check = NULL"), &ASourcecheck::SetGlobalCheckNull},
    {1023, QT_TRANSLATE_NOOP("ASourcecheckDlg", "Never touched code"),
     &ASourcecheck::SetGlobalNeverTouchedCode},
    {1024, QT_TRANSLATE_NOOP("ASourcecheckDlg", "Global call by reference"),
     &ASourcecheck::SetGlobalCallByReference},
};

struct GroupRow {
    int id;
    const char* title;
    int first;
    int count;
};

constexpr GroupRow groups[] = {
    {1031, QT_TRANSLATE_NOOP("ASourcecheckDlg", "Variable Check"), 0, 3},
    {1036, QT_TRANSLATE_NOOP("ASourcecheckDlg", "DML Checks"), 3, 2},
    {1037, QT_TRANSLATE_NOOP("ASourcecheckDlg", "Global Checks"), 5, 5},
};

} // namespace

ASourcecheckDlg::ASourcecheckDlg(ASourcecheck* check, QWidget* parent)
    : ADialog(DialogId, parent), m_check(check), m_anyBox(new QCheckBox(tr("Perform any check"))),
      m_ok(new QPushButton(tr("&OK"))) {
    setWindowTitle(tr("Sourcecheck"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* picture = new QLabel;
    picture->setObjectName(ControlName::Of(1032));
    picture->setPixmap(QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(48));
    head->addWidget(picture, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(new QLabel(tr("Examine your PL/SQL Sourcecode for known errors and possible")));
    texts->addWidget(new QLabel(
        tr("bugs. Select \"Perform any check\" for detailed information about your PL/SQL Code.")));
    head->addLayout(texts, 1);
    layout->addLayout(head);
    m_anyBox->setObjectName(ControlName::Of(AnyCheckId));
    connect(m_anyBox, &QCheckBox::clicked, this, &ASourcecheckDlg::OnAnyCheck);
    layout->addWidget(m_anyBox);
    for (const GroupRow& group : groups) {
        auto* frame = new QGroupBox(tr(group.title));
        frame->setObjectName(ControlName::Of(group.id));
        auto* boxLayout = new QVBoxLayout(frame);
        for (int index = group.first; index < group.first + group.count; ++index) {
            auto* box = new QCheckBox(tr(switches[index].text));
            box->setObjectName(ControlName::Of(switches[index].id));
            connect(box, &QCheckBox::clicked, this, [this, index] { OnSwitch(index); });
            boxLayout->addWidget(box);
            m_boxes[index] = box;
        }
        layout->addWidget(frame);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok->setObjectName(ControlName::Of(OkId));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &ASourcecheckDlg::OnSourceok);
    buttons->addWidget(m_ok);
    auto* cancel = new QPushButton(tr("&Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    checkAllSets();
}

void ASourcecheckDlg::showEvent(QShowEvent* event) {
    ADialog::showEvent(event);
    checkAllSets();
}

void ASourcecheckDlg::OnSwitch(int index) {
    m_switches[index] = m_switches[index] != 0 ? 0 : 1;
    m_boxes[index]->setChecked(m_switches[index] != 0);
    checkAllSets();
}

void ASourcecheckDlg::OnAnyCheck() {
    m_any = m_any != 0 ? 0 : 1;
    setAllChecks(m_any);
    checkAllSets();
}

void ASourcecheckDlg::setAllChecks(int on) {
    for (int index = 0; index < SwitchCount; ++index) {
        m_switches[index] = on;
        m_boxes[index]->setChecked(on != 0);
    }
}

void ASourcecheckDlg::checkAllSets() {
    const auto set = std::count_if(m_switches.begin(), m_switches.end(), [](int on) { return on != 0; });
    m_any = set == SwitchCount ? 1 : 0;
    m_anyBox->setChecked(m_any != 0);
    m_ok->setEnabled(set > 0);
}

void ASourcecheckDlg::OnSourceok() {
    if (m_check != nullptr) {
        for (int index = 0; index < SwitchCount; ++index) {
            (m_check->*switches[index].set)(m_switches[index]);
        }
    }
    accept();
}
