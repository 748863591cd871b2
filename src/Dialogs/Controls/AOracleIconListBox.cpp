#include "Dialogs/Controls/AOracleIconListBox.h"

#include "Dialogs/Controls/UpperCaseTyping.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>

namespace {

// The length of an Oracle name in characters.
constexpr int NameLength = 30;

} // namespace

AOracleIconListBox::AOracleIconListBox(QWidget* parent) : AIconListBox(parent) {}

int AOracleIconListBox::InsertTheItem(int imageIndex, const QString& text) {
    addItem(IconFor(imageIndex), text);
    return count() - 1;
}

void AOracleIconListBox::InsertTheItems(int imageIndex, const QStringList& texts) {
    auto* items = qobject_cast<QStandardItemModel*>(model());
    if (items == nullptr) {
        for (const QString& text : texts) {
            InsertTheItem(imageIndex, text);
        }
        return;
    }
    // Sizing the box to its widest entry measures every text it holds; a box filled in bulk may hold
    // tens of thousands of names, so it is sized for a name of the longest length instead.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(NameLength);
    const QIcon icon = IconFor(imageIndex);
    QList<QStandardItem*> rows;
    rows.reserve(texts.size());
    for (const QString& text : texts) {
        rows << new QStandardItem(icon, text);
    }
    items->invisibleRootItem()->appendRows(rows);
}

QString AOracleIconListBox::GetTheActualString() const {
    return currentIndex() < 0 ? QString() : itemText(currentIndex());
}

QString AOracleIconListBox::GetNoneElement() {
    return Strings::load(StringId::NoneElement);
}

void AOracleIconListBox::SetUppercase() {
    if (QLineEdit* edit = lineEdit())
        UpperCaseTyping::Attach(edit);
}

void AOracleIconListBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool typed = key >= Qt::Key_0 && key <= Qt::Key_Z &&
                       (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
    if (isEditable() || !typed || count() == 0) {
        QComboBox::keyPressEvent(event);
        return;
    }
    const QChar wanted(key);
    const int start = currentIndex();
    const int visits = start < 0 ? count() : count() - 1;
    for (int step = 1; step <= visits; ++step) {
        const int index = (start + step) % count();
        if (itemText(index).left(1).toUpper() == wanted) {
            setCurrentIndex(index);
            event->accept();
            return;
        }
    }
    if (start < 0 || itemText(start).left(1).toUpper() != wanted)
        QApplication::beep();
    // The box's own search would move the selection a second time.
    event->accept();
}
