#pragma once

#include <QString>

// A new version of a file that someone else writes (the office saves documents itself):
// it is written under a temporary name in the destination's folder and takes the
// destination's place only once it is complete, so the destination is never half written.
// A staged file that is not committed is removed.
class StagedFile {
public:
    // Reserves the temporary name; throws a Failure when the folder cannot take a file.
    explicit StagedFile(const QString& destination);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    QString destination() const { return mDestination; }
    // Where the new version is to be written.
    QString temporaryPath() const { return mTemporary; }

    // Puts the new version in the destination's place in one step; an existing destination
    // keeps its permissions. Throws a Failure when it cannot.
    void commit();

private:
    QString mDestination;
    QString mTemporary;
    bool mCommitted = false;
};
