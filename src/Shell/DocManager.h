#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

// The program's file prompts. Only the prompt that adds files to a project takes several files;
// every other prompt returns the one file chosen.
namespace DocManager {

enum class Prompt { Open, SaveAs, OpenProject, SaveProject, MergeProjects, AddFiles };

// Builds the dialog of a prompt (its title, labels, file types and proposed name); the caller
// runs it. Tests look at it without running it.
QFileDialog* CreateDialog(QWidget* parent, Prompt prompt, const QString& proposedName);

// Runs the prompt; true when the user confirmed, and then the path holds the chosen file.
bool PromptFileName(QWidget* parent, QString& path, Prompt prompt);
// The prompt that adds several files; empty when cancelled.
QStringList PromptFileNames(QWidget* parent);

} // namespace DocManager
