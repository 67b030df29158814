#include "BenchOffice.h"

#include "BenchFolder.h"
#include "base/WorkFolder.h"
#include "core/engine/Office.h"
#include "core/invitation/InvitationSession.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

Office& benchOffice()
{
    QString whyNot;
    Office* loaded = Office::load(&whyNot, WorkFolder::path());
    if (!loaded) {
        std::fprintf(stderr, "%s\n", qPrintable(whyNot));
        std::exit(1);
    }
    return *loaded;
}

void runOfficeBenchmarks(int argc, char* argv[], const std::function<void()>& prepare)
{
    BenchFolder home;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchOffice();
    prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The office goes first: it writes its profile as it goes, and the folders go after it.
    InvitationSession::shutDown();
    WorkFolder::remove();
    std::fflush(stdout);
    home.remove();
    std::_Exit(0);
}
