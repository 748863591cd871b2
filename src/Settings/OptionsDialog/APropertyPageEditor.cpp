// The "Editor" page (template 239).
#include "Settings/OptionsDialog/APropertyPage.h"
#include "Settings/OptionsDialog/OptionsPageIds.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <utility>

using namespace OptionsPage;

namespace {

struct SourceType {
    int id;
    const char* text;
};

// In option order: row i edits option FirstSourceType + i.
constexpr SourceType sourceTypes[] = {
    {1063, QT_TRANSLATE_NOOP("APropertyPage", "ASP")},
    {1064, QT_TRANSLATE_NOOP("APropertyPage", "Basic (Visual)")},
    {1065, QT_TRANSLATE_NOOP("APropertyPage", "Batch")},
    {1066, QT_TRANSLATE_NOOP("APropertyPage", "C/C++")},
    {1067, QT_TRANSLATE_NOOP("APropertyPage", "DCL (Autocad)")},
    {1068, QT_TRANSLATE_NOOP("APropertyPage", "Fortran")},
    {1069, QT_TRANSLATE_NOOP("APropertyPage", "HTML")},
    {1070, QT_TRANSLATE_NOOP("APropertyPage", "InstallShield")},
    {1071, QT_TRANSLATE_NOOP("APropertyPage", "Java")},
    {1086, QT_TRANSLATE_NOOP("APropertyPage", "JSP")},
    {1072, QT_TRANSLATE_NOOP("APropertyPage", "LISP (Autocad)")},
    {1073, QT_TRANSLATE_NOOP("APropertyPage", "Pascal")},
    {1074, QT_TRANSLATE_NOOP("APropertyPage", "Perl")},
    {1075, QT_TRANSLATE_NOOP("APropertyPage", "PHP")},
    {1109, QT_TRANSLATE_NOOP("APropertyPage", "PL/SQL")},
    {1076, QT_TRANSLATE_NOOP("APropertyPage", "Python")},
    {1077, QT_TRANSLATE_NOOP("APropertyPage", "Resources")},
    {1078, QT_TRANSLATE_NOOP("APropertyPage", "REXX")},
    {1079, QT_TRANSLATE_NOOP("APropertyPage", "SGML")},
    {1080, QT_TRANSLATE_NOOP("APropertyPage", "ShellScript")},
    {1081, QT_TRANSLATE_NOOP("APropertyPage", "SIOD")},
    {1082, QT_TRANSLATE_NOOP("APropertyPage", "SQL")},
    {1083, QT_TRANSLATE_NOOP("APropertyPage", "TCL")},
    {1084, QT_TRANSLATE_NOOP("APropertyPage", "TeX")},
};
static_assert(std::size(sourceTypes) == Option::LastSourceType - Option::FirstSourceType + 1);
constexpr int sourceTypeRows = 6;

constexpr APropertyPage::OptionButton editorFlags[] = {
    {1096, Option::ShowTabs},
    {1099, Option::AutoIndent},
    {1105, Option::WordWrapping},
    {1106, Option::ShowSelectionMargin},
    {1107, Option::BackspaceAtStartOfLine},
    {1108, Option::SpaceBeforeLeftParanthese},
};

constexpr APropertyPage::OptionButton tabGroup[] = {
    {InsertTabsRadio, Option::InsertTabs},
    {InsertSpacesRadio, Option::InsertSpaces},
};
constexpr APropertyPage::OptionButton bracketGroup[] = {
    {IndentNoRadio, Option::IndentNo},
    {IndentAnsiRadio, Option::IndentAnsiStyle},
    {IndentGnuRadio, Option::IndentGnuStyle},
};
constexpr APropertyPage::OptionButton endOfLineGroup[] = {
    {EndOfLineAutoRadio, Option::EndOfLineAuto},
    {EndOfLineDosRadio, Option::EndOfLineDos},
    {EndOfLineUnixRadio, Option::EndOfLineUnix},
    {EndOfLineMacRadio, Option::EndOfLineMac},
};

} // namespace

