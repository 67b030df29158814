#pragma once

#include <QString>
#include <memory>

namespace lok {
class Office;
}
class OfficeDocument;

// The office engine: LibreOffice loaded into this process through LibreOfficeKit. It can
// be loaded only once per process: its one owner (OfficeOwner) loads it at start-up and
// keeps it to the end; every use opens a document of its own and closes it again.
class Office {
public:
    // Ends the office: it writes its profile as it goes. Every document must be closed first;
    // no office can be loaded again in this process afterwards.
    ~Office();

    // Loads the office. Null when it cannot be loaded, when its profile folder cannot be
    // created or written, or when this process loaded one before; `whyNot` then says why.
    // The office keeps its own temporary files in `scratchFolder` when one is given, so that
    // they go with it, and what it prints on standard output and standard error, as it loads
    // and at every document it opens, goes to office.log there, not onto the terminal.
    static std::unique_ptr<Office> load(QString* whyNot = nullptr, const QString& scratchFolder = {});

    // Opens a document; throws a Failure naming the file and the office's reason.
    std::unique_ptr<OfficeDocument> open(const QString& path);

private:
    Office(lok::Office* office, QString log);
    // ZOZAVEVED_OFFICE_DIR when set and not empty, otherwise the first usual install folder that exists.
    static QString installFolder();
    // The office's own profile, kept apart from the user's office profile, and the folder
    // from which it and the folders above it must be the user's alone.
    static QString profileFolder();
    static QString profileOwnFrom();
    // The profile to use, private and held by this process while it lives: the usual one,
    // or, when that is not private or another process holds it, a fresh one in `scratchFolder`.
    static QString claimProfile(const QString& scratchFolder);

    std::unique_ptr<lok::Office> mOffice;
    // Where what the office prints at every document it opens goes; empty: nowhere else.
    QString mLog;
};
