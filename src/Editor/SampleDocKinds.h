#pragma once

#include <QString>

class ATreeElement;

// What a new SQL editor document starts with and how it is titled, by the element type of the
// node it is opened on.
namespace SampleDocKinds {

enum class Source {
    NodeText,        // the node's text buffer; a message when it is empty
    TriggerTemplate, // the trigger template
    TriggerText,     // the node's text buffer, the trigger template when it is empty
    FileLink,        // the file the node names
    BrowseStatement, // the statement handed over for browsing
    Empty,           // an empty document
};

struct NewText {
    Source source;
    int missingMessage; // for NodeText: the message shown when the node has no text
};

NewText NewTextOf(int elementType);

// The four lines of a new trigger body, each ended by the generated-text line break.
QString TriggerTemplate();

// The window title of a document opened on the node; the given title for kinds without one of
// their own. The unit name, when not empty, stands for the node's title in the stored units'
// titles.
QString TitleOf(ATreeElement& node, const QString& unitName, const QString& given);

} // namespace SampleDocKinds
