/*
 * Exercises the editor's find, replace and go-to-line dialogs, and the search history they keep,
 * by sending the real shortcut keys to a view on a small text. The dialogs are modal, so each one
 * is worked by a step that a timer runs inside the dialog's own event loop; the key press returns
 * once the dialog has closed, and the test then looks at the buffer, the selection and the
 * recorded message boxes. History and last-used options live in the registry and the editor
 * profile, outside the fixture, and so outlast a single test.
 */
#include "DialectView.h"
#include "Editor/AGotoLineDlg.h"
#include "Editor/CEditReplaceDlg.h"
#include "Editor/CFindTextDlg.h"
#include "Editor/EditorProfile.h"
#include "Editor/SearchHistory.h"
#include "Editor/TextViewArea.h"
#include "Settings/ARegKey.h"
#include "platform/Strings.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Holds a buffer, a view on it and a recorder for message boxes. The view keeps a pointer to the
// buffer, so the buffer is declared first: members are destroyed in reverse order and the view
// goes before the text it shows.
struct DialogFixture {
    explicit DialogFixture(const QString& text) {
        // Histories left by an earlier test would change what the dialogs offer. The editor
        // profile is not reset here, so a test that depends on one of its values writes it first.
        for (const QString& key :
             {SearchHistory::FindStrings, SearchHistory::ReplaceStrings, SearchHistory::ReplaceWithStrings}) {
            RegDelete(HKEY_LOCAL_MACHINE, key, nullptr);
        }
        buffer.LoadFromStringA(text);
        view = std::make_unique<DialectView>(&buffer);
        view->Present({400, 240});
    }
    QString line(int index) const { return buffer.GetLineString(index); }
    QPoint selectionStart() {
        QPoint start;
        QPoint end;
        view->GetSelection(start, end);
        return start;
    }
    // Runs the command; the dialog it opens is handed to the step once it shows.
    template <typename Dialog>
    void withDialog(int key, Qt::KeyboardModifiers modifiers, std::function<void(Dialog*)> step) {
        // The timer is queued before the key is sent and fires in the event loop of the dialog
        // that the key opens. Started after the key press, it would come too late, as that call
        // returns only once the dialog is gone.
        QTimer::singleShot(0, [step] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            // Ends only this lambda when another kind of dialog, or none, is active; the test
            // itself runs on.
            ASSERT_NE(dialog, nullptr);
            step(dialog);
            // A step may leave its dialog open. Closing it here ends the modal loop; otherwise the
            // key press below would not return.
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        QTest::keyClick(view->GetArea(), static_cast<Qt::Key>(key), modifiers);
    }

    MessageRecorder boxes;
    CCrystalTextBuffer buffer;
    std::unique_ptr<DialectView> view;
};

QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        items << combo->itemText(i);
    }
    return items;
}

TEST(SearchHistory, NewestFirstWithoutDuplicatesAndSortedInTheList) {
    DialogFixture f(QStringLiteral("abc"));
    ARegKey key;
    ASSERT_NE(key.Create(HKEY_LOCAL_MACHINE, SearchHistory::FindStrings, KEY_WRITE), nullptr);
    // String1 is the newest entry, so the seeded history reads xyz, abc. Inserting "abc" moves it
    // to the front instead of adding it a second time.
    key.WriteString(QStringLiteral("String1"), QStringLiteral("xyz"));
    key.WriteString(QStringLiteral("String2"), QStringLiteral("abc"));
    // Closed before Insert works on the same key.
    key.Close();
    QComboBox combo;
    combo.setEditable(true);
    SearchHistory::Insert(SearchHistory::FindStrings, &combo, QStringLiteral("abc"));
    EXPECT_EQ(SearchHistory::Read(SearchHistory::FindStrings),
              (QStringList{QStringLiteral("abc"), QStringLiteral("xyz")}));
    EXPECT_EQ(Items(&combo), (QStringList{QStringLiteral("abc"), QStringLiteral("xyz")}));
    EXPECT_EQ(combo.currentText(), QStringLiteral("abc"));
    // Duplicates are compared with their case, so "ABC" becomes a third entry next to "abc".
    SearchHistory::Insert(SearchHistory::FindStrings, &combo, QStringLiteral("ABC"));
    EXPECT_EQ(SearchHistory::Read(SearchHistory::FindStrings),
              (QStringList{QStringLiteral("ABC"), QStringLiteral("abc"), QStringLiteral("xyz")}));
    EXPECT_EQ(combo.currentText(), QStringLiteral("ABC"));
}

