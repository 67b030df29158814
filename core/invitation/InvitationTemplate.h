#pragma once

#include <QByteArray>

// The invitation template the program carries: a Word 97-2003 document, written out
// unchanged as template.doc for every generation.
namespace InvitationTemplate {
QByteArray bytes();
}
