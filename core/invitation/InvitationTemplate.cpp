/*
 * Reads the template stored in the program's resources in full, and throws a Failure when that
 * resource cannot be opened.
 */
#include "core/invitation/InvitationTemplate.h"

#include "base/Failure.h"

#include <QFile>

namespace InvitationTemplate {

QByteArray bytes()
{
    QFile resource(":/zozaveved/template.doc");
    if (!resource.open(QIODevice::ReadOnly))
        throw Failure("The invitation template is missing from the program.");
    return resource.readAll();
}

}  // namespace InvitationTemplate
