#pragma once

#include <QString>
#include <stdexcept>

// A run-time error with the description that the error report shows.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& description)
        : std::runtime_error(description.toStdString()) {}

    QString description() const { return QString::fromUtf8(what()); }
};