TEST(SearchHistory, KeepsTheNewestTwentyAndLeavesNoOlderValuesInTheKey) {
    // A history left longer than the limit (an older program kept everything) shrinks on the next
    // search, whether the text is new, one of the kept ones, or one that falls off the end.
    struct Case {
        const char* text;
        const char* expectedFirst;
        const char* expectedLast;
    };
    const Case cases[] = {
        {"new", "new", "t19"},
        {"t05", "t05", "t20"},
        {"t24", "t24", "t19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DialogFixture f(QStringLiteral("abc"));
        ARegKey key;
        ASSERT_NE(key.Create(HKEY_LOCAL_MACHINE, SearchHistory::FindStrings, KEY_WRITE), nullptr);
        // Seeds String1 to String25 with t01 to t25, t01 being the newest. "new" goes in front and
        // t01 to t19 fill the other 19 places. "t05" moves to the front, which leaves room up to
        // t20. "t24" lies beyond the limit, so it counts like a new text and t19 is last again.
        for (int i = 1; i <= 25; ++i) {
            key.WriteString(QStringLiteral("String%1").arg(i),
                            QStringLiteral("t%1").arg(i, 2, 10, QLatin1Char('0')));
        }
        key.Close();
        QComboBox combo;
        combo.setEditable(true);
        SearchHistory::Insert(SearchHistory::FindStrings, &combo, QString::fromLatin1(c.text));
        const QStringList history = SearchHistory::Read(SearchHistory::FindStrings);
        ASSERT_EQ(history.size(), 20);
        EXPECT_EQ(history.front(), QString::fromLatin1(c.expectedFirst));
        EXPECT_EQ(history.back(), QString::fromLatin1(c.expectedLast));
        EXPECT_EQ(history.count(QString::fromLatin1(c.text)), 1);
        EXPECT_EQ(combo.count(), 20);
        std::uint32_t subKeys = 0;
        std::uint32_t values = 0;
        // Counts the values in the key itself, because Read alone could hide a String21 that was
        // merely skipped.
        ASSERT_TRUE(RegCount(HKEY_LOCAL_MACHINE, SearchHistory::FindStrings, subKeys, values));
        EXPECT_EQ(values, 20u);
    }
}

TEST(FindDialog, AMissStaysOpenAndAHitClosesWithTheMatchSelected) {
    DialogFixture f(QStringLiteral("one two\nthree two"));
    f.view->GoToLine(1);
    f.withDialog<CFindTextDlg>(Qt::Key_F, Qt::ControlModifier, [](CFindTextDlg* dialog) {
        grabToPng(dialog, QStringLiteral("editor-find-dialog"));
        dialog->SearchField()->setEditText(QStringLiteral("four"));
        dialog->OnOK();
        EXPECT_TRUE(dialog->isVisible());
        // The miss puts the search position back to the start of the text. That is why the next
        // search finds the word at column 4 of the first line and not the one at column 6 of
        // "three two".
        EXPECT_EQ(dialog->m_ptCurrentPos, QPoint(0, 0));
        // Upper case on purpose: the match ignores case, while the profile must keep the text as
        // it was typed.
        dialog->SearchField()->setEditText(QStringLiteral("TWO"));
        dialog->OnOK();
        EXPECT_FALSE(dialog->isVisible());
    });
    ASSERT_EQ(f.boxes.count(), 1);
    EXPECT_EQ(f.boxes.texts().first(), Strings::fill(Strings::load(8606), {QStringLiteral("four")}));
    EXPECT_EQ(f.selectionStart(), QPoint(4, 0)) << "searched from the start after the miss";
    EXPECT_EQ(EditorProfile::GetString(QStringLiteral("CrystalEdit\\Find"), QStringLiteral("FindWhat")),
              QStringLiteral("TWO"));
    // F3 goes on with the dialog's text.
    QTest::keyClick(f.view->GetArea(), Qt::Key_F3);
    EXPECT_EQ(f.selectionStart(), QPoint(6, 1));
}

TEST(FindDialog, AOneLineSelectionIsProposed) {
    DialogFixture f(QStringLiteral("alpha beta\ngamma"));
    f.view->SetAnchor(QPoint(6, 0));
    f.view->SetSelection(QPoint(6, 0), QPoint(10, 0));
    f.withDialog<CFindTextDlg>(Qt::Key_F, Qt::ControlModifier, [](CFindTextDlg* dialog) {
        EXPECT_EQ(dialog->SearchField()->currentText(), QStringLiteral("beta"));
    });
    // A selection reaching into a second line is not proposed. The field falls back to the text of
    // the previous dialog, even though that one was closed without a search.
    f.view->SetSelection(QPoint(6, 0), QPoint(2, 1));
    f.withDialog<CFindTextDlg>(Qt::Key_F, Qt::ControlModifier, [](CFindTextDlg* dialog) {
        EXPECT_EQ(dialog->SearchField()->currentText(), QStringLiteral("beta")) << "the last search's text";
    });
}

// Finds the button by its caption, string 8608, and gives null when no button carries it.
QPushButton* ReplaceAllButton(CEditReplaceDlg* dialog) {
    for (auto* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == Strings::load(8608)) {
            return button;
        }
    }
    return nullptr;
}

