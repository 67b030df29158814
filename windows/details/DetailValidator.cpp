#include "windows/details/DetailValidator.h"

#include "core/invitation/DetailText.h"

QValidator::State DetailValidator::validate(QString& input, int& position) const
{
    if (DetailText::firstRefused(input) < 0)
        return Acceptable;
    // The cursor keeps its place among the characters that stay.
    position = int(DetailText::cleaned(input.left(position)).size());
    input = DetailText::cleaned(input);
    return Acceptable;
}
