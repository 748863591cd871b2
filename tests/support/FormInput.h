#pragma once

#include "Frames/AFormView.h"
#include "Tree/TreeListingLane.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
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

// Replaces what the edit, or the edit of the box, holds by the text, as a user selects it all and
// types over it.
inline void Retype(AFormView* form, int control, const QString& text) {
    QWidget* widget = form->GetDlgItem(control);
    auto* box = qobject_cast<QComboBox*>(widget);
    QLineEdit* edit = box != nullptr ? box->lineEdit() : qobject_cast<QLineEdit*>(widget);
    ASSERT_NE(edit, nullptr) << control;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Until what the form reads for a choice has answered: nothing runs or waits on the lane of its
// connection, and the form takes input again.
inline void UntilAnswered(AFormView* form) {
    const QPointer<AFormView> answering(form);
    EXPECT_TRUE(QTest::qWaitFor([&answering] {
        if (answering.isNull()) {
            return true;
        }
        const TreeListingLane* lane = TreeListingLane::Find(answering->GetConnection());
        return (lane == nullptr || !lane->Busy()) && answering->isEnabled() &&
               answering->GetFormPage()->isEnabled();
    })) << "the form's reads answered";
}

// Picks the entry of the box as a user does, and waits, as the user does, until the form has
// read what the choice needs.
inline void Pick(AFormView* form, int control, const QString& text) {
    auto* box = qobject_cast<QComboBox*>(form->GetDlgItem(control));
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << qPrintable(text);
    box->setCurrentIndex(index);
    emit box->activated(index);
    QApplication::processEvents();
    UntilAnswered(form);
}

} // namespace FormInput
