#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Files that appear together or not at all: each is first written in full beside its
// destination, and only when every one is written are they all put in place. A failure
// before that leaves every destination as it was.
class AtomicFiles {
public:
    void add(const QString& path, const QByteArray& bytes);
    // Throws a Failure naming the file and the cause.
    void commit();

private:
    QList<std::pair<QString, QByteArray>> mFiles;
};
