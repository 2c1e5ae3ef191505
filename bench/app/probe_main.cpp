// The program as the benchmarks watch it from outside: zorvi-studio's own start-up and loop, which also writes
// "[import] settled" to the error stream whenever the imports of its drops have all been placed, so that a
// measurement of the idle program can wait for them. With ZORVI_BENCH_SCENE_NODES=S it also writes the count of
// its windows' scene-graph nodes every S seconds.
#include "import/decode_store.hpp"
#include "scene_nodes.hpp"
#include "shell/application.hpp"
#include "shell/program.hpp"

#include <QtGlobal>

#include <cstdio>

int main(int argc, char** argv)
{
    return zorvi::run_program(argc, argv, [](zorvi::Application& app) {
        if (const int seconds = qEnvironmentVariableIntValue("ZORVI_BENCH_SCENE_NODES"); seconds > 0)
            zorvi::bench::write_scene_nodes_every(seconds);
        app.decode_store().on_imports_settled([] {
            std::fputs("[import] settled\n", stderr);
            std::fflush(stderr);
        });
    });
}
