#include "Frames/CWindowDlg.h"

#include "Frames/AChildFrm.h"
#include "Frames/WindowArrangement.h"
#include "platform/gui/ControlName.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

struct ButtonRow {
    CWindowDlg::Control id;
    const char* caption;
};

const ButtonRow buttonRows[] = {
    {CWindowDlg::Activate, QT_TRANSLATE_NOOP("CWindowDlg", "&Activate")},
    {CWindowDlg::Save, QT_TRANSLATE_NOOP("CWindowDlg", "&Save")},
    {CWindowDlg::CloseWindows, QT_TRANSLATE_NOOP("CWindowDlg", "C&lose Window(s)")},
    {CWindowDlg::Minimize, QT_TRANSLATE_NOOP("CWindowDlg", "&Minimize")},
    {CWindowDlg::Cascade, QT_TRANSLATE_NOOP("CWindowDlg", "&Cascade")},
    {CWindowDlg::TileHorizontally, QT_TRANSLATE_NOOP("CWindowDlg", "Tile &Horizontally")},
    {CWindowDlg::TileVertically, QT_TRANSLATE_NOOP("CWindowDlg", "Tile &Vertically")},
};

} // namespace

CWindowDlg::CWindowDlg(QMdiArea* area, QWidget* parent)
    : QDialog(parent), m_list(new QListWidget), m_area(area) {
    setObjectName(QStringLiteral("CWindowDlg"));
    setWindowTitle(tr("Windows"));
    m_list->setObjectName(ControlName::Of(WindowList));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setUniformItemSizes(true);
    m_list->setIconSize(QSize(16, 16));
    m_list->setMinimumSize(320, 220);

    auto* buttons = new QVBoxLayout;
    for (const ButtonRow& row : buttonRows) {
        auto* button = new QPushButton(tr(row.caption));
        button->setObjectName(ControlName::Of(row.id));
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical);
    buttons->addWidget(box);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(GetButton(Activate), &QPushButton::clicked, this, &CWindowDlg::OnActivate);
    connect(GetButton(CloseWindows), &QPushButton::clicked, this, &CWindowDlg::OnClose);
    connect(GetButton(Save), &QPushButton::clicked, this, &CWindowDlg::OnSave);
    connect(GetButton(TileHorizontally), &QPushButton::clicked, this, &CWindowDlg::OnTileHorz);
    connect(GetButton(Minimize), &QPushButton::clicked, this, &CWindowDlg::OnMinimize);
    connect(GetButton(Cascade), &QPushButton::clicked, this, &CWindowDlg::OnCascade);
    connect(GetButton(TileVertically), &QPushButton::clicked, this, &CWindowDlg::OnTileVert);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CWindowDlg::UpdateButtons);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CWindowDlg::OnActivate);

    FillWindowList();
    SelActive();
    UpdateButtons();
}

QPushButton* CWindowDlg::GetButton(Control id) const {
    return findChild<QPushButton*>(ControlName::Of(id));
}

QMdiSubWindow* CWindowDlg::WindowAt(int row) const {
    return row >= 0 && row < m_windows.size() ? m_windows[row] : nullptr;
}

void CWindowDlg::FillWindowList() {
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    m_windows.clear();
    if (m_area != nullptr) {
        // Top of the stacking order first.
        QList<QMdiSubWindow*> windows = m_area->subWindowList(QMdiArea::StackingOrder);
        std::reverse(windows.begin(), windows.end());
        for (QMdiSubWindow* window : windows) {
            QIcon icon = window->windowIcon();
            if (icon.isNull()) {
                icon = window->style()->standardIcon(QStyle::SP_TitleBarMenuButton, nullptr, window);
            }
            m_list->addItem(new QListWidgetItem(icon, window->windowTitle()));
            m_windows << window;
        }
    }
    m_list->setUpdatesEnabled(true);
}

void CWindowDlg::SelActive() {
    if (m_list->count() == 0 || m_area == nullptr) {
        return;
    }
    m_list->clearSelection();
    const auto row = m_windows.indexOf(m_area->activeSubWindow());
    if (row >= 0) {
        m_list->item(static_cast<int>(row))->setSelected(true);
    }
}

QList<QMdiSubWindow*> CWindowDlg::Selected() const {
    QList<QMdiSubWindow*> windows;
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->isSelected()) {
            windows << m_windows[row];
        }
    }
    return windows;
}

void CWindowDlg::UpdateButtons() {
    const auto selected = Selected().size();
    for (Control id : {CloseWindows, Save, Minimize}) {
        GetButton(id)->setEnabled(selected > 0);
    }
    for (Control id : {TileHorizontally, TileVertically, Cascade}) {
        GetButton(id)->setEnabled(selected > 1);
    }
    GetButton(Activate)->setEnabled(selected == 1);
}

void CWindowDlg::OnActivate() {
    const QList<QMdiSubWindow*> selected = Selected();
    if (selected.size() != 1 || m_area == nullptr) {
        return;
    }
    QMdiSubWindow* window = selected.first();
    if (window->isMinimized()) {
        window->showNormal();
    }
    m_area->setActiveSubWindow(window);
    accept();
}

void CWindowDlg::OnClose() {
    QList<QMdiSubWindow*> selected = Selected();
    // From the last line up; a window that stays open (its save question cancelled, a statement
    // still running) stops the rest.
    std::reverse(selected.begin(), selected.end());
    for (QMdiSubWindow* window : selected) {
        if (!window->close()) {
            break;
        }
    }
    FillWindowList();
    SelActive();
    UpdateButtons();
}

void CWindowDlg::OnSave() {
    for (QMdiSubWindow* window : Selected()) {
        if (auto* frame = qobject_cast<AChildFrm*>(window); frame != nullptr && frame->IsDocumentModified()) {
            frame->SaveDocument();
        }
    }
    FillWindowList();
    SelActive();
    UpdateButtons();
}

void CWindowDlg::OnMinimize() {
    QList<QMdiSubWindow*> selected = Selected();
    std::reverse(selected.begin(), selected.end());
    for (QMdiSubWindow* window : selected) {
        window->showMinimized();
    }
    FillWindowList();
    SelActive();
    UpdateButtons();
}

void CWindowDlg::KeepOnlySelection() {
    const QList<QMdiSubWindow*> selected = Selected();
    for (int row = m_list->count() - 1; row >= 0; --row) {
        if (selected.contains(m_windows[row])) {
            m_windows[row]->showNormal();
        } else {
            m_windows[row]->showMinimized();
        }
    }
}

void CWindowDlg::Arrange(Qt::Orientation stacking) {
    if (m_area == nullptr || m_list->count() == 0) {
        return;
    }
    KeepOnlySelection();
    WindowArrangement::Tile(*m_area, Selected(), stacking);
}

void CWindowDlg::OnCascade() {
    if (m_area == nullptr || m_list->count() == 0) {
        return;
    }
    KeepOnlySelection();
    WindowArrangement::Cascade(*m_area, Selected());
}