TEST(ReplaceDialog, ReplaceAllGoesOnAfterEachReplacement) {
    DialogFixture f(QStringLiteral("a a"));
    f.withDialog<CEditReplaceDlg>(Qt::Key_H, Qt::ControlModifier, [](CEditReplaceDlg* dialog) {
        grabToPng(dialog, QStringLiteral("editor-replace-dialog"));
        dialog->SearchField()->setEditText(QStringLiteral("a"));
        dialog->ReplacementField()->setEditText(QStringLiteral("aa"));
        // The replacement contains the search text, so the search has to go on behind what was
        // inserted. Starting again at the same column would find the new "a" over and over; going
        // on behind it gives "aa aa" after two replacements.
        dialog->OnEditReplaceAll();
    });
    EXPECT_EQ(f.line(0), QStringLiteral("aa aa"));
    ASSERT_EQ(f.boxes.count(), 1);
    // Replace All ends with a search that finds nothing more, and that search reports the text it
    // looked for.
    EXPECT_EQ(f.boxes.texts().first(), Strings::fill(Strings::load(8606), {QStringLiteral("a")}));
    const QString section = QStringLiteral("CrystalEdit\\Replace");
    EXPECT_EQ(EditorProfile::GetString(section, QStringLiteral("FindWhat")), QStringLiteral("a"));
    EXPECT_EQ(EditorProfile::GetString(section, QStringLiteral("ReplaceWith")), QStringLiteral("aa"));
    EXPECT_EQ(SearchHistory::Read(SearchHistory::ReplaceWithStrings), QStringList{QStringLiteral("aa")});
}

