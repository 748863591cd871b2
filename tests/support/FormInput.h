#pragma once

#include "Frames/AFormView.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// A user's input into the controls of an object form.
namespace FormInput {

// Types into the edit, or into the edit of the box.
inline void Type(AFormView* form, int control, const QString& text) {
    QWidget* widget = form->GetDlgItem(control);
    auto* box = qobject_cast<QComboBox*>(widget);
    QTest::keyClicks(box != nullptr ? box->lineEdit() : qobject_cast<QLineEdit*>(widget), text);
}

// Picks the entry of the box as a user does.
inline void Pick(AFormView* form, int control, const QString& text) {
    auto* box = qobject_cast<QComboBox*>(form->GetDlgItem(control));
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << qPrintable(text);
    box->setCurrentIndex(index);
    emit box->activated(index);
    QApplication::processEvents();
}

} // namespace FormInput
