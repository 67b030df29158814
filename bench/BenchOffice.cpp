/*
 * Runs a benchmark program's office: one process-wide owner, loaded once before timing, torn down
 * before the folders go.
 */
#include "BenchOffice.h"

#include "BenchFolder.h"
#include "base/WorkFolder.h"
#include "core/engine/OfficeOwner.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
std::unique_ptr<OfficeOwner> owner;
}

OfficeOwner& benchOffice()
{
    if (!owner)
        owner = std::make_unique<OfficeOwner>();
    QString whyNot;
    // A failed load ends the process, so no benchmark runs without an office.
    if (!owner->load(&whyNot, WorkFolder::path())) {
        std::fprintf(stderr, "%s\n", qPrintable(whyNot));
        std::exit(1);
    }
    return *owner;
}

void runOfficeBenchmarks(int argc, char* argv[], const std::function<void()>& prepare)
{
    BenchFolder home;
    // A platform the caller already chose is left as it is.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Loaded before RunSpecifiedBenchmarks so that the load is never timed.
    benchOffice();
    prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The office goes first: it writes its profile as it goes, and the folders go after it.
    owner.reset();
    WorkFolder::remove();
    std::fflush(stdout);
    home.remove();
    // _Exit skips static destructors, which is why the owner and the folders are released by hand
    // above.
    std::_Exit(0);
}
