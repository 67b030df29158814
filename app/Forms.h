#pragma once

class Form1;
class Form2;

// The program's two windows. Each is created and loaded the first time it is asked for
// and lives until the program ends.
namespace Forms {
Form1& form1();
Form2& form2();
bool isForm2Loaded();
// Tests only: the windows go, so the next use loads them afresh.
void unloadAll();
}  // namespace Forms