void APropertyPage::BuildEditor() {
    auto* sources = new QGroupBox(tr("Sourcetype"), this);
    auto* sourceRows = new QGridLayout(sources);
    for (int i = 0; i < int(std::size(sourceTypes)); ++i) {
        const SourceType& type = sourceTypes[i];
        sourceRows->addWidget(AddCheck(type.id, tr(type.text)), i % sourceTypeRows, i / sourceTypeRows);
    }
    auto* selection = new QHBoxLayout;
    QPushButton* selectAll = AddPushButton(SelectAllButton, tr("Select all"));
    QPushButton* unselectAll = AddPushButton(UnselectAllButton, tr("Unselect all"));
    connect(selectAll, &QPushButton::clicked, this, &APropertyPage::OnSelectAll);
    connect(unselectAll, &QPushButton::clicked, this, &APropertyPage::OnUnSelectAll);
    selection->addWidget(selectAll);
    selection->addWidget(unselectAll);
    selection->addStretch();
    sourceRows->addLayout(selection, sourceTypeRows, 0, 1, -1);

    auto* tabs = new QGroupBox(tr("Tabs"), this);
    auto* tabRows = new QGridLayout(tabs);
    auto* tabChoice = new QButtonGroup(this);
    tabRows->addWidget(AddRadio(tabChoice, InsertTabsRadio, tr("Insert &tabs")), 0, 0, 1, 2);
    tabRows->addWidget(AddRadio(tabChoice, InsertSpacesRadio, tr("Insert &spaces")), 1, 0, 1, 2);
    m_tabSize = new QLineEdit(tabs);
    m_tabSize->setObjectName(QStringLiteral("edit%1").arg(TabSizeEdit));
    m_tabSize->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), m_tabSize));
    m_tabSize->setMaxLength(2);
    m_tabSize->setMaximumWidth(m_tabSize->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    auto* sizeLabel = new QLabel(tr("Size :"), tabs);
    sizeLabel->setBuddy(m_tabSize);
    tabRows->addWidget(sizeLabel, 2, 0);
    tabRows->addWidget(m_tabSize, 2, 1, Qt::AlignLeft);
    tabRows->addWidget(AddCheck(1096, tr("S&how tabs")), 3, 0, 1, 2);
    tabRows->setColumnStretch(1, 1);

    auto* brackets = new QGroupBox(tr("Indent brackets"), this);
    auto* bracketRows = new QVBoxLayout(brackets);
    auto* bracketChoice = new QButtonGroup(this);
    bracketRows->addWidget(AddRadio(bracketChoice, IndentNoRadio, tr("No")));
    bracketRows->addWidget(AddRadio(bracketChoice, IndentAnsiRadio, tr("Ansi style")));
    bracketRows->addWidget(AddRadio(bracketChoice, IndentGnuRadio, tr("Gnu style")));

    auto* indentation = new QGroupBox(tr("Indentation"), this);
    auto* indentRows = new QVBoxLayout(indentation);
    indentRows->addWidget(tabs);
    indentRows->addWidget(brackets);
    indentRows->addWidget(AddCheck(1099, tr("&Auto indent")));
    indentRows->addStretch();

    auto* endOfLine = new QGroupBox(tr("End of line"), this);
    auto* endOfLineRows = new QVBoxLayout(endOfLine);
    auto* endOfLineChoice = new QButtonGroup(this);
    endOfLineRows->addWidget(AddRadio(endOfLineChoice, EndOfLineAutoRadio, tr("Auto")));
    endOfLineRows->addWidget(AddRadio(endOfLineChoice, EndOfLineDosRadio, tr("DOS")));
    endOfLineRows->addWidget(AddRadio(endOfLineChoice, EndOfLineUnixRadio, tr("UNIX")));
    endOfLineRows->addWidget(AddRadio(endOfLineChoice, EndOfLineMacRadio, tr("MAC")));

    auto* compatibility = new QGroupBox(tr("Compatibility"), this);
    auto* compatibilityRows = new QVBoxLayout(compatibility);
    compatibilityRows->addWidget(endOfLine);
    compatibilityRows->addWidget(AddCheck(1105, tr("&Word wrapping")));
    compatibilityRows->addWidget(AddCheck(1106, tr("Show selection &margin")));
    compatibilityRows->addWidget(AddCheck(1107, tr("&Backspace at start of line")));
    compatibilityRows->addWidget(AddCheck(1108, tr("&Space before left paranthese")));
    compatibilityRows->addStretch();

    auto* page = new QGridLayout(this);
    page->addWidget(sources, 0, 0, 1, 2);
    page->addWidget(indentation, 1, 0);
    page->addWidget(compatibility, 1, 1);
    page->setRowStretch(1, 1);

    using Handler = void (APropertyPage::*)();
    const std::pair<int, Handler> radioHandlers[] = {
        {InsertTabsRadio, &APropertyPage::OnIndentInsertTabs},
        {InsertSpacesRadio, &APropertyPage::OnIndentInsertSpaces},
        {IndentNoRadio, &APropertyPage::OnRadioNo},
        {IndentAnsiRadio, &APropertyPage::OnRadioAnsi},
        {IndentGnuRadio, &APropertyPage::OnRadioGnu},
        {EndOfLineAutoRadio, &APropertyPage::OnRadioAuto},
        {EndOfLineDosRadio, &APropertyPage::OnRadioDos},
        {EndOfLineUnixRadio, &APropertyPage::OnRadioUnix},
        {EndOfLineMacRadio, &APropertyPage::OnRadioMac},
    };
    for (const auto& [id, handler] : radioHandlers)
        connect(Button(id), &QAbstractButton::clicked, this, handler);
}

