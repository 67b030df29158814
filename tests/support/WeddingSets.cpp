/*
 * Holds the named sets of wedding details that the layout tests run: sets that fit, a set whose
 * names and a set whose body the design has to shrink, long names in many languages, one word that
 * cannot be broken, and sets too long to fit, each with the message listing what to shorten. Each
 * Set keeps its values in the details window's order. details() maps those values to DetailTable's
 * keys by position. Sets that differ from the sample only in their names start from
 * WeddingDetails::sample() through withNames.
 */
#include "support/WeddingSets.h"

#include "core/invitation/DetailTable.h"

namespace WeddingSets {

WeddingDetails Set::details() const
{
    WeddingDetails details;
    const QStringList keys = DetailTable::keys();
    // Pairs the i-th key with the i-th value. A set with fewer values than keys gets empty strings
    // for the rest, since value(i) gives a default QString past the end, and values beyond the
    // last key are ignored.
    for (int i = 0; i < keys.size(); ++i)
        details.set(keys[i], values.value(i));
    return details;
}

namespace {

// Long is both a fitting set and the set that shrinks the names, so shrinkingNames and fitting
// share it.
const Set Long = {
    "long",
    {"Isabella Maria Fernanda de los Santos",
     "Alexander Jonathan Worthington-Blake",
     "Mr. and Mrs. Richard Edward Worthington-Blake Sr.",
     "Mr. and Mrs. Montgomery Fitzgerald Worthington-Blake III",
     "Saturday, The Twenty-Seventh Of September",
     "Two Thousand and Twenty-Seven",
     "Five O'Clock in the Evening",
     "The Grand Harbour Ballroom of the Seaside Hotel, Half Moon Bay, California"}};

// ShrinkBody keeps short names while every other detail runs long, so it is the body and not the
// names that has to shrink. tooLong lengthens three of its details still further.
const Set ShrinkBody = {
    "shrink-body",
    {"Anna Lee",
     "Tom Roe",
     "The Honourable Mr. Justice and Mrs. Cornelius Bartholomew van der Westhuizen-Fairbanks of "
     "Stellenbosch, Western Cape, and of Kensington Palace Gardens, London",
     "Brigadier General (Retired) and Doctor Maximilian Augustus Featherstonehaugh-Cholmondeley of "
     "Castle Dunmore, County Galway, Ireland, and of Beacon Hill, Boston, Massachusetts",
     "Saturday, The Twenty-Seventh Of September, In The Year Of Our Lord",
     "Two Thousand and Twenty-Seven, Being The Year Of The Golden Jubilee Of The Family Estate",
     "Five O'Clock in the Evening Precisely, With Carriages At Midnight And Breakfast At Dawn",
     "The Grand Ballroom of the Royal Palace of Caserta, Viale Douhet 2/a, 81100 Caserta, Campania, "
     "Italy, With Reception In The Palatine Gardens And Fireworks Over The Great Cascade Of The "
     "English Garden"}};

// Joined with ", ", thrice("x") gives "x, x, x".
QStringList thrice(const QString& value)
{
    return {value, value, value};
}

// The sample wedding with other names.
Set withNames(const QString& name, const QString& bride, const QString& groom)
{
    // Indices 0 and 1 are the bride's name and the groom's name in window order; the other six
    // details stay the sample's.
    Set set{name, WeddingDetails::sample().inWindowOrder()};
    set.values[0] = bride;
    set.values[1] = groom;
    return set;
}

}  // namespace

// Returns a copy, so a test may change it without affecting the shared set or other tests.
Set shrinkingNames()
{
    return Long;
}

Set shrinkingBody()
{
    return ShrinkBody;
}

// Gathers nine sets with names that differ from each other, so each can name a test case or a
// file. Long and ShrinkBody come in as they are; the others test parents' names, a long time and
// location with the sample's names, Greek and Cyrillic letters, every detail moderately long, and
// names with particles, hyphens and apostrophes.
QList<Set> fitting()
{
    // The first set is the application's own sample, taken in window order.
    return {
        {"sample", WeddingDetails::sample().inWindowOrder()},
        Long,
        {"parents",
         {"Anna Lee",
          "Tom Roe",
          "The Honourable Mr. Justice and Mrs. Cornelius Bartholomew van der Westhuizen-Fairbanks",
          "Brigadier General (Ret.) and Dr. Maximilian Augustus Featherstonehaugh-Cholmondeley",
          "Saturday, The Twenty-Seventh Of September",
          "Two Thousand and Twenty-Six",
          "Four O'Clock",
          "St. Mary's Chapel"}},
        {"location",
         {"Savannah Lynne",
          "Jeremy Ryan Anderson",
          "Mr. and Mrs. Alan Lynne",
          "Mr. and Mrs. Stephan Anderson",
          "Saturday, The Twenty-Seventh Of September",
          "Two Thousand and Twenty-Six",
          "Half Past Three O'Clock in the Afternoon",
          "The Crystal Conservatory at the Royal Botanic Gardens, 1 Macquarie Street, Sydney, New South "
          "Wales, Australia"}},
        {"greek",
         {"Αικατερίνη Χατζηγεωργίου",
          "Παναγιώτης Παπαδόπουλος",
          "Κύριος και Κυρία Κωνσταντίνος Παπαδόπουλος-Αλεξανδρόπουλος",
          "Κύριος και Κυρία Γεώργιος Χατζηγεωργίου του Δημητρίου",
          "Σάββατο, Εικοσιεπτά Σεπτεμβρίου",
          "Δύο Χιλιάδες Είκοσι Επτά",
          "Έξι η ώρα το απόγευμα",
          "Ιερός Ναός Αγίου Δημητρίου, Πλατεία Αγίου Δημητρίου, Θεσσαλονίκη, Κεντρική Μακεδονία, Ελλάδα"}},
        {"cyrillic",
         {"Екатерина Преображенская",
          "Святослав Долгоруков-Оболенский",
          "Г-н и г-жа Александр Владимирович Преображенский-Голицын",
          "Г-н и г-жа Константин Сергеевич Долгоруков-Оболенский",
          "Суббота, двадцать седьмое сентября",
          "Две тысячи двадцать седьмого года",
          "Пять часов вечера",
          "Усадьба Архангельское, Красногорский район, Московская область, Российская Федерация"}},
        {"crowded",
         {"Isabella Maria Fernanda de los Santos",
          "Alexander Jonathan Worthington-Blake",
          "Mr. and Mrs. Richard Edward Worthington-Blake Sr. of Greenwich, Connecticut",
          "Mr. and Mrs. Montgomery Fitzgerald Worthington-Blake III of Beacon Hill, Boston",
          "Saturday, The Twenty-Seventh Of September",
          "Two Thousand and Twenty-Seven",
          "Half Past Five O'Clock in the Evening, Cocktails to Follow",
          "The Grand Harbour Ballroom of the Seaside Hotel, 2 Miramontes Point Road, Half Moon Bay, San "
          "Mateo County, California"}},
        ShrinkBody,
        {"particles",
         {"Marie-Thérèse de Saint-Exupéry d'Agay",
          "Johannes van den Bergh-ter Horst",
          "Mr. and Mrs. Jean-Baptiste de La Rochefoucauld-d'Anville",
          "Mr. and Mrs. Willem-Alexander van den Bergh",
          "Saturday, The Twenty-Seventh Of September",
          "Two Thousand and Twenty-Seven",
          "Noon",
          "Château de Chantilly, Chantilly, Oise, France"}},
    };
}

// Twelve sets that keep the sample's other details and change only the names, in several languages
// and scripts.
QList<Set> longNames()
{
    // issueBride and issueGroom are used in three sets: together, and each paired with the
    // sample's other name, so that the bride's side and the groom's side are also tested alone.
    const QString issueBride = "Maria Guadalupe Fernández de la Concepción y Villaseñor";
    const QString issueGroom = "Jean-Baptiste Alexandre Marie de Montmorency-Laval";
    const QString sampleBride = WeddingDetails::sample().inWindowOrder()[0];
    const QString sampleGroom = WeddingDetails::sample().inWindowOrder()[1];
    // In the "seventy" set, the bride's name has 69 characters.
    return {
        withNames("spanish", issueBride, issueGroom),
        withNames("spanish-bride", issueBride, sampleGroom),
        withNames("french-groom", sampleBride, issueGroom),
        withNames("spanish-particles", "María de los Ángeles Gutiérrez de la Fuente y Martínez de Irujo",
                  "José Antonio Martínez de la Rosa y Gutiérrez de Cisneros"),
        withNames("portuguese", "Ana Carolina dos Santos Pereira de Albuquerque e Vasconcelos",
                  "João Pedro Gonçalves da Silva Ferreira de Magalhães e Menezes"),
        withNames("french", "Marie-Thérèse Élisabeth Anne-Sophie de La Tour d'Auvergne-Lauraguais",
                  "Louis-Philippe Charles-Henri de Rohan-Chabot de Saint-Aulaire"),
        withNames("german", "Viktoria Luise Margarethe Freifrau von und zu Guttenberg-Steinach",
                  "Maximilian Friedrich Wilhelm Graf von der Schulenburg-Wolfsburg"),
        withNames("dutch", "Wilhelmina Johanna Cornelia van den Heuvel tot Beichlingen",
                  "Hendrik Jan Willem van Lynden tot Oldenaller van der Capellen"),
        withNames("greek", "Αικατερίνη Ελένη Παπαδημητρίου-Ιωάννου",
                  "Παναγιώτης Κωνσταντίνος Καραμανλής-Νικολάου"),
        withNames("cyrillic", "Екатерина Александровна Преображенская-Голицына",
                  "Святослав Владимирович Долгоруков-Оболенский"),
        withNames("hyphenated", "Charlotte Elizabeth Montgomery-Fitzgerald-Worthington",
                  "Alexander James Featherstonehaugh-Cholmondeley-Smythe"),
        withNames("seventy", "Maria Guadalupe Fernández de la Concepción y Villaseñor de los Santos",
                  "Juan Pablo Rodríguez de Mendoza y Fernández de Córdoba Osorio"),
    };
}

// Only the bride's name changes; the groom keeps the sample's name.
Set oneLongWord()
{
    // Sixty letters with no place to break.
    return withNames("one-long-word", "Pneumonoultramicroscopicsilicovolcanoconiosisandmorelettersz",
                     WeddingDetails::sample().inWindowOrder()[1]);
}

// Lists the keys in the order of `keys`, each with its count from charactersThatFit. For the names
// case the message ends "Please shorten: Bride's Name (about 76 characters fit), Groom's Name
// (about 73 characters fit)."
QString TooLong::message() const
{
    QStringList details;
    for (const QString& key : keys)
        details.append(QString("%1 (about %2 characters fit)").arg(key).arg(charactersThatFit.value(key)));
    return "The details are too long to fit on the invitation. Please shorten: " + details.join(", ") + ".";
}

QList<TooLong> tooLong()
{
    // Starts from ShrinkBody and renames it, so its name does not clash with the fitting set
    // "shrink-body".
    Set body = ShrinkBody;
    body.name = "everything";
    // Fields 2, 3 and 7 are the two parents and the location. Each becomes its own value three
    // times over, joined by ", ".
    for (int field : {2, 3, 7})
        body.values[field] = thrice(body.values[field]).join(", ");
    // Each entry gives a set, the details the message must name in that order, and about how many
    // characters of each fit. In the first, only the two names are long. In the second, the year
    // and the time are ShrinkBody's own long values, not tripled, and they are named as well.
    return {
        {{"names",
          {"Princess Alexandrina Victoria Wilhelmina Charlotte Augusta Louise Ferdinanda Maria Theresa of "
           "Saxe-Coburg and Gotha",
           "Prince Frederick William Nicholas Charles Ernest Augustus Leopold Albert Edward George of Hanover "
           "and Brunswick",
           "Mr. and Mrs. Alan Lynne",
           "Mr. and Mrs. Stephan Anderson",
           "Saturday, The Twenty-Seventh Of September",
           "Two Thousand and Twenty-Seven",
           "Eleven O'Clock",
           "Castle By The Sea Estates"}},
         {"Bride's Name", "Groom's Name"},
         {{"Bride's Name", 76}, {"Groom's Name", 73}}},
        {body,
         {"Bride's Parent", "Groom's Parent", "Wedding Year", "Wedding Time", "Wedding Location"},
         {{"Bride's Parent", 438}, {"Groom's Parent", 482}, {"Wedding Year", 80}, {"Wedding Time", 79},
          {"Wedding Location", 548}}},
    };
}

}  // namespace WeddingSets
