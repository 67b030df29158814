/*
 * Opens the home page in the browser on a rare random start; tests can swap in the generator and
 * the opener.
 */
#include "base/HomePage.h"

#include "base/Contact.h"
#include "base/Failure.h"

#include <QDesktopServices>
#include <QRandomGenerator>

namespace HomePage {

namespace {
UrlOpener homePageOpener;
}

void SetHomePageOpener(UrlOpener open)
{
    homePageOpener = std::move(open);
}

void MaybeOpenHomePage()
{
    MaybeOpenHomePage(*QRandomGenerator::global(), homePageOpener ? homePageOpener : [](const QUrl& url) {
        return QDesktopServices::openUrl(url);
    });
}

void MaybeOpenHomePage(QRandomGenerator& random, const UrlOpener& open)
{
    // n runs from 1 to 100. For example, a draw of 0.0612 gives int(6.12) + 1 = 7, so one draw in
    // a hundred opens the page, and an opener that reports failure throws.
    const int n = int(random.generateDouble() * 100) + 1;
    if (n == 7 && !open(QUrl(Contact::HomePage)))
        throw Failure(QString("Cannot open %1 in the web browser").arg(Contact::HomePage));
}

}  // namespace HomePage
