#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

// A run-time error with the description that the error report shows. The description is kept
// as text: a NUL or any other character that came from the input stays in it.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& description)
        : std::runtime_error(description.toUtf8().toStdString()), mDescription(description) {}

    QString description() const { return mDescription; }
    // What any exception says: a Failure's description, or the library's text.
    static QString textOf(const std::exception& error)
    {
        if (const auto* failure = dynamic_cast<const Failure*>(&error))
            return failure->description();
        return QString::fromLocal8Bit(error.what());
    }

private:
    QString mDescription;
};
