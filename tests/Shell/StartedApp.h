/*
 * Turns a list of arguments into the argc and argv that CKorvaneApp is constructed with, and owns
 * both them and the application.
 */
#pragma once

#include "Shell/CKorvaneApp.h"

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <vector>

// The application object with the given arguments after the program path.
class StartedApp {
public:
    explicit StartedApp(QStringList arguments) {
        arguments.prepend(QStringLiteral("korvane"));
        for (const QString& argument : arguments) {
            m_storage.push_back(argument.toLocal8Bit());
        }
        for (QByteArray& bytes : m_storage) {
            m_argv.push_back(bytes.data());
        }
        m_argc = static_cast<int>(m_argv.size());
        m_app = std::make_unique<CKorvaneApp>(m_argc, m_argv.data());
    }
    CKorvaneApp& operator*() { return *m_app; }
    CKorvaneApp* operator->() { return m_app.get(); }
    void end() { m_app.reset(); }

private:
    std::vector<QByteArray> m_storage;
    std::vector<char*> m_argv;
    int m_argc = 0;
    // Declared last so that it is destroyed first, while the argument count, pointers and bytes it
    // was given still exist.
    std::unique_ptr<CKorvaneApp> m_app;
};
