#pragma once

#include <QStringList>

// The example wedding that "Load Sample/Example Data" puts into the details window, as the
// user reads it, in the order of the window's fields: the bride's name, the groom's name, the
// bride's parent, the groom's parent, the date, the year, the time and the location.
inline const QStringList SampleWedding = {
    "Savannah Lynne",
    "Jeremy Ryan Anderson",
    "Mr. and Mrs. Alan Lynne",
    "Mr. and Mrs. Stephan Anderson",
    "Saturday, The Twenty-Seventh Of September",
    "Two Thousand and Fifteen",
    "Eleven O'Clock",
    "Castle By The Sea Estates",
};
