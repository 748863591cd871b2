#pragma once

#include "Settings/Preferences/ProfileSystems.h"

#include <QString>
#include <vector>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMTreeWalker.hpp>

// The connection profiles in the preference document: below the element Connections stand the
// six containers, each with one profile element per stored login and one child element per
// field. The program creates no container: they come with the installed file.
namespace ProfileElements {

// Every profile element of the system after Connections, in document order, wherever it stands.
std::vector<xercesc::DOMElement*> find(xercesc::DOMTreeWalker* walker, const ProfileSystem& system);

// The text of the profile's own field element; empty when the profile has no such field.
QString fieldValue(const xercesc::DOMElement* profile, const char16_t* field);
// Replaces the text of the profile's own field element (made when missing).
void setFieldValue(xercesc::DOMElement* profile, const char16_t* field, const QString& value);

// Appends a profile element with the values (in field order, as they are to be stored) to the
// system's container. False when the file has no Connections or no container behind it.
bool InsertDBConnections(xercesc::DOMTreeWalker* walker, const ProfileSystem& system,
                         const std::vector<QString>& values);

// Removes the profile element at that position (from 0) behind the start of the container.
// False when there are not that many.
bool DeleteDBConnections(xercesc::DOMTreeWalker* walker, const ProfileSystem& system, int position);

} // namespace ProfileElements
