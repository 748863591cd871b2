#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers the next file dialog that opens: confirms the files (in their folder), or cancels it
// when none are given. The title it had is kept for the test.
class FileDialogAnswer {
public:
    explicit FileDialogAnswer(QStringList files = {}) : m_files(std::move(files)) { Arm(); }

    const QString& title() const { return m_title; }
    bool shown() const { return m_shown; }

private:
    void Arm(int attempts = 500) {
        // Tied to the answer: one that goes unused leaves no watch behind to answer a later dialog.
        QTimer::singleShot(10, &m_context, [this, attempts] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                if (attempts > 0) {
                    Arm(attempts - 1);
                }
                return;
            }
            m_shown = true;
            m_title = dialog->windowTitle();
            if (m_files.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->setDirectory(QFileInfo(m_files.constFirst()).absolutePath());
            QStringList names;
            for (const QString& file : m_files) {
                names << QFileInfo(file).fileName();
            }
            // One file is typed with its whole path, so that it is taken as given even where its
            // folder is none the dialog can show.
            const QString typed =
                names.size() == 1 ? QFileInfo(m_files.constFirst()).absoluteFilePath()
                                  : QLatin1Char('"') + names.join(QStringLiteral("\" \"")) + QLatin1Char('"');
            // A file the dialog proposed may be selected in its list, and a selection wins over
            // the typed names: clear it, so that the dialog takes what is typed.
            dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"))->clearSelection();
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
            static_cast<QDialog*>(dialog)->accept();
        });
    }

    QObject m_context;
    QStringList m_files;
    QString m_title;
    bool m_shown = false;
};
