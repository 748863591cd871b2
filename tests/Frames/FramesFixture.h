#pragma once

#include "Frames/ANormalChildFrm.h"
#include "Frames/CMDIClient.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <memory>

// A document window whose document the test scripts: modified or not, and whether its save
// succeeds.
class TestDocumentFrame : public ANormalChildFrm {
public:
    explicit TestDocumentFrame(const QString& title, bool modified = false) : m_modified(modified) {
        setWindowTitle(title);
        auto* view = new QLabel(title);
        view->setObjectName(QStringLiteral("View"));
        view->setAlignment(Qt::AlignCenter);
        SetClient(view);
        resize(260, 160);
    }

    bool IsDocumentModified() const override { return m_modified; }
    bool SaveDocument() override {
        ++saves;
        if (saveSucceeds) {
            m_modified = false;
        }
        return saveSucceeds;
    }

    bool saveSucceeds = true;
    int saves = 0;

private:
    bool m_modified;
};

// A main window with a menu, the workspace and its tab bar, as the main frame sets them up.
struct WorkspaceFixture {
    WorkspaceFixture() {
        window = std::make_unique<QMainWindow>();
        window->menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&New"));
        client = CMDIClient::Install(window.get());
        window->resize(900, 600);
        window->show();
    }

    // Opens a document window the way an opener does: built first, then shown.
    TestDocumentFrame* open(const QString& title, bool modified = false) {
        auto* frame = new TestDocumentFrame(title, modified);
        client->addSubWindow(frame);
        frame->ActivateFrame();
        return frame;
    }

    std::unique_ptr<QMainWindow> window;
    CMDIClient* client = nullptr;
};
