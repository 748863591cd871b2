#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <Qt>
#include <optional>

class QMimeData;
class QWidget;

// Drags a number from a window of the program: the number travels as its decimal digits in a
// type of data of the program's own, which only its drop targets (CDropTarget) take.
class CDropSource : public QObject {
    Q_OBJECT

public:
    static constexpr const char* MimeType = "application/x-korvane-number";

    explicit CDropSource(QWidget* source);

    // The drag of the number, copy or move; the action the target took.
    Qt::DropAction StartDragging(int number, const QRect& startRect, const QPoint& point);
    // After a drop that moved the number; nothing here.
    virtual void CompleteMove() {}

    // The data a drag of the number carries.
    static QMimeData* MakeData(int number);
    // The number the data carries; none unless it holds the program's type with decimal digits
    // only.
    static std::optional<int> ReadData(const QMimeData* data);

private:
    QWidget* m_source;
};
