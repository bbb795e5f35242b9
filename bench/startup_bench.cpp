// Start-up to the first painted window, Orvex beside a bare Qt Widgets
// program showing one empty window: each iteration starts the bare program,
// then Orvex, as new processes (loading the libraries, making the
// application, building and showing the window), and times each from the
// start to the line it writes after its first paint. The two alternate, so
// that both meet the same machine. Run in the platform of QT_QPA_PLATFORM.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

extern char** environ;

namespace {

// Seconds from the start of the program to its first line; negative when it
// could not be started or wrote nothing.
double secondsToFirstPaint(const char* program)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    char* argv[] = {const_cast<char*>(program), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const bool started = posix_spawn(&child, program, &actions, nullptr, argv, environ) == 0;
    close(pipeEnds[1]);
    char first = 0;
    const bool painted = started && read(pipeEnds[0], &first, 1) == 1;
    const auto end = std::chrono::steady_clock::now();

    char rest[64];
    while (read(pipeEnds[0], rest, sizeof rest) > 0) {
    }
    close(pipeEnds[0]);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (started)
        waitpid(child, &status, 0);
    return painted ? std::chrono::duration<double>(end - start).count() : -1;
}

void StartUpToFirstPaint(benchmark::State& state)
{
    double bare = 0;
    double orvex = 0;
    for (auto _ : state) {
        const double b = secondsToFirstPaint(ORVEX_BARE_WINDOW);
        const double o = secondsToFirstPaint(ORVEX_ORVEX_WINDOW);
        if (b < 0 || o < 0) {
            state.SkipWithError("a program did not start or paint");
            return;
        }
        state.SetIterationTime(o);
        bare += b;
        orvex += o;
    }
    state.counters["bare_ms"] = benchmark::Counter(bare * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["orvex_ms"] = benchmark::Counter(orvex * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = orvex / bare;
}
BENCHMARK(StartUpToFirstPaint)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
