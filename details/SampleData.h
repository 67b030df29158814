#pragma once

#include <QStringList>

// The example wedding of "Load Sample/Example Data", in the order of the fields: bride's
// name, groom's name, bride's parents, groom's parents, date, year, time, location.
namespace SampleData {
QStringList texts();
}
