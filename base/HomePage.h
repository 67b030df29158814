#pragma once

#include <QUrl>
#include <functional>

class QRandomGenerator;

// One start in a hundred opens the maker's home page in the browser.
namespace HomePage {

using UrlOpener = std::function<bool(const QUrl&)>;
void MaybeOpenHomePage();
void MaybeOpenHomePage(QRandomGenerator& random, const UrlOpener& open);
// Replaces the browser that MaybeOpenHomePage() starts (tests); an empty opener restores it.
void SetHomePageOpener(UrlOpener open);

}  // namespace HomePage
