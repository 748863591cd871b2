#include "Dialogs/Controls/CLBTabDemoPropSheet.h"

#include "platform/Strings.h"
#include "platform/WaitCursor.h"
#include "platform/gui/CaptionWidth.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

CLBTabDemoPropSheet::CLBTabDemoPropSheet(const QString& caption, QWidget* parent, int firstPage)
    : QDialog(parent), m_tabs(new QTabWidget(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      m_firstPage(firstPage) {
    setWindowTitle(caption);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->setUsesScrollButtons(true); // one row of tabs, never stacked
    m_tabs->tabBar()->setElideMode(Qt::ElideNone);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CLBTabDemoPropSheet::OnOK);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_buttons);
    CaptionWidth::Fit(*this);
}

CLBTabDemoPropSheet::CLBTabDemoPropSheet(int captionId, QWidget* parent, int firstPage)
    : CLBTabDemoPropSheet(Strings::load(captionId), parent, firstPage) {}

void CLBTabDemoPropSheet::setVisible(bool visible) {
    if (!visible || m_initialised) {
        QDialog::setVisible(visible);
        return;
    }
    m_initialised = true;
    const WaitCursor wait;
    // The sheet opens as wide as its row of tabs, so that none is hidden.
    const QMargins margins = layout()->contentsMargins();
    const int tabsWidth = m_tabs->tabBar()->sizeHint().width() + margins.left() + margins.right() +
                          2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    setMinimumWidth(std::max(minimumWidth(), tabsWidth));
    QDialog::setVisible(true);
}

void CLBTabDemoPropSheet::AdoptPage(std::unique_ptr<PropertyPage> page) {
    PropertyPage* adopted = page.release();
    m_pages.push_back(adopted);
    m_tabs->addTab(adopted, adopted->windowTitle());
    // Chosen while the sheet is still hidden, so that no other page is shown on the way.
    if (GetPageCount() - 1 == m_firstPage)
        m_tabs->setCurrentIndex(m_firstPage);
}

void CLBTabDemoPropSheet::OnOK() {
    for (PropertyPage* page : m_pages) {
        if (page->IsInitialized())
            page->OnOK();
    }
    accept();
}
