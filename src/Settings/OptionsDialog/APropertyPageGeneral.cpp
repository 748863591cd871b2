// The "General" page (template 240).
#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/CLabel.h"
#include "Kernel/ConnectionIds.h"
#include "Settings/OptionsDialog/APropertyPage.h"
#include "Settings/OptionsDialog/OptionsPageIds.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace OptionsPage;

namespace {

constexpr APropertyPage::OptionButton generalFlags[] = {
    {279, Option::ConnectAtStartup},
    {280, Option::SimulateToolbarBackground},
    {282, Option::DrawWindowsXPMenuStyle},
    {285, Option::OnlyOneInstance},
    {284, Option::AlwaysMaximizedViews},
    {CheckChildBox, Option::CheckChild},
    {281, Option::WatchDog},
    {283, Option::CheckInternet},
};

// The preferred databases come with their picture in the small node-image list; "<none>" first.
constexpr int noneImage = 79;

constexpr quint32 red = 255;

} // namespace

void APropertyPage::BuildGeneral() {
    auto* general = new QGroupBox(tr("General"), this);
    auto* generalRows = new QFormLayout(general);
    m_dateFormat = new QLineEdit(general);
    m_dateFormat->setObjectName(QStringLiteral("edit%1").arg(DateFormatEdit));
    generalRows->addRow(tr("Date Format :"), m_dateFormat);
    generalRows->addRow(AddCheck(279, tr("Show Connectiondialog at Startup ?")));
    m_preferredDatabase = new AOracleIconListBox(general);
    m_preferredDatabase->setObjectName(QStringLiteral("combo%1").arg(PreferredDatabaseBox));
    generalRows->addRow(tr("Preferred database :"), m_preferredDatabase);
    generalRows->addRow(AddCheck(280, tr("Simulate Toolbar background (Windows 95/98)")));
    generalRows->addRow(AddCheck(282, tr("Draw Windows XP Menustyle")));
    generalRows->addRow(AddCheck(285, tr("KorvaneSQL allows only one instance")));
    generalRows->addRow(AddCheck(284, tr("Views always maximized")));

    auto* tree = new QGroupBox(tr("Navigation Tree"), this);
    auto* treeRows = new QVBoxLayout(tree);
    treeRows->addWidget(AddCheck(CheckChildBox, tr("Always check depending childs in tree control ?")));
    treeRows->addWidget(AddCheck(ShowCountBox, tr("Show count of depending childs in tree control ?")));
    m_note =
        new CLabel(tr("(Attention ! This option will affect the performance of\nexpanding and collapsing "
                      "the working tree)"),
                   tree);
    m_note->setObjectName(QStringLiteral("label%1").arg(PerformanceNote));
    treeRows->addWidget(m_note);
    connect(Button(CheckChildBox), &QAbstractButton::clicked, this, &APropertyPage::OnCheckChild);

    // The buttons of each radio pair exclude each other; nothing else happens on a click here.
    auto* browser = new QGroupBox(tr("Sql Browser"), this);
    auto* browserRows = new QVBoxLayout(browser);
    auto* statementForm = new QButtonGroup(this);
    browserRows->addWidget(AddRadio(statementForm, SelectStarRadio, tr("Generate (Select * ...)")));
    browserRows->addWidget(AddRadio(statementForm, SelectFieldsRadio, tr("Generate (Select field1, ...)")));
    browserRows->addStretch();

    auto* debug = new QGroupBox(tr("Debug and profiling "), this);
    auto* debugRows = new QVBoxLayout(debug);
    debugRows->addWidget(AddCheck(281, tr("Switch WatchDog On")));
    auto* clock = new QButtonGroup(this);
    debugRows->addWidget(AddRadio(clock, MillisecondsRadio, tr("Profile in milliseconds")));
    debugRows->addWidget(AddRadio(clock, TicksRadio, tr("Profile in ticks")));

    auto* knowledgeBase = new QGroupBox(tr("Knowledge Base"), this);
    auto* knowledgeRows = new QVBoxLayout(knowledgeBase);
    knowledgeRows->addWidget(AddCheck(283, tr("Check internet connection")));

    auto* page = new QGridLayout(this);
    page->addWidget(general, 0, 0, 1, 2);
    page->addWidget(tree, 1, 0, 1, 2);
    page->addWidget(browser, 2, 0);
    page->addWidget(debug, 2, 1);
    page->addWidget(knowledgeBase, 3, 0, 1, 2);
    page->setRowStretch(4, 1);
}

void APropertyPage::InitGeneralPage() {
    m_note->SetTextColor(red);
    InitializeGeneral();
    OnCheckChild();
}

void APropertyPage::InitializeGeneral() {
    m_dateFormat->setText(m_options[Option::OracleDateFormat]);
    ShowFlags(generalFlags);

    m_preferredDatabase->clear();
    m_preferredDatabase->InsertTheItem(noneImage, AOracleIconListBox::GetNoneElement());
    for (const ConnectionKind* system : ConnectionKinds::All)
        m_preferredDatabase->InsertTheItem(system->nodeImage, QString::fromLatin1(system->startupName));
    m_preferredDatabase->SelectTheItem(AOracleIconListBox::GetNoneElement());
    m_preferredDatabase->SelectTheItem(m_options[Option::StartupDatabase]);

    // The tree and the browser take anything but "0" as on, and so does the page.
    Button(ShowCountBox)->setChecked(m_options[Option::ShowCount] != off);
    Button(m_options[Option::GetAllFields] != off ? SelectStarRadio : SelectFieldsRadio)->setChecked(true);
    Button(m_options[Option::ProfileInMilliseconds] == on ? MillisecondsRadio : TicksRadio)->setChecked(true);
}

void APropertyPage::ReadGeneral() {
    m_options[Option::OracleDateFormat] = m_dateFormat->text();
    ReadFlags(generalFlags);
    m_options[Option::StartupDatabase] = m_preferredDatabase->GetTheActualString();
    m_options[Option::ShowCount] = Button(ShowCountBox)->isChecked() ? on : off;
    m_options[Option::GetAllFields] = Button(SelectFieldsRadio)->isChecked() ? off : on;
    m_options[Option::ProfileInMilliseconds] = Button(MillisecondsRadio)->isChecked() ? on : off;
}

void APropertyPage::OnCheckChild() {
    const bool checkChild = Button(CheckChildBox)->isChecked();
    QAbstractButton* showCount = Button(ShowCountBox);
    if (!checkChild)
        showCount->setChecked(false);
    showCount->setEnabled(checkChild);
}

// Run on OK with the current options, before the page's values are copied into them.
void APropertyPage::WarnAboutGeneralChanges(const APrefDialog& current) {
    if (m_options[Option::ConnectAtStartup] == on &&
        m_options[Option::StartupDatabase] == AOracleIconListBox::GetNoneElement()) {
        MessageBox::information(Strings::load(StringId::StartupDialogNeedsDatabase));
        m_options[Option::ConnectAtStartup] = off;
    }
    if (m_options[Option::SimulateToolbarBackground] != current[Option::SimulateToolbarBackground])
        MessageBox::information(Strings::load(StringId::SimulateToolbarChanged));
    if (m_options[Option::DrawWindowsXPMenuStyle] != current[Option::DrawWindowsXPMenuStyle])
        MessageBox::information(Strings::load(StringId::XpMenuStyleChanged));
}