TEST(ReplaceDialog, ReplaceAllWithALineBreakInTheReplacementAddsLinesAsOneUndoStep) {
    DialogFixture f(QStringLiteral("a x b\nc\nx x"));
    f.withDialog<CEditReplaceDlg>(Qt::Key_H, Qt::ControlModifier, [](CEditReplaceDlg* dialog) {
        dialog->SearchField()->setEditText(QStringLiteral("x"));
        dialog->ReplacementField()->setEditText(QStringLiteral("1\n2"));
        ReplaceAllButton(dialog)->click();
    });
    QStringList lines;
    for (int line = 0; line < f.buffer.GetLineCount(); ++line) {
        lines << f.line(line);
    }
    // Each of the three replacements splits its line, so three lines become six: "a x b" turns
    // into "a 1" and "2 b", and "x x" into "1", "2 1" and "2".
    EXPECT_EQ(lines, (QStringList{"a 1", "2 b", "c", "1", "2 1", "2"}));
    QTest::keyClick(f.view->GetArea(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(f.buffer.CanUndo());
    ASSERT_EQ(f.buffer.GetLineCount(), 3);
    EXPECT_EQ(f.line(0), QStringLiteral("a x b"));
    EXPECT_EQ(f.line(2), QStringLiteral("x x"));
}

// Lines enough for Replace All to show its progress, with the text in various cases, twice on
// some lines, at the ends and inside longer words.
QString LargeText(int lines) {
    QStringList text;
    text.reserve(lines);
    for (int line = 0; line < lines; ++line) {
        // The lines repeat in groups of four holding five matches: one in the INSERT line, four in
        // the comment-like line, none in the empty and the SELECT line.
        switch (line % 4) {
        case 0:
            text << QStringLiteral("INSERT INTO t VALUES (%1, 'filler');").arg(line);
            break;
        case 1:
            text << QStringLiteral("filler -- Filler fillers %1 FILLER").arg(line);
            break;
        case 2:
            text << QString();
            break;
        default:
            text << QStringLiteral("SELECT %1 FROM dual;").arg(line);
            break;
        }
    }
    return text.join(u'\n');
}

TEST(ReplaceDialog, ReplaceAllOnALargeTextIsOneUndoStepBehindAProgressBox) {
    // Three times the limit, so the progress box is due with room to spare.
    const int lines = CEditReplaceDlg::ProgressShownFromLines * 3;
    const QString original = LargeText(lines);
    DialogFixture f(original);
    bool progressShown = false;
    f.withDialog<CEditReplaceDlg>(Qt::Key_H, Qt::ControlModifier, [&](CEditReplaceDlg* dialog) {
        QTimer watch;
        // With an interval of 0 the timer fires whenever Replace All lets events run. The progress
        // box is then the active modal widget in place of the replace dialog. Once seen it stays
        // noted, since later ticks find it gone.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            progressShown = progressShown || (progress != nullptr && progress->isVisible());
        });
        watch.start(0);
        dialog->SearchField()->setEditText(QStringLiteral("filler"));
        dialog->ReplacementField()->setEditText(QStringLiteral("FILL"));
        ASSERT_NE(ReplaceAllButton(dialog), nullptr);
        ReplaceAllButton(dialog)->click();
    });
    EXPECT_TRUE(progressShown);
    const QStringList before = original.split(u'\n');
    ASSERT_EQ(f.buffer.GetLineCount(), lines);
    int wrong = 0;
    for (int line = 0; line < lines; ++line) {
        // The expected line is worked out by Qt on a copy, as QString::replace changes the string
        // it is called on. Differences are counted rather than checked one by one, so a failure
        // gives one message instead of thousands.
        wrong += f.line(line) !=
                 QString(before[line])
                     .replace(QStringLiteral("filler"), QStringLiteral("FILL"), Qt::CaseInsensitive);
    }
    EXPECT_EQ(wrong, 0);
    // "fillers" becomes "FILLs": without the whole-word option a match inside a longer word is
    // replaced and the rest of the word stays.
    EXPECT_EQ(f.line(1), QStringLiteral("FILL -- FILL FILLs 1 FILL"));
    EXPECT_EQ(f.boxes.count(), 1) << "the search that finds nothing more, as after the last replacement";
    QTest::keyClick(f.view->GetArea(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(f.buffer.CanUndo()) << "one undo step takes the whole Replace All back";
    int changed = 0;
    for (int line = 0; line < lines; ++line) {
        changed += f.line(line) != before[line];
    }
    EXPECT_EQ(changed, 0);
}

TEST(ReplaceDialog, EscapeInReplaceAllsProgressLeavesTheTextAsItWas) {
    const int lines = CEditReplaceDlg::ProgressShownFromLines * 3;
    DialogFixture f(LargeText(lines));
    bool escaped = false;
    f.withDialog<CEditReplaceDlg>(Qt::Key_H, Qt::ControlModifier, [&](CEditReplaceDlg* dialog) {
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!escaped && progress != nullptr && progress->isVisible()) {
                // Set before the key goes out, so that a tick arriving while the key is handled
                // does not send a second Escape.
                escaped = true;
                QTest::keyClick(progress, Qt::Key_Escape);
            }
        });
        watch.start(0);
        dialog->SearchField()->setEditText(QStringLiteral("filler"));
        dialog->ReplacementField()->setEditText(QStringLiteral("FILL"));
        ReplaceAllButton(dialog)->click();
    });
    ASSERT_TRUE(escaped);
    // Cancelling has to take back what was already replaced without leaving an undo step or a
    // modified mark behind.
    EXPECT_FALSE(f.buffer.CanUndo());
    EXPECT_FALSE(f.buffer.IsModified());
    EXPECT_EQ(f.line(1), QStringLiteral("filler -- Filler fillers 1 FILLER"));
    // The line third from the end has this wording only if the number of lines is a multiple of
    // four, so ProgressShownFromLines has to stay a multiple of four for this check.
    EXPECT_EQ(f.line(lines - 3), QStringLiteral("filler -- Filler fillers %1 FILLER").arg(lines - 3));
    // A cancelled run skips the closing "nothing more found" box as well.
    EXPECT_EQ(f.boxes.count(), 0);
}

