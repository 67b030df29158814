#pragma once

#include <QString>
#include <functional>

// Runs the numbered statements of one procedure. A statement that throws is reported with
// the procedure's location and the statement's number, and the procedure goes on with the
// next statement; no error ever leaves the procedure. Once the program has ended, no
// statement runs any more.
class GuardedProcedure {
public:
    explicit GuardedProcedure(QString location);

    // Runs one statement; false when it failed or did not run.
    bool run(int line, const std::function<void()>& statement);

    // Tests a condition. A test that fails counts as true, so the block that follows it
    // runs as if the condition had held.
    bool test(int line, const std::function<bool()>& condition);

private:
    QString mLocation;
};
