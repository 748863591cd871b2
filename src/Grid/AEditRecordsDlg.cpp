#include "Grid/AEditRecordsDlg.h"

#include "Dialogs/Controls/APropertyListEdit.h"
#include "Dialogs/Controls/CPropertyItem.h"
#include "Dialogs/Controls/CPropertyList.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Grid/CMyGridView.h"
#include "Grid/GridStringIds.h"
#include "platform/Strings.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

AEditRecordsDlg::AEditRecordsDlg(QWidget* parent)
    : ADialog(DialogId, parent), m_list(new CPropertyList(this)), m_ok(new QPushButton(tr("OK"), this)),
      m_cancel(new QPushButton(tr("Cancel"), this)) {
    setWindowTitle(tr("Edit record dialog"));
    m_list->setObjectName(QString::number(PropertyListId));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_ok->setDefault(true);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &AEditRecordsDlg::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &AEditRecordsDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    // 362 by 247 dialog units: a quarter of the average character width, an eighth of its height.
    const QFontMetrics metrics(font());
    resize(362 * metrics.averageCharWidth() / 4, 247 * metrics.height() / 8);
    for (QWidget* control :
         {static_cast<QWidget*>(m_list), static_cast<QWidget*>(m_ok), static_cast<QWidget*>(m_cancel)})
        control->installEventFilter(this);
}

AEditRecordsDlg::~AEditRecordsDlg() {
    // The list's rows point at the items; the list goes first.
    delete m_list;
}

void AEditRecordsDlg::showEvent(QShowEvent* event) {
    if (!m_initialised)
        OnInitDialog();
    ADialog::showEvent(event);
}

void AEditRecordsDlg::OnInitDialog() {
    if (m_initialised)
        return;
    m_initialised = true;
    if (m_insertMode)
        setWindowTitle(Strings::load(GridStringId::InsertRecordCaption));
    ABrowseGridCtrl* grid = m_view ? m_view->GetGrid() : nullptr;
    if (!grid)
        return;
    const QList<QPoint> selected = grid->GetSelectedCells();
    if (!m_insertMode && selected.isEmpty())
        return;
    m_row = m_insertMode ? 0 : selected.first().y();
    for (int column = 1; column < grid->GetColumnCount() && column <= MaxRows; ++column) {
        const QString value = m_insertMode ? QString() : grid->GetItemText(m_row, column);
        auto& item = m_items.emplace_back(std::make_unique<CPropertyItem>(grid->GetItemText(0, column), value,
                                                                          CPropertyItem::Text, QString()));
        m_list->AddPropertyItem(item.get());
    }
    m_list->SetCancelNavigator(m_ok);
    if (!m_items.empty())
        EditRow(0);
}

void AEditRecordsDlg::EditRow(int row) {
    m_list->setFocus(Qt::TabFocusReason);
    if (m_list->currentRow() == row)
        m_list->ShowInPlaceControl();
    else
        m_list->setCurrentRow(row);
    if (APropertyListEdit* edit = m_list->Edit())
        edit->installEventFilter(this);
}

void AEditRecordsDlg::LeaveList() {
    // The in-place edit wrote each change into its row already: closing it keeps the text.
    m_list->HideEdit();
}

bool AEditRecordsDlg::MoveFocus(QObject* watched, bool backwards) {
    const int last = int(m_items.size()) - 1;
    if (watched == m_ok) {
        if (backwards && last >= 0)
            EditRow(last);
        else
            m_cancel->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (watched == m_cancel) {
        if (!backwards && last >= 0)
            EditRow(0);
        else
            m_ok->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (watched != m_list && watched != m_list->Edit())
        return false;
    const int next = m_list->currentRow() + (backwards ? -1 : 1);
    if (next >= 0 && next <= last) {
        EditRow(next);
        return true;
    }
    LeaveList();
    (backwards ? m_cancel : m_ok)->setFocus(Qt::TabFocusReason);
    return true;
}

bool AEditRecordsDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        const bool backTab = key->key() == Qt::Key_Backtab ||
                             (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        if ((tab || backTab) && MoveFocus(watched, backTab))
            return true;
    }
    return ADialog::eventFilter(watched, event);
}

void AEditRecordsDlg::OnOK() {
    LeaveList();
    ABrowseGridCtrl* grid = m_view ? m_view->GetGrid() : nullptr;
    if (!grid) {
        QDialog::accept();
        return;
    }
    if (m_insertMode) {
        // OK waits for the answer, once: the dialog goes when the row is in.
        m_ok->setEnabled(false);
        QPointer<AEditRecordsDlg> self(this);
        m_view->InsertIt(m_list, [self](bool inserted) {
            if (!self)
                return;
            self->m_ok->setEnabled(true);
            if (inserted)
                self->QDialog::accept();
        });
        return;
    }
    if (m_row > 0) {
        for (int i = 0; i < int(m_items.size()); ++i) {
            const QString cell = grid->GetItemText(m_row, i + 1);
            const QString value = m_items[std::size_t(i)]->Value();
            if (value == cell)
                continue;
            grid->SetOldValue(cell);
            grid->UpdateIt(m_row, i + 1, value, cell);
        }
    }
    QDialog::accept();
}

void AEditRecordsDlg::reject() {
    // While the insert waits, Escape and Cancel break it at the server; its answer says so.
    if (m_view && m_view->IsWritingRows()) {
        m_view->OnBreak();
        return;
    }
    QDialog::reject();
}
