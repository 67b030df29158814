#pragma once

class Form1;
class Form2;
class OfficeOwner;

// The program's two windows. Each is created and loaded the first time it is asked for
// and lives until the program ends.
namespace Forms {
// The office that the windows' work goes through: the program's one owner, made in `main`
// (or by a test), which must outlive the windows. Given before the first window is asked for.
void useOffice(OfficeOwner& office);
Form1& form1();
Form2& form2();
bool isForm2Loaded();
// The windows go, and the invitation they kept, so that the next use loads them afresh (tests,
// and the end of the program, before the office goes).
void unloadAll();
}  // namespace Forms
