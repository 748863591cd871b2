#pragma once

#include "platform/TemplateIds.h"

#include <QString>
#include <memory>

class ADocTemplates;
class AChildFrm;
class CSampleDoc;

// The openers of the editor windows: the SQL editor (an editor whose frame splits into further
// panes of the same document) and the browse window (the editor above a result grid).
namespace EditorWindows {

void RegisterOpeners(ADocTemplates& templates);

// A new document is named after its kind and a number counted per kind, as "untitled file 2".
QString DefaultTitle(TemplateKind kind);

// The document's text and title, then the window in the workspace; the views were made first.
// False, with the window gone, when the document refused.
bool ShowDocumentWindow(std::unique_ptr<AChildFrm> frame, CSampleDoc* document, TemplateKind kind,
                        const QString* path);

} // namespace EditorWindows
