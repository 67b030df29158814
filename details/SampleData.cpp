/*
 * Returns the eight example values in a fixed order, and callers index them by field position.
 */
#include "details/SampleData.h"

namespace SampleData {

QStringList texts()
{
    return {"Savannah Lynne",
            "Jeremy Ryan Anderson",
            "Mr. and Mrs. Alan Lynne",
            "Mr. and Mrs. Stephan Anderson",
            "Saturday, The Twenty-Seventh Of September",
            "Two Thousand and Fifteen",
            "Eleven O'Clock",
            "Castle By The Sea Estates"};
}

}  // namespace SampleData
