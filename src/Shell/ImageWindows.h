#pragma once

class ADocTemplates;
class QMdiArea;
class QString;

// The opener of the image viewer's windows: a picture file, or with none the file of the file
// node handed over, in a plain child frame.
namespace ImageWindows {

void RegisterOpeners(ADocTemplates& templates);
// Opens the picture in the workspace; false (after the document's message) when it is unreadable.
bool OpenImageWindow(QMdiArea* workspace, const QString& path);

} // namespace ImageWindows
