#include "Dialogs/OracleDialogs/AOracleInstancePage.h"

#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/Controls/CPropertyItem.h"
#include "Dialogs/Controls/CPropertyList.h"
#include "Dialogs/OracleDialogs/OracleWindowTurn.h"
#include "Frames/AViewContainer.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "platform/Strings.h"
#include "platform/gui/ControlName.h"

#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace {

constexpr int InstanceTitle = 5113; // "Oracleinstance:"
// The form's 370 by 260 units; the list fills it but for a margin of 7 units.
constexpr QSize FormSize(555, 423);
constexpr int Margin = 10;

} // namespace

AOracleInstancePage::AOracleInstancePage(const Layout& layout)
    : AFormView(layout.formId), m_layout(layout), m_list(new CPropertyList), m_failure(new QLabel) {
    auto* box = new QVBoxLayout(GetFormPage());
    box->setContentsMargins(Margin, Margin, Margin, Margin);
    m_failure->setWordWrap(true);
    m_failure->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_failure->hide();
    box->addWidget(m_failure);
    box->addWidget(SetControlId(m_list, layout.listId));
    GetFormPage()->setMinimumSize(FormSize);
}

AOracleInstancePage::~AOracleInstancePage() = default;

void AOracleInstancePage::OnInitialUpdate() {
    AFormView::OnInitialUpdate();
    // Each showing of the form comes here: only the first reads the server.
    if (m_opened) {
        return;
    }
    m_opened = true;
    FillList();
    if (GetContainer() != nullptr) {
        GetContainer()->SetNewTitle(QStringLiteral("%1 %2").arg(Strings::load(InstanceTitle), GetDatabase()));
    }
    SetGeneralHelpID(m_layout.generalHelpId);
}

// The parameters are read on the connection's worker. A server that refuses the statement leaves
// the page empty, and its text says why.
void AOracleInstancePage::FillList() {
    const int category = m_layout.category;
    OracleWindowTurn::Run(GetConnection(), this, [page = this, category](AOracleConnection& connection) {
        auto names = std::make_shared<QStringList>();
        auto values = std::make_shared<QStringList>();
        QString error;
        const bool read =
            AOracleUtil().GetDynamicParameter(&connection, category, *names, *values, &error) != 0;
        return std::function<void()>([page, read, names, values, error] {
            if (!read) {
                page->m_failure->setText(error);
                page->m_failure->setVisible(!error.isEmpty());
                return;
            }
            page->ShowParameters(*names, *values);
        });
    });
}

void AOracleInstancePage::ShowParameters(const QStringList& names, const QStringList& values) {
    for (int i = 0; i < names.size() && i < MaxRows; ++i) {
        m_rows.push_back(
            std::make_unique<CPropertyItem>(names[i], values.value(i), CPropertyItem::ReadOnly, QString()));
        m_list->AddPropertyItem(m_rows.back().get());
    }
}

std::vector<std::pair<int, int>> AOracleInstancePage::GetHelpIDs() const {
    return {{m_layout.listId, m_layout.listHelpId}};
}
