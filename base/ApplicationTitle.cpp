/*
 * Holds the message-box title: the product name, shortened by ShortenedTitle and stored by
 * SetApplicationTitle; before that, ApplicationTitle shortens it anew.
 */
#include "base/ApplicationTitle.h"


namespace Title {

namespace {
QString applicationTitle;
const char* const ProductName = "Zozaveved";
}  // namespace

QString ShortenedTitle(QString name)
{
    // A name with no blank left stays whole, however long.
    while (name.size() > 40) {
        const qsizetype blank = name.lastIndexOf(' ');
        if (blank < 0)
            break;
        name.truncate(blank);
    }
    return name;
}

void SetApplicationTitle()
{
    applicationTitle = ShortenedTitle(ProductName);
}

QString ApplicationTitle()
{
    return applicationTitle.isEmpty() ? ShortenedTitle(ProductName) : applicationTitle;
}

}  // namespace Title
