#include "support/SharedOffice.h"

#include <QProcess>
#include <gtest/gtest.h>

Office& sharedOffice()
{
    QString whyNot;
    Office* office = Office::load(&whyNot);
    if (!office)
        throw std::runtime_error(whyNot.toStdString());
    return *office;
}

QString catdocText(const QString& path)
{
    QProcess catdoc;
    catdoc.start("catdoc", {"-w", "-d", "utf-8", path});
    catdoc.waitForFinished(30000);
    return QString::fromUtf8(catdoc.readAllStandardOutput());
}
