#include "support/SharedOffice.h"

#include "core/invitation/InvitationSession.h"

#include <stdexcept>

Office& sharedOffice()
{
    QString whyNot;
    Office* office = Office::load(&whyNot);
    if (!office)
        throw std::runtime_error(whyNot.toStdString());
    return *office;
}

void shutDownTheOffice()
{
    InvitationSession::shutDown();
}
