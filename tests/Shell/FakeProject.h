#pragma once

#include "Tree/ProjectActions.h"

#include <QStringList>
#include <functional>

// A project that records what the commands ask of it.
class FakeProject : public ProjectActions {
public:
    bool IsProjectSaved() const override { return saved; }
    QString GetProjectName() const override { return name; }
    void ClearProject() override { calls << QStringLiteral("ClearProject"); }
    bool IsReading() override { return reading; }
    int SaveProject() override {
        calls << QStringLiteral("SaveProject");
        if (onSave) {
            onSave();
        }
        return saveResult;
    }
    int OpenProject(const QString& path) override {
        calls << QStringLiteral("OpenProject ") + path;
        if (onOpen) {
            onOpen();
        }
        return 1;
    }
    bool SelectedIsFolder() const override { return folderSelected; }
    bool RemoveSelectedFolder() override {
        calls << QStringLiteral("RemoveSelectedFolder");
        return true;
    }
    bool RemoveSelectedElement() override {
        calls << QStringLiteral("RemoveSelectedElement");
        return true;
    }
    void InsertNewFile(const QString& path) override { calls << QStringLiteral("InsertNewFile ") + path; }

    bool saved = true;
    bool reading = false;
    bool folderSelected = true;
    QString name;
    int saveResult = 1;
    std::function<void()> onSave;
    std::function<void()> onOpen;
    QStringList calls;
};
