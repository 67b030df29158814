/*
 * Runs each statement of a procedure inside a try block, turns whatever it throws into a
 * description and shows that in the error report under the procedure's location. No statement runs
 * once the program has ended.
 */
#include "base/GuardedProcedure.h"

#include "base/ErrorReport.h"
#include "base/Failure.h"
#include "base/ProgramEnd.h"

#include <exception>

GuardedProcedure::GuardedProcedure(QString location) : mLocation(std::move(location)) {}

bool GuardedProcedure::run(int line, const std::function<void()>& statement)
{
    if (ProgramEnd::hasEnded())
        return false;
    QString description;
    try {
        statement();
        return true;
    } catch (const Failure& failure) {
        description = failure.description();  // as text: what() would end at a NUL
    } catch (const std::exception& error) {
        description = QString::fromUtf8(error.what());
    } catch (...) {
        description = "Unknown error";
    }
    // A statement that itself ended the program gets no report, because the end is already under
    // way.
    if (!ProgramEnd::hasEnded())
        ShowErrorReport(description, mLocation, line);
    return false;
}

bool GuardedProcedure::test(int line, const std::function<bool()>& condition)
{
    bool result = true;
    // When the condition throws, the test counts as true, unless the program ended meanwhile. In
    // that case it is false, so an ended program skips the block that follows.
    if (!run(line, [&] { result = condition(); }))
        return !ProgramEnd::hasEnded();
    return result;
}
