#include "Dialogs/Controls/AConnectionSwitcher.h"

#include "Dialogs/Controls/SwitcherViews.h"
#include "Kernel/AConnection.h"
#include "platform/WaitCursor.h"

#include <QPointer>
#include <QStyleOptionComboBox>
#include <QStylePainter>

AConnectionSwitcher::AConnectionSwitcher(QWidget* parent) : AOracleIconListBox(parent) {
    connect(this, &QComboBox::activated, this, &AConnectionSwitcher::OnSelchange);
    // The box keeps the width of its place in the bar, so a long title may show shortened.
    connect(this, &QComboBox::currentTextChanged, this, &QWidget::setToolTip);
}

void AConnectionSwitcher::SetFiller(Filler filler, Holder holder) {
    m_filler = std::move(filler);
    m_holder = std::move(holder);
}

void AConnectionSwitcher::SetViews(SwitcherEditor* editor, SwitcherGrid* grid) {
    m_editor = editor;
    m_grid = grid;
}

void AConnectionSwitcher::PutIntoSwitcher(int image, const QString& title, AConnection* connection) {
    m_titles << title;
    m_connections << connection;
    InsertTheItem(image, title);
}

void AConnectionSwitcher::DeleteAllContent() {
    clear();
    m_titles.clear();
    m_connections.clear();
}

QString AConnectionSwitcher::GetElement(int index) const {
    return m_titles.value(index);
}

void AConnectionSwitcher::Disable() {
    setEnabled(false);
}

void AConnectionSwitcher::Enable() {
    setEnabled(true);
}

void AConnectionSwitcher::OnDropdown() {
    if (!m_filler)
        return;
    WaitCursor wait;
    const QString title = GetElement(currentIndex());
    m_filler(*this, &title);
}

void AConnectionSwitcher::showPopup() {
    OnDropdown();
    AOracleIconListBox::showPopup();
}

QString AConnectionSwitcher::ShownTitle() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return ShownTitle(option);
}

QString AConnectionSwitcher::ShownTitle(const QStyleOptionComboBox& option) const {
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The label keeps a pixel either side, and the picture its width and a gap.
    int room = field.width() - 2;
    if (!option.currentIcon.isNull()) {
        room -= option.iconSize.width() + 4;
    }
    return fontMetrics().elidedText(option.currentText, Qt::ElideRight, room);
}

void AConnectionSwitcher::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = ShownTitle(option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void AConnectionSwitcher::OnSelchange() {
    const int index = currentIndex();
    AConnection* connection = index >= 0 ? m_connections.value(index) : nullptr;
    if (connection == nullptr)
        return;
    if (!m_grid) {
        SwitchTo(connection);
        return;
    }
    // The grid's session is dropped and opened again only once no work of the grid uses it.
    m_grid->WhenSessionFree([self = QPointer<AConnectionSwitcher>(this), connection] {
        if (self)
            self->SwitchTo(connection);
    });
}

void AConnectionSwitcher::SwitchTo(AConnection* connection) {
    // The list may have been changed by keys or the wheel since it was filled, and the node may
    // have gone while the grid's session was in use: a connection whose node has gone is not
    // taken, and the list shows what is there now.
    if (m_holder && !m_holder(connection)) {
        OnDropdown();
        return;
    }
    if (m_editor) {
        m_editor->SetFileType(connection->GetEditType());
        m_editor->SetEditorConnection(connection);
    }
    if (m_grid) {
        m_grid->DropSession();
        m_grid->OpenSession(connection, connection->GetDBType());
        m_grid->SetInternalDBType(connection->GetDBType());
    }
    if (m_switched)
        m_switched(connection);
}
