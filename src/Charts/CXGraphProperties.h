#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <vector>

class QCheckBox;
class QPushButton;
class QSpinBox;

// A chart's properties: per curve its colour, line size and whether it shows.
class CXGraphProperties : public QDialog {
    Q_OBJECT
public:
    struct CurveStyle {
        QString name;
        QColor colour;
        int lineSize;
        bool visible;
    };

    explicit CXGraphProperties(std::vector<CurveStyle> styles, QWidget* parent = nullptr);

    std::vector<CurveStyle> Styles() const;

private:
    struct Row {
        QPushButton* colour;
        QSpinBox* lineSize;
        QCheckBox* visible;
    };

    std::vector<CurveStyle> m_styles;
    std::vector<Row> m_rows;
};