void APropertyPage::InitializeEditor() {
    for (int i = 0; i < int(std::size(sourceTypes)); ++i)
        Button(sourceTypes[i].id)->setChecked(m_options[Option::FirstSourceType + i] == on);
    ShowFlags(editorFlags);
    m_tabSize->setText(m_options[Option::TabSize]);
    ShowRadioGroupOne();
    ShowRadioGroupTwo();
    ShowRadioGroupThree();
}

void APropertyPage::ReadEditor() {
    for (int i = 0; i < int(std::size(sourceTypes)); ++i)
        m_options[Option::FirstSourceType + i] = Button(sourceTypes[i].id)->isChecked() ? on : off;
    ReadFlags(editorFlags);
    m_options[Option::TabSize] = m_tabSize->text();
    ReadRadioGroup(tabGroup);
    ReadRadioGroup(bracketGroup);
    ReadRadioGroup(endOfLineGroup);
}

void APropertyPage::SetAllSourceTypes(bool checked) {
    for (int i = 0; i < int(std::size(sourceTypes)); ++i) {
        Button(sourceTypes[i].id)->setChecked(checked);
        m_options[Option::FirstSourceType + i] = checked ? on : off;
    }
}

void APropertyPage::OnSelectAll() {
    SetAllSourceTypes(true);
}
void APropertyPage::OnUnSelectAll() {
    SetAllSourceTypes(false);
}

void APropertyPage::OnIndentInsertTabs() {
    StoreRadioChoice(tabGroup, InsertTabsRadio);
    ShowRadioGroupOne();
}
void APropertyPage::OnIndentInsertSpaces() {
    StoreRadioChoice(tabGroup, InsertSpacesRadio);
    ShowRadioGroupOne();
}
void APropertyPage::OnRadioNo() {
    StoreRadioChoice(bracketGroup, IndentNoRadio);
    ShowRadioGroupTwo();
}
void APropertyPage::OnRadioAnsi() {
    StoreRadioChoice(bracketGroup, IndentAnsiRadio);
    ShowRadioGroupTwo();
}
void APropertyPage::OnRadioGnu() {
    StoreRadioChoice(bracketGroup, IndentGnuRadio);
    ShowRadioGroupTwo();
}
void APropertyPage::OnRadioAuto() {
    StoreRadioChoice(endOfLineGroup, EndOfLineAutoRadio);
    ShowRadioGroupThree();
}
void APropertyPage::OnRadioDos() {
    StoreRadioChoice(endOfLineGroup, EndOfLineDosRadio);
    ShowRadioGroupThree();
}
void APropertyPage::OnRadioUnix() {
    StoreRadioChoice(endOfLineGroup, EndOfLineUnixRadio);
    ShowRadioGroupThree();
}
void APropertyPage::OnRadioMac() {
    StoreRadioChoice(endOfLineGroup, EndOfLineMacRadio);
    ShowRadioGroupThree();
}

void APropertyPage::ShowRadioGroupOne() {
    ShowRadioGroup(tabGroup);
}
void APropertyPage::ShowRadioGroupTwo() {
    ShowRadioGroup(bracketGroup);
}
void APropertyPage::ShowRadioGroupThree() {
    ShowRadioGroup(endOfLineGroup);
}
