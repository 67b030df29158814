/*
 * Keeps one OfficeOwner for the whole test program, made on first use. sharedOffice asks it to
 * load and throws std::runtime_error with the reason when loading fails; shutDownTheOffice
 * destroys it.
 */
#include "support/SharedOffice.h"

#include <memory>
#include <stdexcept>

namespace {
std::unique_ptr<OfficeOwner> owner;
}

OfficeOwner& officeOwner()
{
    if (!owner)
        owner = std::make_unique<OfficeOwner>();
    return *owner;
}

OfficeOwner& sharedOffice()
{
    QString whyNot;
    if (!officeOwner().load(&whyNot))
        throw std::runtime_error(whyNot.toStdString());
    return *owner;
}

void shutDownTheOffice()
{
    owner.reset();
}
