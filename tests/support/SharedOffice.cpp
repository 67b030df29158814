#include "support/SharedOffice.h"

#include "base/Failure.h"
#include "core/invitation/PreparedTemplate.h"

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
    // No document may outlive the office.
    PreparedTemplate::discard();
    Office* office = nullptr;
    try {
        office = &Office::running();
    } catch (const Failure&) {
        return;  // never loaded, or it could not be
    }
    delete office;
}
