#pragma once

#include <QValidator>

// Keeps control characters out of a detail field: typed, pasted or set, they are dropped and
// the rest is taken (see DetailText). The field changes once, so the store is written once.
class DetailValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};
