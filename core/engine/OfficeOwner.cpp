#include "core/engine/OfficeOwner.h"

#include "base/Failure.h"
#include "base/Files.h"
#include "base/WorkFolder.h"
#include "core/engine/Office.h"
#include "core/engine/OfficeDocument.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

OfficeOwner::OfficeOwner() = default;

OfficeOwner::~OfficeOwner()
{
    // No document may outlive the office.
    mPrepared.clear();
    mWaiting.clear();
    mOffice.reset();
}

bool OfficeOwner::load(QString* whyNot, const QString& scratchFolder)
{
    if (!std::exchange(mLoadTried, true))
        mOffice = Office::load(&mWhyNot, scratchFolder);
    if (!mOffice && whyNot)
        *whyNot = mWhyNot;
    return mOffice != nullptr;
}

std::unique_ptr<OfficeDocument> OfficeOwner::open(const QString& path)
{
    checkLoaded();
    return mOffice->open(path);
}

void OfficeOwner::checkLoaded() const
{
    if (!mOffice)
        throw Failure(mWhyNot.isEmpty() ? QString("The office engine is not loaded.") : mWhyNot);
}

QString OfficeOwner::copyOf(const QString& path, const std::function<QByteArray()>& bytes)
{
    if (!QFileInfo::exists(path))
        Files::WriteBytesToFile(bytes(), path);
    return path;
}

void OfficeOwner::prepare(const QString& key, const std::function<QByteArray()>& bytes,
                          const std::function<void(OfficeDocument&)>& ready)
{
    closeWaiting();
    if (!mOffice || isPrepared(key))
        return;
    // The oldest goes first when too many are kept.
    if (int(mPrepared.size()) >= MostPrepared) {
        closeLater(std::move(mPrepared.front().document));
        mPrepared.erase(mPrepared.begin());
    }
    try {
        // A file of its own for every kept document: the office may want it while it is open.
        Prepared prepared{key, WorkFolder::folder("prepared") + "/" + key + ".doc", nullptr};
        Files::WriteBytesToFile(bytes(), prepared.path);
        prepared.document = mOffice->open(prepared.path);
        if (ready)
            ready(*prepared.document);
        mPrepared.push_back(std::move(prepared));
    } catch (const Failure&) {
        // Without it, the user's step opens the document as before.
    }
}

std::unique_ptr<OfficeDocument> OfficeOwner::takePrepared(const QString& key)
{
    const auto found = std::find_if(mPrepared.begin(), mPrepared.end(), [&](const Prepared& p) { return p.key == key; });
    if (found == mPrepared.end())
        return nullptr;
    Prepared prepared = std::move(*found);
    mPrepared.erase(found);
    // A document whose file went with the work folder is not trusted: the office may still want it.
    if (!QFileInfo::exists(prepared.path)) {
        closeLater(std::move(prepared.document));
        return nullptr;
    }
    return std::move(prepared.document);
}

bool OfficeOwner::isPrepared(const QString& key) const
{
    return std::any_of(mPrepared.begin(), mPrepared.end(), [&](const Prepared& p) { return p.key == key; });
}

void OfficeOwner::keepPreparedOnly(const QStringList& keys)
{
    for (auto it = mPrepared.begin(); it != mPrepared.end();) {
        if (keys.contains(it->key)) {
            ++it;
            continue;
        }
        closeLater(std::move(it->document));
        it = mPrepared.erase(it);
    }
}

void OfficeOwner::closeLater(std::unique_ptr<OfficeDocument> document)
{
    if (document)
        mWaiting.push_back(std::move(document));
}

void OfficeOwner::closeWaiting()
{
    mWaiting.clear();
}
