#include "Dialogs/Controls/PropertyPage.h"

#include <QShowEvent>

PropertyPage::PropertyPage(QWidget* parent) : QWidget(parent) {}

void PropertyPage::showEvent(QShowEvent* event) {
    // Filled before the first paint, once.
    if (!m_initialized) {
        m_initialized = true;
        OnInitDialog();
    }
    QWidget::showEvent(event);
}
