/*
 * Packs a number into drag data, runs the drag and reads the number back on the receiving side.
 * MakeData and ReadData must agree on the type and the decimal form.
 */
#include "Dialogs/Controls/CDropSource.h"

#include <QDrag>
#include <QMimeData>
#include <QWidget>
#include <algorithm>

CDropSource::CDropSource(QWidget* source) : QObject(source), m_source(source) {}

QMimeData* CDropSource::MakeData(int number) {
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(MimeType), QByteArray::number(number));
    return data;
}

std::optional<int> CDropSource::ReadData(const QMimeData* data) {
    if (data == nullptr || !data->hasFormat(QString::fromLatin1(MimeType))) {
        return std::nullopt;
    }
    const QByteArray digits = data->data(QString::fromLatin1(MimeType));
    const bool negative = digits.startsWith('-');
    const QByteArray body = negative ? digits.mid(1) : digits;
    // toInt would also take blanks or a plus sign, so the digits are checked first: "-12" passes,
    // "+12" does not.
    if (body.isEmpty() ||
        !std::all_of(body.begin(), body.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    bool ok = false;
    const int number = digits.toInt(&ok);
    // Digits alone may still exceed an int; 99999999999 ends here with none.
    return ok ? std::optional<int>(number) : std::nullopt;
}

Qt::DropAction CDropSource::StartDragging(int number, const QRect& startRect, const QPoint& point) {
    auto* drag = new QDrag(m_source);
    drag->setMimeData(MakeData(number));
    drag->setHotSpot(point - startRect.topLeft());
    // Returns only when the drag has ended, so the action is final here.
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction);
    if (action == Qt::MoveAction) {
        CompleteMove();
    }
    return action;
}
