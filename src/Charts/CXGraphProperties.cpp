#include "Charts/CXGraphProperties.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int LargestLineSize = 10;

void Paint(QPushButton* button, const QColor& colour) {
    button->setStyleSheet(QStringLiteral("background-color: %1").arg(colour.name()));
}

} // namespace

CXGraphProperties::CXGraphProperties(std::vector<CurveStyle> styles, QWidget* parent)
    : QDialog(parent), m_styles(std::move(styles)) {
    setWindowTitle(tr("Properties"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    grid->addWidget(new QLabel(tr("Curve")), 0, 0);
    grid->addWidget(new QLabel(tr("Colour")), 0, 1);
    grid->addWidget(new QLabel(tr("Line size")), 0, 2);
    grid->addWidget(new QLabel(tr("Visible")), 0, 3);
    for (std::size_t i = 0; i < m_styles.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        Row row{new QPushButton, new QSpinBox, new QCheckBox};
        Paint(row.colour, m_styles[i].colour);
        row.lineSize->setRange(1, LargestLineSize);
        row.lineSize->setValue(m_styles[i].lineSize);
        row.visible->setChecked(m_styles[i].visible);
        connect(row.colour, &QPushButton::clicked, this, [this, i] {
            const QColor chosen = QColorDialog::getColor(m_styles[i].colour, this);
            if (chosen.isValid()) {
                m_styles[i].colour = chosen;
                Paint(m_rows[i].colour, chosen);
            }
        });
        grid->addWidget(new QLabel(m_styles[i].name), line, 0);
        grid->addWidget(row.colour, line, 1);
        grid->addWidget(row.lineSize, line, 2);
        grid->addWidget(row.visible, line, 3);
        m_rows.push_back(row);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

std::vector<CXGraphProperties::CurveStyle> CXGraphProperties::Styles() const {
    std::vector<CurveStyle> out = m_styles;
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i].lineSize = m_rows[i].lineSize->value();
        out[i].visible = m_rows[i].visible->isChecked();
    }
    return out;
}
