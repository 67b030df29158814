#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class Office;
class OfficeDocument;

// The one owner of the office in a program: made in `main` and passed down, it loads the
// office, opens every document, keeps the documents opened ahead of time and those waiting to
// be closed, and closes them all before the office goes. Nothing else reaches the office.
class OfficeOwner {
public:
    // Documents opened ahead of time, at most: each holds the office's memory.
    static constexpr int MostPrepared = 6;

    OfficeOwner();
    // Closes every document, then ends the office (it writes its profile as it goes).
    ~OfficeOwner();
    OfficeOwner(const OfficeOwner&) = delete;
    OfficeOwner& operator=(const OfficeOwner&) = delete;

    // Loads the office the first time it is asked; later calls tell whether it was loaded.
    // `whyNot` says why it was not. The office keeps its temporary files in `scratchFolder`
    // when one is given, so that they go with it.
    bool load(QString* whyNot = nullptr, const QString& scratchFolder = {});
    bool loaded() const { return mOffice != nullptr; }
    // Throws a Failure saying why the office is not loaded, when it is not.
    void checkLoaded() const;

    // Opens a document; throws a Failure naming the file and the office's reason, or saying
    // that the office is not loaded.
    std::unique_ptr<OfficeDocument> open(const QString& path);

    // The bytes that `bytes` gives, written once at `path` (a file of the private work folder)
    // and written again when a cleaner took the file; returns `path`. Throws a Failure when it
    // cannot be written.
    QString copyOf(const QString& path, const std::function<QByteArray()>& bytes);

    // Opens a document of `bytes` a moment's work ahead, readied by `ready`, and keeps it
    // untouched under `key` until it is taken; a key kept already is left as it is. Errors are
    // not reported: without a kept document, the user's step opens one as before.
    void prepare(const QString& key, const std::function<QByteArray()>& bytes,
                 const std::function<void(OfficeDocument&)>& ready = {});
    // The document kept under `key`, now the caller's; null when none is kept.
    std::unique_ptr<OfficeDocument> takePrepared(const QString& key);
    bool isPrepared(const QString& key) const;
    // Closes the kept documents whose keys are not in `keys`.
    void keepPreparedOnly(const QStringList& keys);

    // Closes `document` at the next closeWaiting (closing one takes about as long as filling it).
    void closeLater(std::unique_ptr<OfficeDocument> document);
    // Closes the documents handed over by closeLater.
    void closeWaiting();

private:
    struct Prepared {
        QString key;
        QString path;
        std::unique_ptr<OfficeDocument> document;
    };

    std::unique_ptr<Office> mOffice;
    bool mLoadTried = false;
    QString mWhyNot;
    // Declared after the office, so that they go before it.
    std::vector<Prepared> mPrepared;  // oldest first
    std::vector<std::unique_ptr<OfficeDocument>> mWaiting;
};
