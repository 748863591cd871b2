#include "Wizard/CWizardDlg.h"

#include "Dialogs/Controls/CNetButton.h"
#include "Wizard/WizardPage.h"
#include "platform/Strings.h"
#include "platform/gui/ControlName.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The button texts every wizard shares.
constexpr int EndText = 502;
constexpr int BackText = 503;
constexpr int NextText = 504;
constexpr int CancelText = 505;

constexpr int SeparatorId = 1218;
constexpr int PictureId = 1219;

// The picture beside the pages: the caption strip's colours from top to bottom under the
// program's Execute picture.
QPixmap WizardPicture(const QStyle* style) {
    constexpr QSize size(100, 220);
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, CNetButton::FirstColour);
    gradient.setColorAt(1, CNetButton::SecondColour);
    painter.fillRect(picture.rect(), gradient);
    const QPixmap icon = style->standardIcon(QStyle::SP_MediaPlay).pixmap(64, 64);
    painter.drawPixmap((size.width() - icon.width()) / 2, 24, icon);
    return picture;
}

} // namespace

CWizardDlg::CWizardDlg(QWidget* parent)
    : ADialog(DialogId, parent), m_caption(tr("Wizard")), m_picture(new QLabel), m_pageArea(new QWidget),
      m_captionButton(new CNetButton), m_next(new QPushButton(Strings::load(NextText))),
      m_back(new QPushButton(Strings::load(BackText))), m_cancel(new QPushButton(Strings::load(CancelText))) {
    m_picture->setObjectName(ControlName::Of(PictureId));
    m_picture->setPixmap(WizardPicture(style()));
    m_picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pageArea->setObjectName(ControlName::Of(PageAreaId));
    auto* pageLayout = new QGridLayout(m_pageArea);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    m_captionButton->setObjectName(ControlName::Of(CaptionId));
    m_captionButton->setFocusPolicy(Qt::NoFocus);
    m_captionButton->setMinimumHeight(28);
    auto* separator = new QFrame;
    separator->setObjectName(ControlName::Of(SeparatorId));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    m_next->setObjectName(ControlName::Of(NextId));
    m_next->setDefault(true);
    m_back->setObjectName(ControlName::Of(BackId));
    m_back->setEnabled(false);
    m_cancel->setObjectName(ControlName::Of(CancelId));
    connect(m_next, &QPushButton::clicked, this, &CWizardDlg::OnOK);
    connect(m_back, &QPushButton::clicked, this, &CWizardDlg::OnBack);
    connect(m_cancel, &QPushButton::clicked, this, &CWizardDlg::OnCancel);

    auto* right = new QVBoxLayout;
    right->addWidget(m_captionButton);
    right->addWidget(m_pageArea, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(m_picture);
    top->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(separator);
    layout->addLayout(buttons);
    setWindowTitle(m_caption);
    resize(640, 360);
}

CWizardDlg::~CWizardDlg() {
    ClosePages();
}

void CWizardDlg::AddPage(const QString& title, WizardPage* page, int dialogId) {
    m_pages.emplace_back(page);
    m_titles << title;
    m_dialogIds.push_back(dialogId);
    connect(page, &WizardPage::WaitsChanged, this, &CWizardDlg::UpdateDefaultButton);
}

WizardPage* CWizardDlg::GetDialog(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)].data() : nullptr;
}

int CWizardDlg::IndexOf(int dialogId) const {
    for (std::size_t i = 0; i < m_dialogIds.size(); ++i) {
        if (m_dialogIds[i] == dialogId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CWizardDlg::showEvent(QShowEvent* event) {
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    ADialog::showEvent(event);
}

void CWizardDlg::OnInitDialog() {
    setWindowIcon(QApplication::windowIcon());
    auto* pageLayout = static_cast<QGridLayout*>(m_pageArea->layout());
    for (const QPointer<WizardPage>& page : m_pages) {
        if (page != nullptr) {
            page->hide();
            pageLayout->addWidget(page, 0, 0);
            page->OnInitDialog();
        }
    }
    if (!m_pages.empty()) {
        SetCurSel(0);
    }
    setWindowTitle(m_caption);
    m_back->setText(Strings::load(BackText));
    m_next->setText(Strings::load(GetPageCount() < 2 ? EndText : NextText));
    m_cancel->setText(Strings::load(CancelText));
    UpdateDefaultButton();
}

bool CWizardDlg::SetCurSel(int index) {
    if (WizardPage* current = GetDialog(m_current); current != nullptr) {
        if (!current->UpdateData()) {
            return false;
        }
        current->hide();
    }
    m_current = index;
    WizardPage* page = GetDialog(index);
    if (page == nullptr) {
        return false;
    }
    page->show();
    m_captionButton->setText(m_titles.value(index));
    m_captionButton->update();
    return true;
}

void CWizardDlg::ClosePages() {
    for (const QPointer<WizardPage>& page : m_pages) {
        if (page != nullptr && page->parent() != nullptr) {
            page->hide();
            page->setParent(nullptr);
        }
    }
}

void CWizardDlg::UpdateDefaultButton() {
    bool complete = true;
    bool waits = false;
    for (const QPointer<WizardPage>& page : m_pages) {
        complete = complete && (page == nullptr || page->IsComplete());
        waits = waits || (page != nullptr && page->Waits());
    }
    m_next->setEnabled(!waits && (!OnLastPage() || complete));
}

void CWizardDlg::OnOK() {
    if (!OnLastPage()) {
        if (SetCurSel(m_current + 1) && OnLastPage()) {
            m_next->setText(Strings::load(EndText));
        }
        m_back->setEnabled(m_current > 0);
        UpdateDefaultButton();
        return;
    }
    for (const QPointer<WizardPage>& page : m_pages) {
        if (page != nullptr && !page->UpdateData()) {
            return;
        }
    }
    ClosePages();
    QDialog::accept();
}

void CWizardDlg::OnBack() {
    if (m_current > 0) {
        const bool fromLast = OnLastPage();
        if (SetCurSel(m_current - 1) && fromLast) {
            m_next->setText(Strings::load(NextText));
        }
    }
    m_back->setEnabled(m_current > 0);
    UpdateDefaultButton();
}

void CWizardDlg::OnCancel() {
    ClosePages();
    QDialog::reject();
}
