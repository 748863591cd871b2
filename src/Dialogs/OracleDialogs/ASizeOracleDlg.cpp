#include "Dialogs/OracleDialogs/ASizeOracleDlg.h"

#include "Charts/SizeChartWnd.h"
#include "Dialogs/OracleDialogs/OracleWindowTurn.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "platform/Strings.h"
#include "platform/gui/ControlName.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

namespace {

constexpr int AllTablespaces = 428;
// The dialog's 485 by 311 units at the program's dialog font.
constexpr QSize DialogSize(728, 505);

} // namespace

ASizeOracleDlg::ASizeOracleDlg(QWidget* parent)
    : QDialog(parent), m_chart(new ASizeChartWnd), m_scroll(new QScrollArea), m_failure(new QLabel) {
    setWindowTitle(Strings::load(DialogId));
    resize(DialogSize);
    auto* layout = new QVBoxLayout(this);
    m_failure->setWordWrap(true);
    m_failure->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_failure->hide();
    layout->addWidget(m_failure);
    m_chart->setObjectName(ControlName::Of(ChartId));
    m_scroll->setWidget(m_chart);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_scroll, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    buttons->setCenterButtons(true);
    layout->addWidget(buttons);
    OnInitDialog();
}

// The bars are read on the connection's worker and shown when they come. A failed statement
// leaves the chart empty and without its header, and says why.
void ASizeOracleDlg::OnInitDialog() {
    CWorkBar* workBar = CWorkBar::Instance();
    ATreeElement* node = workBar != nullptr ? workBar->GetSelectedElement() : nullptr;
    AConnection* connection = node != nullptr ? node->GetConnection() : nullptr;
    if (connection == nullptr) {
        m_chart->Initialize(ASizeChartWnd::Rows());
        return;
    }
    OracleWindowTurn::Run(connection, this, [dialog = this](AOracleConnection& oracle) {
        auto read = std::make_shared<const ASizeChartWnd::Rows>(ASizeChartWnd::Read(&oracle));
        return std::function<void()>([dialog, read] { dialog->ShowChart(*read); });
    });
}

void ASizeOracleDlg::ShowChart(const ASizeChartWnd::Rows& read) {
    if (m_chart->Initialize(read) == 0) {
        m_failure->setText(m_chart->GetFailure());
        m_failure->setVisible(!m_chart->GetFailure().isEmpty());
        return;
    }
    m_header = Strings::load(AllTablespaces);
    m_chart->SetUserColTitle(m_header);
    m_chart->SetTextBkColor(Qt::white);
}