TEST(ReplaceDialog, ASelectionScopeKeepsTheTextAroundIt) {
    DialogFixture f(QStringLiteral("x x x x\nx"));
    f.view->SetAnchor(QPoint(2, 0));
    // Covers columns 2 to 5, the two middle x; the ones at column 0 and column 6 lie outside the
    // block.
    f.view->SetSelection(QPoint(2, 0), QPoint(5, 0));
    f.withDialog<CEditReplaceDlg>(Qt::Key_H, Qt::ControlModifier, [](CEditReplaceDlg* dialog) {
        EXPECT_EQ(dialog->m_nScope, 0);
        dialog->SearchField()->setEditText(QStringLiteral("x"));
        dialog->ReplacementField()->setEditText(QStringLiteral("yyy"));
        dialog->OnEditReplace(); // finds
        dialog->OnEditReplace(); // replaces and finds the next
        // Replacing "x" with "yyy" adds two characters, so the block end goes from column 5 to 7.
        // Were it left at 5, the second x, now at column 6, would fall outside and stay
        // unreplaced.
        EXPECT_EQ(dialog->m_ptBlockEnd, QPoint(7, 0)) << "the block end moved with the longer text";
        dialog->OnEditReplace();
    });
    EXPECT_EQ(f.line(0), QStringLiteral("x yyy yyy x"));
    EXPECT_EQ(f.line(1), QStringLiteral("x"));
    QPoint start;
    QPoint end;
    f.view->GetSelection(start, end);
    EXPECT_EQ(start, QPoint(2, 0)) << "the saved selection comes back, following the text";
    EXPECT_EQ(end.y(), 0);
}

TEST(ReplaceDialog, CancellingStillWritesTheOptionsAndAReadOnlyViewOpensNothing) {
    DialogFixture f(QStringLiteral("abc"));
    // Written beforehand because the dialog takes its first proposal from the profile when nothing
    // is selected.
    EditorProfile::WriteString(QStringLiteral("CrystalEdit\\Replace"), QStringLiteral("FindWhat"),
                               QStringLiteral("b"));
    f.withDialog<CEditReplaceDlg>(Qt::Key_H, Qt::ControlModifier, [](CEditReplaceDlg* dialog) {
        EXPECT_EQ(dialog->SearchField()->currentText(), QStringLiteral("b"));
        // Ticks whichever check box comes first. The sum of both options below is therefore 1 no
        // matter which of the two it was, provided the other one is off.
        dialog->findChild<QCheckBox*>()->setChecked(true);
        dialog->OnCancel();
    });
    EXPECT_EQ(
        EditorProfile::GetInt(QStringLiteral("CrystalEdit\\Replace"), QStringLiteral("WholeWord"), 0) +
            EditorProfile::GetInt(QStringLiteral("CrystalEdit\\Replace"), QStringLiteral("MatchCase"), 0),
        1);
    f.view->SetReadOnly(true);
    // No step is queued here, as a read-only view is expected to ignore the key and return at
    // once.
    QTest::keyClick(f.view->GetArea(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(GotoDialog, LinesCountFromOne) {
    DialogFixture f(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10"));
    struct Case {
        const char* entered;
        int line;
    };
    const Case cases[] = {{"3", 2}, {"1", 0}, {"0", 0}, {"", 0}, {"99999", 9}, {"4", 3}};
    for (const Case& c : cases) {
        f.withDialog<AGotoLineDlg>(Qt::Key_G, Qt::ControlModifier, [&c](AGotoLineDlg* dialog) {
            if (std::string(c.entered) == "4") {
                grabToPng(dialog, QStringLiteral("editor-goto-dialog"));
            }
            // The trailing "x" must be dropped by the field, even when nothing else was typed.
            QTest::keyClicks(dialog->LineField(), QString::fromLatin1(c.entered) + QStringLiteral("x"));
            EXPECT_EQ(dialog->LineField()->text(), QString::fromLatin1(c.entered)) << "digits only";
            dialog->OnOK();
        });
        EXPECT_EQ(f.view->GetCursorPos(), QPoint(0, c.line)) << c.entered;
    }
    f.withDialog<AGotoLineDlg>(Qt::Key_G, Qt::ControlModifier,
                               [](AGotoLineDlg* dialog) { dialog->OnCancel(); });
    // Cancelling reports -1 as the line and leaves the cursor where the last case put it.
    EXPECT_EQ(f.view->GetGotoLineValue(), -1);
    EXPECT_EQ(f.view->GetCursorPos(), QPoint(0, 3));
}

} // namespace
