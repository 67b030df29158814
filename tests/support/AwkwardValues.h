#pragma once

#include <QList>
#include <QStringList>

// Invitations whose details a careless fill would change or lose: replacement and regular
// expression syntax (\1, $1, $&, ^p, brackets, stars), quotes of every kind, ampersands,
// markup, backslashes, letters of many scripts, emoji, a line break, a tab, a long text and
// an empty detail. Each is the eight details of one invitation in the order of the details
// window's fields (bride's name, groom's name, bride's parent, groom's parent, date, year,
// time, location); all but the empty ones are to come out of the filled invitation exactly
// as given, twice. No value holds one of the template's phrases, so the order in which the
// phrases are replaced makes no difference to them.
const QList<QStringList>& awkwardInvitations();
