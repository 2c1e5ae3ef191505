// The program as the benchmarks watch it from outside: zorvi-studio's own start-up and loop, which also writes
// "[import] settled" to the error stream whenever the imports of its drops have all been placed, so that a
// measurement of the idle program can wait for them.
#include "import/decode_store.hpp"
#include "shell/application.hpp"
#include "shell/program.hpp"

#include <cstdio>

int main(int argc, char** argv)
{
    return zorvi::run_program(argc, argv, [](zorvi::Application& app) {
        app.decode_store().on_imports_settled([] {
            std::fputs("[import] settled\n", stderr);
            std::fflush(stderr);
        });
    });
}
